/*
 * Decodes QOI bytes into ARGB words, one row a call. open() checks the header and takes over the
 * bytes; next() then walks the chunks strictly forward, carrying the read position, the pending
 * run, the last pixel and the 64-entry colour index from one row to the next. Rows therefore come
 * once, top to bottom, with no way back.
 */
#include "platform/render/qoi_rows.h"

#include <utility>

namespace eng {

namespace {
constexpr size_t kHeader = 14, kPadding = 8;
constexpr uint64_t kMostPixels = 400000000;

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

unsigned hashOf(uint32_t argb) {
    const unsigned a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    return (r * 3 + g * 5 + b * 7 + a * 11) % 64;
}

uint32_t argbOf(unsigned r, unsigned g, unsigned b, unsigned a) {
    return (a & 255) << 24 | (r & 255) << 16 | (g & 255) << 8 | (b & 255);
}
}  // namespace

std::optional<QoiRows> QoiRows::open(std::vector<unsigned char> bytes) {
    if (bytes.size() < kHeader + kPadding) return std::nullopt;
    const unsigned char* h = bytes.data();
    const uint32_t w = bigEndian32(h + 4), ht = bigEndian32(h + 8);
    const bool magic = h[0] == 'q' && h[1] == 'o' && h[2] == 'i' && h[3] == 'f';
    // Dividing keeps the size test from overflowing. A width above the limit makes the quotient 0
    // and is refused, so both sizes fit an int.
    if (!magic || w == 0 || ht == 0 || (h[12] != 3 && h[12] != 4) || h[13] > 1 || ht >= kMostPixels / w)
        return std::nullopt;
    return QoiRows(std::move(bytes), int(w), int(ht));
}

QoiRows::QoiRows(std::vector<unsigned char> bytes, int w, int h)
    : bytes_(std::move(bytes)), width_(w), height_(h), chunksEnd_(bytes_.size() - kPadding) {}

void QoiRows::next(uint32_t* row) {
    const unsigned char* b = bytes_.data();
    for (int x = 0; x < width_; ++x) {
        if (run_ > 0) {
            --run_;
        } else if (at_ < chunksEnd_) {
            // An op starts before the 8 closing bytes and reads at most 4 more, so a cut-off chunk
            // stays inside the buffer. Past the end the last pixel repeats.
            const unsigned op = b[at_++];
            unsigned a = px_ >> 24, r = (px_ >> 16) & 255, g = (px_ >> 8) & 255, bl = px_ & 255;
            if (op == 0xfe) {
                r = b[at_], g = b[at_ + 1], bl = b[at_ + 2];
                at_ += 3;
                px_ = argbOf(r, g, bl, a);
            } else if (op == 0xff) {
                r = b[at_], g = b[at_ + 1], bl = b[at_ + 2], a = b[at_ + 3];
                at_ += 4;
                px_ = argbOf(r, g, bl, a);
            } else if ((op & 0xc0) == 0x00) {
                px_ = index_[op];
            } else if ((op & 0xc0) == 0x40) {
                // Each channel moves by -2 to 1; argbOf() masks the wrap, so 0 - 1 gives 255.
                px_ = argbOf(r + ((op >> 4) & 3) - 2, g + ((op >> 2) & 3) - 2, bl + (op & 3) - 2, a);
            } else if ((op & 0xc0) == 0x80) {
                const unsigned second = b[at_++];
                const int dg = int(op & 0x3f) - 32;
                px_ = argbOf(unsigned(int(r) + dg - 8 + int((second >> 4) & 15)), unsigned(int(g) + dg),
                             unsigned(int(bl) + dg - 8 + int(second & 15)), a);
            } else {
                // This pixel is the run's first: 0xc5 gives 6 in all, going on into the next row
                // if need be.
                run_ = int(op & 0x3f);
            }
            index_[hashOf(px_)] = px_;
        }
        row[x] = px_;
    }
}

}  // namespace eng

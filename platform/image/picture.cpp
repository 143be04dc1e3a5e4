/*
 * Moves PNG pixels between files and tightly packed RGBA memory, with SDL surfaces as the step
 * between. Reading checks the size in the header before the decoder runs, converts the decoded
 * surface to RGBA and copies it into a vector the Picture owns. Shrinking works on that memory
 * alone, while writing lends it to SDL as a surface without a copy. SDL surfaces stay inside these
 * functions, so callers handle plain values.
 */
#include "platform/image/picture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include "platform/image/sdl_image.h"

namespace eng {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The size a PNG's header announces, read before decoding anything.
std::optional<std::pair<uint32_t, uint32_t>> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so width starts at
    // byte 16 and height at byte 20. A missing file or one under 24 bytes fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
    // PNG stores numbers with the high byte first: 0, 0, 2, 128 reads as 2 * 256 + 128 = 640.
    auto be32 = [&](size_t at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    return std::pair{be32(16), be32(20)};
}

}  // namespace

void preparePngCodec() { img::open(); }

std::optional<Picture> readPng(const std::filesystem::path& file) {
    auto size = pngSize(file);
    // Compared as unsigned, so a huge announced side is refused instead of turning negative. At
    // the limit the RGBA pixels take 8192 * 8192 * 4 bytes, 256 MiB.
    if (!size || size->first == 0 || size->second == 0 || size->first > uint32_t(kMaxPictureSide) ||
        size->second > uint32_t(kMaxPictureSide))
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return std::nullopt;
    SurfacePtr raw(img::loadPngRw(rw), SDL_FreeSurface);
    // The PNG loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!raw) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Picture p{rgba->w, rgba->h, std::vector<uint8_t>(size_t(rgba->w) * size_t(rgba->h) * 4)};
    // A surface row may be padded (pitch above width * 4), so rows are copied one by one to leave
    // the padding out.
    for (int y = 0; y < p.height; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(p.width) * 4,
                    p.rgba.data() + size_t(y) * size_t(p.width) * 4);
    return p;
}

Picture shrunkToFit(const Picture& picture, int maxWidth, int maxHeight) {
    if (picture.width <= 0 || picture.height <= 0 || maxWidth <= 0 || maxHeight <= 0) return {};
    // 400 x 100 into 100 x 100 gives min(1, 0.25, 1) = 0.25, so 100 x 25. The 1.0 is what prevents
    // growing.
    const double s = std::min({1.0, double(maxWidth) / picture.width, double(maxHeight) / picture.height});
    const int w = std::max(1, int(picture.width * s)), h = std::max(1, int(picture.height * s));
    Picture out{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (int y = 0; y < h; ++y) {
        // Each output row averages source rows y0 up to but not including y1: 5 rows shrunk to 2
        // use 0-1 and 2-4. The product is 64-bit so it cannot overflow, and y1 is at least y0 + 1,
        // which keeps the divisor n above zero.
        const int y0 = int(int64_t(y) * picture.height / h), y1 = std::max(y0 + 1, int(int64_t(y + 1) * picture.height / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = int(int64_t(x) * picture.width / w), x1 = std::max(x0 + 1, int(int64_t(x + 1) * picture.width / w));
            std::array<uint64_t, 4> sum{};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[size_t(c)] += picture.rgba[(size_t(sy) * size_t(picture.width) + size_t(sx)) * 4 + size_t(c)];
            const uint64_t n = uint64_t(x1 - x0) * uint64_t(y1 - y0);
            for (int c = 0; c < 4; ++c)
                out.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)] = uint8_t(sum[size_t(c)] / n);
        }
    }
    return out;
}

bool writePng(const Picture& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != size_t(picture.width) * size_t(picture.height) * 4)
        return false;
    // The surface borrows the picture's memory, so the picture must outlive it; the cast is there
    // because SDL takes a non-const pointer.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                     picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    if (!s) return false;
    std::filesystem::path part = file;
    part += ".part";
    std::error_code ec;
    if (img::savePng(s.get(), part.string().c_str()) != 0) {
        std::filesystem::remove(part, ec);
        return false;
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

}  // namespace eng

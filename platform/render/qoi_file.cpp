/*
 * Reads QOI files into ARGB8888 surfaces and writes surfaces out as QOI. Both readers start in
 * openRows(), which loads the file and refuses a picture that does not match the size asked for.
 * The rows then come out in order, either straight into a surface or through a reduction that
 * never holds the whole picture. Failures come back as null or false.
 */
#include "platform/render/qoi_file.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// The reference encoder; pictures decode a row at a time (qoi_rows.h).
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
// The encoder's buffer comes from SDL_malloc, so FreeEncoded has to release it with SDL_free.
#define QOI_MALLOC(sz) SDL_malloc(sz)
#define QOI_FREE(p) SDL_free(p)
#include <qoi.h>

#include "platform/render/area_reduce.h"
#include "platform/render/qoi_rows.h"

namespace eng {

namespace {
struct FreeEncoded {
    void operator()(void* p) const { SDL_free(p); }
};

std::vector<unsigned char> readAll(const std::filesystem::path& file) {
    std::vector<unsigned char> bytes;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.string().c_str(), "rb"), &std::fclose);
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return bytes;
    long size = std::ftell(f.get());
    if (size <= 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) return bytes;
    bytes.resize(size_t(size));
    // A short read counts as a failure and gives no bytes, like a file that cannot be opened.
    if (std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) bytes.clear();
    return bytes;
}
}  // namespace

namespace {
// An SVG keeping its proportions fills the size on one side, give or take the rasteriser's rounding.
bool fillsSize(const QoiRows& rows, int width, int height) {
    // Asked for 200 x 200, a 200 x 100 picture passes by its width; 150 x 100 fails, as neither
    // side is within a pixel.
    const int w = rows.width(), h = rows.height();
    return w <= width + 1 && h <= height + 1 && (std::abs(w - width) <= 1 || std::abs(h - height) <= 1);
}

SurfacePtr wholePicture(QoiRows& rows) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, rows.width(), rows.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    for (int y = 0; y < rows.height(); ++y)
        rows.next(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch));
    return out;
}

std::optional<QoiRows> openRows(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    auto rows = QoiRows::open(readAll(file));
    if (!rows || !fillsSize(*rows, width, height)) return std::nullopt;
    return rows;
}
}  // namespace

SurfacePtr readQoi(const std::filesystem::path& file, int width, int height) {
    auto rows = openRows(file, width, height);
    return rows ? wholePicture(*rows) : nullptr;
}

SurfacePtr readQoiReduced(const std::filesystem::path& file, int width, int height, SDL_Point needed) {
    auto rows = openRows(file, width, height);
    if (!rows) return nullptr;
    const auto size = reducedSize({rows->width(), rows->height()}, needed);
    if (!size) return wholePicture(*rows);
    std::vector<uint32_t> row(size_t(rows->width()));
    // Each call overwrites the same row buffer, so a row has to be used up before the next is
    // asked for.
    SurfacePtr out = areaReduced(rows->width(), rows->height(), [&] {
        rows->next(row.data());
        return row.data();
    }, size->x, size->y);
    // A failed reduction may have used up some rows, so the fallback opens the file afresh.
    return out ? std::move(out) : readQoi(file, width, height);
}

bool writeQoi(const std::filesystem::path& file, SDL_Surface& surface) {
    const int w = surface.w, h = surface.h;
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    // The encoder takes tightly packed RGBA bytes, hence a pitch of w * 4 whatever the surface's
    // own format and pitch.
    if (SDL_ConvertPixels(w, h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                          rgba.data(), w * 4) != 0)
        return false;
    qoi_desc desc{unsigned(w), unsigned(h), 4, QOI_SRGB};
    int size = 0;
    std::unique_ptr<void, FreeEncoded> encoded(qoi_encode(rgba.data(), &desc, &size));
    if (!encoded) return false;
    // The error is not looked at: without the folder, opening the file fails and the result is
    // false.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.string().c_str(), "wb"), &std::fclose);
    return f && std::fwrite(encoded.get(), 1, size_t(size), f.get()) == size_t(size);
}

}  // namespace eng

#include "platform/render/qoi_file.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// Decoded straight into memory an SDL surface can own and free.
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC(sz) SDL_malloc(sz)
#define QOI_FREE(p) SDL_free(p)
#include <qoi.h>

namespace eng {

namespace {
struct FreeDecoded {
    void operator()(void* p) const { SDL_free(p); }
};

std::vector<unsigned char> readAll(const std::filesystem::path& file) {
    std::vector<unsigned char> bytes;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.string().c_str(), "rb"), &std::fclose);
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return bytes;
    long size = std::ftell(f.get());
    if (size <= 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) return bytes;
    bytes.resize(size_t(size));
    if (std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) bytes.clear();
    return bytes;
}
}  // namespace

SurfacePtr readQoi(const std::filesystem::path& file, int width, int height) {
    std::unique_ptr<void, FreeDecoded> rgba;
    qoi_desc desc{};
    {
        std::vector<unsigned char> bytes = readAll(file);
        if (bytes.empty() || width <= 0 || height <= 0) return nullptr;
        rgba.reset(qoi_decode(bytes.data(), int(bytes.size()), &desc, 4));
    }
    // An SVG keeping its proportions fills the size on one side, give or take the rasteriser's rounding.
    const int w = int(desc.width), h = int(desc.height);
    const bool fits = w <= width + 1 && h <= height + 1 && (std::abs(w - width) <= 1 || std::abs(h - height) <= 1);
    if (!rgba || !fits) return nullptr;
    // RGBA bytes become ARGB8888 words (BGRA bytes on little-endian machines) in place.
    auto* px = static_cast<uint8_t*>(rgba.get());
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, px, w * 4, SDL_PIXELFORMAT_ARGB8888, px, w * 4) != 0)
        return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormatFrom(px, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    out->flags &= ~SDL_PREALLOC;  // the surface frees the pixels (with SDL_free, as they were allocated)
    rgba.release();
    return out;
}

bool writeQoi(const std::filesystem::path& file, SDL_Surface& surface) {
    const int w = surface.w, h = surface.h;
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    if (SDL_ConvertPixels(w, h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                          rgba.data(), w * 4) != 0)
        return false;
    qoi_desc desc{unsigned(w), unsigned(h), 4, QOI_SRGB};
    int size = 0;
    std::unique_ptr<void, FreeDecoded> encoded(qoi_encode(rgba.data(), &desc, &size));
    if (!encoded) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.string().c_str(), "wb"), &std::fclose);
    return f && std::fwrite(encoded.get(), 1, size_t(size), f.get()) == size_t(size);
}

}  // namespace eng

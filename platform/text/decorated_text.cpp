#include "platform/text/decorated_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {
struct Rgba {
    float r, g, b, a;
};
Rgba unpack(uint32_t c) {
    return {float(c >> 24 & 255), float(c >> 16 & 255), float(c >> 8 & 255), float(c & 255) / 255.0f};
}

// Coverage of the glyphs, one float a pixel, read once.
std::vector<float> coverage(SDL_Surface& glyphs) {
    std::vector<float> out(size_t(glyphs.w) * size_t(glyphs.h));
    SDL_LockSurface(&glyphs);
    for (int y = 0; y < glyphs.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs.pixels) + y * glyphs.pitch);
        for (int x = 0; x < glyphs.w; ++x) out[size_t(y) * glyphs.w + x] = float(row[x] >> 24) / 255.0f;
    }
    SDL_UnlockSurface(&glyphs);
    return out;
}

// One layer in the composed picture: how opaque the glyphs placed at an offset are at each pixel.
struct Layer {
    const std::vector<float>& cover;
    int gw, gh;
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= gw || y >= gh ? 0.0f : cover[size_t(y) * gw + x];
    }
};

// Source over destination, straight alpha.
void over(Rgba& dst, const Rgba& src, float a) {
    if (a <= 0) return;
    const float out = a + dst.a * (1 - a);
    const float keep = dst.a * (1 - a);
    dst.r = (src.r * a + dst.r * keep) / out;
    dst.g = (src.g * a + dst.g * keep) / out;
    dst.b = (src.b * a + dst.b * keep) / out;
    dst.a = out;
}
}  // namespace

SurfacePtr composeDecorated(SDL_Surface& source, const TextDecoration& deco, SDL_Point& fillAt) {
    SurfacePtr argb(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    const int gw = argb->w, gh = argb->h, o = std::max(0, deco.outline);
    const int left = std::max(o, -deco.shadowX), top = std::max(o, -deco.shadowY);
    const int right = std::max(o, deco.shadowX), bottom = std::max(o, deco.shadowY);
    const int w = gw + left + right, h = gh + top + bottom;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    fillAt = {left, top};
    const std::vector<float> cover = coverage(*argb);
    const Layer glyphs{cover, gw, gh};
    const Rgba fill = unpack(deco.fill), line = unpack(deco.outlineColor), shadow = unpack(deco.shadowColor);

    // Stamps of one colour laid over each other leave that colour, with the alpha nothing let through.
    std::vector<float> through(size_t(w) * size_t(h), 1.0f);
    std::vector<SDL_Point> stamps;
    for (int i = 0; o > 0 && i < deco.steps; ++i) {
        const double a = 2.0 * M_PI * i / deco.steps;
        stamps.push_back({int(std::lround(o * std::cos(a))), int(std::lround(o * std::sin(a)))});
    }
    for (SDL_Point s : stamps)
        for (int gy = 0; gy < gh; ++gy)
            for (int gx = 0; gx < gw; ++gx)
                if (float c = cover[size_t(gy) * gw + gx]; c > 0)
                    through[size_t(gy + top + s.y) * w + size_t(gx + left + s.x)] *= 1 - line.a * c;

    const bool shadowed = deco.shadowX != 0 || deco.shadowY != 0;
    SDL_LockSurface(out.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            Rgba px{0, 0, 0, 0};
            if (shadowed) over(px, shadow, shadow.a * glyphs.at(x - left - deco.shadowX, y - top - deco.shadowY));
            over(px, line, 1 - through[size_t(y) * w + x]);
            over(px, fill, fill.a * glyphs.at(x - left, y - top));
            auto channel = [](float v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
            row[x] = channel(px.a * 255) << 24 | channel(px.r) << 16 | channel(px.g) << 8 | channel(px.b);
        }
    }
    SDL_UnlockSurface(out.get());
    return out;
}

}  // namespace eng

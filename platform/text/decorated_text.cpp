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

// Coverage of the glyphs, one float a pixel, read once; with the places where there is any.
struct Ink {
    int x, y;
    float c;
};
std::vector<Ink> coverage(SDL_Surface& glyphs) {
    std::vector<Ink> out;
    SDL_LockSurface(&glyphs);
    for (int y = 0; y < glyphs.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs.pixels) + y * glyphs.pitch);
        for (int x = 0; x < glyphs.w; ++x)
            if (row[x] >> 24) out.push_back({x, y, float(row[x] >> 24) / 255.0f});
    }
    SDL_UnlockSurface(&glyphs);
    return out;
}

// The glyphs' coverage laid on the composed picture's grid at an offset, zero around them.
std::vector<float> placed(const std::vector<Ink>& glyphs, int w, int h, int dx, int dy) {
    std::vector<float> out(size_t(w) * size_t(h), 0.0f);
    for (const Ink& g : glyphs) out[size_t(g.y + dy) * w + size_t(g.x + dx)] = g.c;
    return out;
}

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
    const std::vector<Ink> cover = coverage(*argb);
    const Rgba fill = unpack(deco.fill), line = unpack(deco.outlineColor), shadow = unpack(deco.shadowColor);

    // Stamps of one colour laid over each other leave that colour, with the alpha nothing let through.
    std::vector<float> through(size_t(w) * size_t(h), 1.0f);
    for (int i = 0; o > 0 && i < deco.steps; ++i) {
        const double a = 2.0 * M_PI * i / deco.steps;
        const int sx = int(std::lround(o * std::cos(a))), sy = int(std::lround(o * std::sin(a)));
        for (const Ink& g : cover) through[size_t(g.y + top + sy) * w + size_t(g.x + left + sx)] *= 1 - line.a * g.c;
    }

    const bool shadowed = deco.shadowX != 0 || deco.shadowY != 0;
    const std::vector<float> glyphs = placed(cover, w, h, left, top);
    const std::vector<float> shade = shadowed ? placed(cover, w, h, left + deco.shadowX, top + deco.shadowY)
                                              : std::vector<float>(size_t(w) * size_t(h), 0.0f);
    // A rounding as std::lround's for the clamped, non-negative channel values, without the call.
    auto channel = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    SDL_LockSurface(out.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            // Nothing lands here: the new picture is already clear.
            if (shade[i] <= 0 && through[i] >= 1 && glyphs[i] <= 0) continue;
            Rgba px{0, 0, 0, 0};
            over(px, shadow, shadow.a * shade[i]);
            over(px, line, 1 - through[i]);
            over(px, fill, fill.a * glyphs[i]);
            row[x] = channel(px.a * 255) << 24 | channel(px.r) << 16 | channel(px.g) << 8 | channel(px.b);
        }
    }
    SDL_UnlockSurface(out.get());
    return out;
}

}  // namespace eng

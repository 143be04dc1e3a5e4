#include "platform/render/turned_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/turned_copy.h"

namespace eng {

namespace {
constexpr int kBandPixels = 1 << 16;  // a band small enough to stay in the cache while it is copied
constexpr int kBandRows = 128;
constexpr int kFraction = 16;         // fixed-point bits of a picture coordinate along a row

// Output pixels in the renderer's output, relative to its viewport (SDL's software renderer places a
// copy at the whole output pixel its logical rectangle starts on).
struct PixelBox {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

PixelBox visibleBox(SDL_Renderer* renderer, float sx, float sy) {
    SDL_Rect r{};
    SDL_RenderGetViewport(renderer, &r);
    PixelBox box{0, 0, int(std::ceil(r.w * sx)), int(std::ceil(r.h * sy))};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &r);
        box.x0 = std::max(box.x0, int(std::floor(r.x * sx)));
        box.y0 = std::max(box.y0, int(std::floor(r.y * sy)));
        box.x1 = std::min(box.x1, int(std::ceil((r.x + r.w) * sx)));
        box.y1 = std::min(box.y1, int(std::ceil((r.y + r.h) * sy)));
    }
    return box;
}

// The picture coordinate of output pixel (x, y)'s centre: (u, v) + x (du, dv) + y (uDown, vDown).
struct Mapping {
    double u, v, du, dv, uDown, vDown;
    double uAt(int x, int y) const { return u + du * x + uDown * y; }
    double vAt(int x, int y) const { return v + dv * x + vDown * y; }
};

Mapping inverseTurn(const ScreenTurn& turn, const SDL_FRect& dst, const SDL_Rect& part, SDL_RendererFlip flip,
                    float sx, float sy) {
    // Per logical unit of dst, picture pixels; a flip runs the picture the other way from its far edge.
    const double ku = double(part.w) / dst.w * (flip & SDL_FLIP_HORIZONTAL ? -1 : 1);
    const double kv = double(part.h) / dst.h * (flip & SDL_FLIP_VERTICAL ? -1 : 1);
    const double u0 = flip & SDL_FLIP_HORIZONTAL ? part.x + part.w : part.x;
    const double v0 = flip & SDL_FLIP_VERTICAL ? part.y + part.h : part.y;
    // Undoing the turn: q = pivot + R(-angle) (p - pivot), p the pixel's centre in logical units.
    const double ex = 0.5 / sx - turn.pivot.x, ey = 0.5 / sy - turn.pivot.y;
    const double qx = turn.pivot.x + ex * turn.cs + ey * turn.sn - dst.x;
    const double qy = turn.pivot.y - ex * turn.sn + ey * turn.cs - dst.y;
    return {u0 + qx * ku,           v0 + qy * kv,          ku * turn.cs / sx,
            -kv * turn.sn / sx,     ku * turn.sn / sy,     kv * turn.cs / sy};
}

// Narrows [first, last) to the pixels where a + b * x lies in [lo, hi), give or take a pixel: the
// row loop checks each pixel itself.
void narrowSpan(double a, double b, double lo, double hi, int& first, int& last) {
    if (std::abs(b) < 1e-12) {
        if (a < lo || a >= hi) last = first;
        return;
    }
    double x0 = (lo - a) / b, x1 = (hi - a) / b;
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::clamp(std::floor(x0) - 1, double(first), double(last));
    x1 = std::clamp(std::ceil(x1) + 1, double(first), double(last));
    first = int(x0);
    last = int(x1);
}

struct Sampler {
    const uint32_t* pixels;
    int stride;                   // in pixels
    int uLo, uHi, vLo, vHi;       // the picture pixels drawn from: part within the surface
    Mapping map;

    void span(int y, int& first, int& last) const {
        narrowSpan(map.uAt(0, y), map.du, uLo, uHi, first, last);
        narrowSpan(map.vAt(0, y), map.dv, vLo, vHi, first, last);
        if (last < first) last = first;
    }
    // Output pixels [first, last) of row y into out[0..].
    void row(int y, int first, int last, uint32_t* out) const {
        constexpr double one = double(1 << kFraction);
        int32_t u = int32_t(std::floor(map.uAt(first, y) * one)), v = int32_t(std::floor(map.vAt(first, y) * one));
        const int32_t du = int32_t(std::lround(map.du * one)), dv = int32_t(std::lround(map.dv * one));
        const auto uw = uint32_t(uHi - uLo), vh = uint32_t(vHi - vLo);
        for (int x = first; x < last; ++x, u += du, v += dv) {
            const int32_t iu = u >> kFraction, iv = v >> kFraction;
            const bool inside = uint32_t(iu - uLo) < uw && uint32_t(iv - vLo) < vh;
            *out++ = inside ? pixels[iv * stride + iu] : 0;
        }
    }
};
}  // namespace

SDL_Texture* TurnedPainter::band(SDL_Renderer* renderer, int width) {
    if (band_ && width <= bandWidth_) return band_.get();
    band_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                                  std::clamp(kBandPixels / width, 1, kBandRows)));
    bandWidth_ = band_ ? width : 0;
    if (band_) SDL_SetTextureBlendMode(band_.get(), SDL_BLENDMODE_BLEND);
    return band_.get();
}

bool TurnedPainter::paint(SDL_Renderer* renderer, const SDL_Surface& pixels, const SDL_Rect& part,
                          const SDL_FRect& dst, double angle, const SDL_FPoint* centre, SDL_RendererFlip flip,
                          SDL_Color tint) {
    if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (!(dst.w > 0 && dst.h > 0) || part.w <= 0 || part.h <= 0) return true;
    if (!std::isfinite(angle) || !std::isfinite(dst.x + dst.y + dst.w + dst.h)) return true;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const ScreenTurn turn(dst, angle, centre);
    PixelBox box = visibleBox(renderer, sx, sy);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (SDL_FPoint corner : {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y},
                              SDL_FPoint{dst.x, dst.y + dst.h}, SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
        const SDL_FPoint p = turn.apply(corner);
        minX = std::min(minX, p.x * sx), maxX = std::max(maxX, p.x * sx);
        minY = std::min(minY, p.y * sy), maxY = std::max(maxY, p.y * sy);
    }
    box.x0 = std::max(box.x0, int(std::floor(std::max(minX, -1e8f))));
    box.x1 = std::min(box.x1, int(std::ceil(std::min(maxX, 1e8f))));
    box.y0 = std::max(box.y0, int(std::floor(std::max(minY, -1e8f))));
    box.y1 = std::min(box.y1, int(std::ceil(std::min(maxY, 1e8f))));
    if (box.empty()) return true;
    SDL_Texture* texture = band(renderer, box.x1 - box.x0);
    if (!texture) return false;
    int bandRows = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &bandRows);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);

    const Sampler sampler{static_cast<const uint32_t*>(pixels.pixels), pixels.pitch / 4,
                          std::max(0, part.x), std::min(pixels.w, part.x + part.w),
                          std::max(0, part.y), std::min(pixels.h, part.y + part.h),
                          inverseTurn(turn, dst, part, flip, sx, sy)};
    struct Span { int first, last; };
    Span spans[kBandRows];
    bool drawn = false;
    for (int top = box.y0; top < box.y1; top += bandRows) {
        const int rows = std::min(bandRows, box.y1 - top);
        int left = box.x1, right = box.x0;
        for (int i = 0; i < rows; ++i) {
            Span& s = spans[i];
            s = {box.x0, box.x1};
            sampler.span(top + i, s.first, s.last);
            if (s.first < s.last) left = std::min(left, s.first), right = std::max(right, s.last);
        }
        if (left >= right) continue;
        const SDL_Rect locked{0, 0, right - left, rows};
        void* out = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, &locked, &out, &pitch) != 0) return drawn;
        for (int i = 0; i < rows; ++i) {
            auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + i * pitch);
            const Span s = spans[i].first < spans[i].last ? spans[i] : Span{left, left};
            std::fill(line, line + (s.first - left), 0u);
            sampler.row(top + i, s.first, s.last, line + (s.first - left));
            std::fill(line + (s.last - left), line + (right - left), 0u);
        }
        SDL_UnlockTexture(texture);
        // A quarter pixel in, so SDL's truncation lands the copy on exactly these output pixels, unscaled.
        const SDL_FRect to{(left + 0.25f) / sx, (top + 0.25f) / sy, (right - left + 0.25f) / sx, (rows + 0.25f) / sy};
        SDL_RenderCopyF(renderer, texture, &locked, &to);
        drawn = true;
    }
    return true;
}

}  // namespace eng

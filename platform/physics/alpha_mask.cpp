/*
 * Reduces a picture's alpha to one solid bit per pixel and answers position queries in fractions
 * of its size. The constructor reads the surface once and keeps no reference to it. A null picture
 * or a failed conversion leaves the mask empty, and queries then find nothing solid.
 */
#include "platform/physics/alpha_mask.h"

#include <algorithm>
#include <cmath>

namespace eng {

AlphaMask::AlphaMask(SDL_Surface* picture, float threshold) {
    if (!picture) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    w_ = s->w;
    h_ = s->h;
    solid_.assign(size_t(w_) * size_t(h_), false);
    // Rounds down: 0.5 gives 127, so alpha 128 is solid and 127 is not. A threshold of 1 leaves
    // nothing solid.
    Uint8 cut = Uint8(std::clamp(threshold, 0.0f, 1.0f) * 255.0f);
    // Starts inside out so the first solid pixel sets all four sides; x1 still at -1 afterwards
    // means there was none.
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < h_; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w_; ++x) {
            if (Uint8(row[x] >> 24) <= cut) continue;
            solid_[size_t(y) * size_t(w_) + size_t(x)] = true;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // The + 1 takes in the last pixel's far edge: columns 2 to 4 of 10 span 0.2 to 0.5.
    if (x1 >= 0) bounds_ = MaskSpan{float(x0) / w_, float(y0) / h_, float(x1 + 1) / w_, float(y1 + 1) / h_};
}

bool AlphaMask::solidAt(float u, float v) const {
    if (empty() || u < 0 || v < 0 || u >= 1 || v >= 1) return false;
    // The min keeps a u just below 1 in the last column if the product rounds up to w_.
    int x = std::min(w_ - 1, int(u * w_)), y = std::min(h_ - 1, int(v * h_));
    return solid_[size_t(y) * size_t(w_) + size_t(x)];
}

std::optional<SDL_FPoint> AlphaMask::nearestSolid(float u, float v) const {
    std::optional<SDL_FPoint> best;
    float bestD = 0;
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (!solid_[size_t(y) * size_t(w_) + size_t(x)]) continue;
            float cu = (x + 0.5f) / w_, cv = (y + 0.5f) / h_;
            float d = (cu - u) * (cu - u) + (cv - v) * (cv - v);
            // The strict comparison keeps the first of equally near pixels, in row order.
            if (!best || d < bestD) best = SDL_FPoint{cu, cv}, bestD = d;
        }
    }
    return best;
}

}  // namespace eng

#pragma once
// Which pixels of a rasterised picture are solid enough to take a touch.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

struct MaskSpan {
    float u0, v0, u1, v1;
};

class AlphaMask {
public:
    AlphaMask() = default;
    // Pixels with alpha above threshold (0..1) are solid.
    AlphaMask(SDL_Surface* picture, float threshold);

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    // u, v in 0..1 across the picture, v downwards; outside it nothing is solid.
    bool solidAt(float u, float v) const;
    // The solid pixels' bounds as fractions of the picture, if any pixel is solid.
    std::optional<MaskSpan> solidBounds() const { return bounds_; }
    // The solid pixel nearest a point (in fractions), as the fractions of its centre.
    std::optional<SDL_FPoint> nearestSolid(float u, float v) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<bool> solid_;  // a bit a pixel, row by row
    std::optional<MaskSpan> bounds_;
};

}  // namespace eng

#pragma once
// Outlined and shadowed text composed once into one picture, so a frame draws it with a single copy
// instead of a stamp per outline step.
#include <SDL.h>

#include <compare>
#include <cstdint>

#include "platform/render/surface_ptr.h"

namespace eng {

struct TextDecoration {
    int outline = 0;       // output pixels from the glyphs' edge; 0: none
    int steps = 0;         // outline stamps around the circle
    int shadowX = 0, shadowY = 0;  // output pixels; 0, 0: no shadow
    uint32_t fill = 0xFFFFFFFF, outlineColor = 0, shadowColor = 0;  // 0xRRGGBBAA, straight alpha
    bool any() const { return outline > 0 || shadowX != 0 || shadowY != 0; }
    auto operator<=>(const TextDecoration&) const = default;
};

// The glyphs (white, coverage in alpha) composed as shadow, then outline, then fill; `fillAt` is where the
// glyphs' own top-left lands in the result.
SurfacePtr composeDecorated(SDL_Surface& glyphs, const TextDecoration& deco, SDL_Point& fillAt);

}  // namespace eng

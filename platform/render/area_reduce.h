#pragma once
// Pictures made smaller on the CPU before they go to the GPU: each new pixel is the mean of the area of
// old pixels it covers, weighted by coverage and by alpha, so edges neither alias nor darken.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/render/surface_ptr.h"

namespace eng {

// An ARGB8888 copy of `source` (ARGB8888) at w x h, each no larger than the source's; null on failure.
SurfacePtr areaReduced(const SDL_Surface& source, int w, int h);
// The same from a picture read a row at a time, top to bottom: each call gives the next row of sourceW
// ARGB8888 words (null: stop, and no picture).
using RowSource = std::function<const uint32_t*()>;
SurfacePtr areaReduced(int sourceW, int sourceH, const RowSource& nextRow, int w, int h);

// The size reducedToNeed() makes a raster of that size; none when it stays as it is.
std::optional<SDL_Point> reducedSize(SDL_Point raster, SDL_Point needed);

// `raster` made as small as a draw of `needed` pixels needs, keeping its proportions: as it was when it
// is within a few percent of that already (or smaller).
SurfacePtr reducedToNeed(SurfacePtr raster, SDL_Point needed);

}  // namespace eng

#pragma once
// Pictures made smaller on the CPU before they go to the GPU: each new pixel is the mean of the area of
// old pixels it covers, weighted by coverage and by alpha, so edges neither alias nor darken.
#include <SDL.h>

#include "platform/render/surface_ptr.h"

namespace eng {

// An ARGB8888 copy of `source` (ARGB8888) at w x h, each no larger than the source's; null on failure.
SurfacePtr areaReduced(const SDL_Surface& source, int w, int h);

// `raster` made as small as a draw of `needed` pixels needs, keeping its proportions: as it was when it
// is within a few percent of that already (or smaller).
SurfacePtr reducedToNeed(SurfacePtr raster, SDL_Point needed);

}  // namespace eng

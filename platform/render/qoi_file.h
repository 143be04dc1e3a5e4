#pragma once
// Rasters as QOI files: lossless, compact for flat art, and decoded in one quick pass.
#include <SDL.h>

#include <filesystem>

#include "platform/render/surface_ptr.h"

namespace eng {

// The file's picture as ARGB8888, or null when it is missing, damaged or not of the size asked for (an SVG
// that keeps its proportions fills it on one side only).
SurfacePtr readQoi(const std::filesystem::path& file, int width, int height);
// The same made as small as a draw of `needed` pixels needs (as reducedToNeed() would), read a row at a
// time so it never exists whole.
SurfacePtr readQoiReduced(const std::filesystem::path& file, int width, int height, SDL_Point needed);
// Writes any 32-bit surface; false on failure.
bool writeQoi(const std::filesystem::path& file, SDL_Surface& surface);

}  // namespace eng

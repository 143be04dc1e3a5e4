#pragma once
// Tile pictures (256 x 256): a square of the doll canvas scaled to fill the tile.
#include <filesystem>
#include <functional>

#include "tools/artgen/doll/hair.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::doll {

using Painter = std::function<void(Svg&)>;

// Draws `paint` (in doll canvas units) so the square `frame` of the canvas fills a 256 x 256 tile.
Svg tile(const Frame& frame, const Painter& paint);

}  // namespace artgen::doll

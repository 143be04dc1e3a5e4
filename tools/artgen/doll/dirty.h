#pragma once
// The dirty look on the doll canvas: smudges on the skin, tears and green stink lines.
#include "tools/artgen/lib/svg.h"

namespace artgen::doll {

void drawDirtOverlay(Svg& svg);
void drawTears(Svg& svg);
void drawSmell(Svg& svg);

}  // namespace artgen::doll

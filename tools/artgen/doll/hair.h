#pragma once
// The ten hair styles. A hair picture covers the head from behind and in front at once (it is drawn above
// the face), so it leaves the face open: the fringe stops above the eyes and side locks frame the cheeks.
#include <string>
#include <vector>

#include "tools/artgen/lib/svg.h"

namespace artgen::doll {

struct HairStyle {
    std::string name;
    int count;
};

// The styles in wardrobe order with their picture counts.
const std::vector<HairStyle>& hairStyles();

void drawHair(Svg& svg, const std::string& style, int n);

// The square of the doll canvas that a hair tile shows: centre and side.
struct Frame {
    double cx, cy, side;
};
Frame hairTileFrame(const std::string& style);

}  // namespace artgen::doll

#pragma once
// The girl's bare body on the doll canvas (512 x 1024): skin, face shape and decent underwear.
// Eyes, lips and hair are separate layers drawn on top.
#include <string>

#include "tools/artgen/lib/svg.h"

namespace artgen::doll {

struct Look {
    std::string skin, shade, blush;
    std::string wearMain, wearTrim;  // underwear colours
    std::string lip, lipDeep;        // the lips layer matching this body
    bool sporty;                     // the underwear's cut
};

// look 1 or 2 (the two bodies of the wardrobe).
const Look& look(int n);

void drawBody(Svg& svg, int lookNumber);

// x of the torso's left outline at height y (the right one is 512 - x); for fitting underwear.
double torsoLeftX(double y);

}  // namespace artgen::doll

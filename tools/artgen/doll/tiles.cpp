#include "tools/artgen/doll/tiles.h"

namespace artgen::doll {

Svg tile(const Frame& frame, const Painter& paint) {
    constexpr double kTile = 256;
    Svg svg(kTile, kTile);
    const double k = kTile / frame.side;
    svg.add("<g transform='translate(" + fmt(kTile / 2 - frame.cx * k) + "," + fmt(kTile / 2 - frame.cy * k) +
            ") scale(" + fmt(k) + ")'>");
    paint(svg);
    svg.add("</g>");
    return svg;
}

}  // namespace artgen::doll

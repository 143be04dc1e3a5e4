/*
 * Holds the gradient fill and the heart outline that the card and scenery drawings share, and runs
 * those two drawing steps for one output folder.
 */
#include "tools/artgen/para/para.h"

#include "tools/artgen/doll/geom.h"

namespace artgen::para {

// The two points are canvas positions, not fractions of the shape, so they have to move with it.
std::string shade(Svg& s, const std::string& colour, double x1, double y1, double x2, double y2) {
    return s.linearGradient(x1, y1, x2, y2,
                            {{0, artgen::doll::lighter(colour, 0.3)}, {1, artgen::doll::darker(colour, 0.15)}});
}

// Each point is an offset times size: at size 10 the lower tip lies 9.5 below cy and the notch 5
// above it.
std::string heartPath(double cx, double cy, double size) {
    auto p = [&](double x, double y) { return fmt(cx + x * size) + " " + fmt(cy + y * size); };
    return "M" + p(0, 0.95) + " C" + p(-0.55, 0.55) + " " + p(-1.1, 0.15) + " " + p(-1.1, -0.3) + " C" +
           p(-1.1, -0.85) + " " + p(-0.3, -1.05) + " " + p(0, -0.5) + " C" + p(0.3, -1.05) + " " + p(1.1, -0.85) +
           " " + p(1.1, -0.3) + " C" + p(1.1, 0.15) + " " + p(0.55, 0.55) + " " + p(0, 0.95) + " Z";
}

}  // namespace artgen::para

namespace artgen {
void generatePara(const std::filesystem::path& resources) {
    const auto dir = resources / "games" / "para";
    para::cards(dir);
    para::scenery(dir);
}
}  // namespace artgen

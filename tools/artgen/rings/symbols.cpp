// The shapes that tell the ring colours apart without colour: one white shape with a dark outline per
// colour, drawn over segments and balls. Each keeps its own outline at any turn of the ring (the
// diamond is narrow, so it never looks like a turned square).
#include <cmath>

#include "games/rings/ring_symbols.h"
#include "tools/artgen/doll/geom.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/rings/rings.h"

namespace artgen::rings {

namespace {
const char* const kInk = "#2b1633";
constexpr double kOutline = 7;  // picture units outside the white

std::string polygon(std::initializer_list<P> pts) { return closedPath(pts); }

// A crescent: the outer circle's arc, then back along a smaller circle set off up and to the right.
std::string moon() {
    const double r0 = 37, cx0 = 50, cy0 = 50, r1 = 28, cx1 = 68, cy1 = 38;
    const double dx = cx1 - cx0, dy = cy1 - cy0, d = std::hypot(dx, dy);
    const double a = (r0 * r0 - r1 * r1 + d * d) / (2 * d), h = std::sqrt(r0 * r0 - a * a);
    const double mx = cx0 + a * dx / d, my = cy0 + a * dy / d;
    const P p{mx + h * dy / d, my - h * dx / d}, q{mx - h * dy / d, my + h * dx / d};
    return "M" + fmt(p.x) + " " + fmt(p.y) + " A" + fmt(r0) + " " + fmt(r0) + " 0 1 0 " + fmt(q.x) + " " +
           fmt(q.y) + " A" + fmt(r1) + " " + fmt(r1) + " 0 0 1 " + fmt(p.x) + " " + fmt(p.y) + " Z";
}

std::string shapePath(const std::string& name) {
    if (name == "circle") return closedPath(arcPoints(50, 50, 33, 0, 360, 6));
    if (name == "square") return polygon({{19, 19}, {81, 19}, {81, 81}, {19, 81}});
    if (name == "triangle") return polygon({{50, 12}, {88, 80}, {12, 80}});
    if (name == "star") return artgen::doll::starPath(50, 53, 41, 18, 5);
    if (name == "heart")
        return "M50 86 C22 66 11 50 13 34 C15 18 34 13 50 29 C66 13 85 18 87 34 C89 50 78 66 50 86 Z";
    if (name == "diamond") return polygon({{50, 8}, {74, 50}, {50, 92}, {26, 50}});
    if (name == "cross")
        return polygon({{39, 12}, {61, 12}, {61, 39}, {88, 39}, {88, 61}, {61, 61}, {61, 88}, {39, 88}, {39, 61},
                        {12, 61}, {12, 39}, {39, 39}});
    if (name == "moon") return moon();
    // The drop: a round bottom rising to a point.
    return "M50 8 C62 29 79 44 79 63 C79 80 66 91 50 91 C34 91 21 80 21 63 C21 44 38 29 50 8 Z";
}
}  // namespace

void symbols(const std::filesystem::path& dir) {
    for (const char* name : pirouelle::rings::symbolName) {
        Svg s(100, 100);
        // The outline is drawn under the fill, so the white keeps its full size.
        s.add("<path d='" + shapePath(name) + "' fill='" + kInk + "' stroke='" + kInk + "' stroke-width='" +
              fmt(kOutline * 2) + "' stroke-linejoin='round'/>");
        s.path(shapePath(name), "#ffffff");
        s.save(dir / "symbol" / (std::string(name) + ".svg"));
    }
}

}  // namespace artgen::rings

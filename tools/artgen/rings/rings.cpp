/*
 * Approximates circle arcs with points, turns points into closed SVG path data for the ring
 * pictures, and runs the four steps that write those pictures below games/rings.
 */
#include "tools/artgen/rings/rings.h"

#include <cmath>

#include "tools/artgen/lib/svg.h"

namespace artgen::rings {

std::string closedPath(const std::vector<P>& pts) {
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i) d += (i ? " L" : "M") + fmt(pts[i].x) + " " + fmt(pts[i].y);
    return d + " Z";
}

std::vector<P> arcPoints(double cx, double cy, double r, double fromDeg, double toDeg, double stepDeg) {
    std::vector<P> out;
    // Rounded up, and at least 1 so that an empty arc does not divide by zero: 45 degrees in steps
    // of 2 gives 23 steps and 24 points.
    const int n = std::max(1, int(std::ceil(std::fabs(toDeg - fromDeg) / stepDeg)));
    for (int i = 0; i <= n; ++i) {
        double a = (fromDeg + (toDeg - fromDeg) * i / n) * M_PI / 180.0;
        out.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});  // y runs down in the picture
    }
    return out;
}

}  // namespace artgen::rings

namespace artgen {
void generateRings(const std::filesystem::path& resources) {
    const auto dir = resources / "games" / "rings";
    rings::segments(dir);
    rings::props(dir);
    rings::symbols(dir);
    rings::background(dir);
}
}  // namespace artgen

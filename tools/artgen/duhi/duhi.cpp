#include "tools/artgen/duhi/duhi.h"

#include <cmath>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"

namespace artgen::duhi {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;

std::string shade(Svg& s, const std::string& colour, double x1, double y1, double x2, double y2, double light,
                  double dark) {
    return s.linearGradient(x1, y1, x2, y2, {{0, lighter(colour, light)}, {1, darker(colour, dark)}});
}

std::string circle(double cx, double cy, double r) {
    return "M" + fmt(cx - r) + " " + fmt(cy) + " a" + fmt(r) + " " + fmt(r) + " 0 1 0 " + fmt(2 * r) + " 0 a" +
           fmt(r) + " " + fmt(r) + " 0 1 0 " + fmt(-2 * r) + " 0 Z";
}

std::string heartPath(double cx, double cy, double k) {
    auto p = [&](double x, double y) { return fmt(cx + x * k) + " " + fmt(cy + y * k); };
    return "M" + p(0, 0.95) + " C" + p(-0.35, 0.65) + " " + p(-1.05, 0.2) + " " + p(-1.0, -0.35) + " C" +
           p(-0.95, -0.95) + " " + p(-0.2, -1.05) + " " + p(0, -0.5) + " C" + p(0.2, -1.05) + " " + p(0.95, -0.95) +
           " " + p(1.0, -0.35) + " C" + p(1.05, 0.2) + " " + p(0.35, 0.65) + " " + p(0, 0.95) + " Z";
}

std::string leafPath(double x1, double y1, double x2, double y2, double width) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    const double nx = -dy / len * width, ny = dx / len * width;
    return "M" + fmt(x1) + " " + fmt(y1) + " Q" + fmt(mx + nx) + " " + fmt(my + ny) + " " + fmt(x2) + " " + fmt(y2) +
           " Q" + fmt(mx - nx) + " " + fmt(my - ny) + " " + fmt(x1) + " " + fmt(y1) + " Z";
}

void happyFace(Svg& s, double cx, double cy, double k) {
    const double ex = k * 0.5, er = k * 0.13;
    for (double side : {-1.0, 1.0}) {
        s.ellipse(cx + side * ex, cy, er, er * 1.3, pal::ink);
        s.ellipse(cx + side * ex - er * 0.35, cy - er * 0.45, er * 0.4, er * 0.45, pal::shine);
        s.ellipse(cx + side * ex * 1.55, cy + k * 0.32, k * 0.17, k * 0.1, pal::blush, "none", 0, 0.5);
    }
    s.add("<path d='M" + fmt(cx - k * 0.22) + " " + fmt(cy + k * 0.25) + " Q" + fmt(cx) + " " + fmt(cy + k * 0.5) + " " +
          fmt(cx + k * 0.22) + " " + fmt(cy + k * 0.25) + "' fill='none' stroke='" + pal::ink + "' stroke-width='" +
          fmt(std::max(2.0, k * 0.08)) + "' stroke-linecap='round'/>");
}

void twinkle(Svg& s, double cx, double cy, double r, const std::string& colour, double opacity) {
    s.path(artgen::doll::starPath(cx, cy, r, r * 0.28, 4, 0), colour, "none", 0, opacity);
}

}  // namespace artgen::duhi

namespace artgen {
void generateDuhi(const std::filesystem::path& resources) {
    const auto dir = resources / "games" / "duhi";
    duhi::ingredients(dir / "ingredient");
    duhi::bottles(dir);
    duhi::popups(dir);
    duhi::lab(dir);
    duhi::background(dir);
}
}  // namespace artgen

// Ring segments: a pale band that the game tints in the segment's colour, and an untinted overlay with
// the outline and the shine, both on one square centred on the ring's centre.
#include <cmath>

#include "games/rings/ring_geometry.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/rings/rings.h"

namespace artgen::rings {

namespace {
constexpr double kScale = pirouelle::rings::kPictureScale;  // picture units per world unit
const double kOuter = pirouelle::rings::kOuterRadius * kScale;
const double kInner = pirouelle::rings::kInnerRadius * kScale;

// The ring's centre in the picture of an arc: its box's top-left corner is the picture's origin.
struct Frame {
    double cx, cy, w, h;
};
Frame frameOf(int width) {
    const pirouelle::rings::ArcBox b = pirouelle::rings::arcBox(width);
    return {-b.minX * kScale, b.maxY * kScale, b.width() * kScale, b.height() * kScale};
}

std::vector<P> band(const Frame& f, double r0, double r1, double from, double to) {
    std::vector<P> pts = arcPoints(f.cx, f.cy, r1, from, to);
    std::vector<P> in = arcPoints(f.cx, f.cy, r0, to, from);
    pts.insert(pts.end(), in.begin(), in.end());
    return pts;
}

void fill(int width, const std::filesystem::path& file) {
    const Frame f = frameOf(width);
    Svg s(f.w, f.h);
    // Round like a tube: light through the middle of the band, a little shade at both edges.
    const double mid = (kOuter + kInner) / 2;
    auto g = s.radialGradient(f.cx, f.cy, kOuter, {{kInner / kOuter, "#c9c4cc"},
                                               {(mid - 4) / kOuter, "#ffffff"},
                                               {1.0, "#d7d1da"}});
    s.path(closedPath(band(f, kInner, kOuter, 0, width)), g);
    s.save(file);
}

void line(int width, const std::filesystem::path& file) {
    const Frame f = frameOf(width);
    Svg s(f.w, f.h);
    const double inset = 4.0 * 180 / (M_PI * (kOuter + kInner) / 2);  // keeps the shine off the ends
    const double shineR = kOuter - (kOuter - kInner) * 0.28;
    s.path(closedPath(band(f, shineR - 4, shineR + 4, inset, width - inset)), palette::shine, "none", 0, 0.55);
    s.path(closedPath(band(f, kInner + 7, kInner + 10, inset * 1.5, width - inset * 1.5)), "#3a2030", "none", 0, 0.12);
    s.path(closedPath(band(f, kInner, kOuter, 0, width)), "none", palette::outline, 3.2);
    s.save(file);
}
}  // namespace

void segments(const std::filesystem::path& dir) {
    for (int w : pirouelle::rings::kArcWidths) {
        fill(w, dir / "segment" / (std::to_string(w) + ".svg"));
        line(w, dir / "segment" / ("line_" + std::to_string(w) + ".svg"));
    }
}

}  // namespace artgen::rings

/*
 * Draws the repeating prints, small motifs and sewn trims, and supplies the geometry they rest on.
 * Stripes and slices measure the outline at successive levels and rebuild the stretch between them
 * as a new shape, so they are cut to the garment. Dots and scattered motifs instead test each grid
 * position with inside and drop those too close to the edge. Lace and stitches first turn a path
 * into evenly spaced points through spaced, then build on those.
 */
#include "tools/artgen/garments/patterns.h"

#include <algorithm>
#include <cmath>

namespace artgen::wear {

namespace {
// Projects p onto the segment and clamps to its ends, so past an end the distance is to that end.
// A segment of zero length counts as the point a.
double segmentDistance(const Pt& p, const Pt& a, const Pt& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Where a horizontal line (or a vertical one) crosses the outline: the outermost pair.
bool extent(const Shape& s, double v, bool vertical, double& lo, double& hi) {
    // These start values leave hi below lo when nothing is crossed, which makes the final test
    // return false.
    lo = 1e9;
    hi = -1e9;
    const auto& p = s.poly;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % p.size()];
        double av = vertical ? a.x : a.y, bv = vertical ? b.x : b.y;
        // Counting a point on the level as below it means a vertex is not counted twice, and it
        // skips edges that run along the level. What remains has av different from bv, so the
        // division is sound.
        if ((av <= v) == (bv <= v)) continue;
        double t = (v - av) / (bv - av);
        double u = vertical ? a.y + t * (b.y - a.y) : a.x + t * (b.x - a.x);
        // Only the extremes are kept, so a level that crosses two separate legs gives one span
        // that includes the space between them.
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    return hi > lo;
}

// Samples the outline every 2 units and joins the two edges into one closed shape. Levels that
// miss the outline are left out, and fewer than two hits give an empty shape, which callers must
// expect.
Shape bandShape(const Shape& s, double v0, double v1, bool vertical) {
    std::vector<Pt> left, right;
    for (double v = v0;; v += 2) {
        // Clamping makes the last sample fall exactly on v1: from 10 to 13 the levels are 10, 12
        // and 13.
        v = std::min(v, v1);
        double lo, hi;
        if (extent(s, v, vertical, lo, hi)) {
            left.push_back(vertical ? Pt{v, lo, true} : Pt{lo, v, true});
            right.push_back(vertical ? Pt{v, hi, true} : Pt{hi, v, true});
        }
        if (v >= v1) break;
    }
    if (left.size() < 2) return {};
    std::vector<Pt> poly = left;
    // The right edge is added backwards so that the outline goes round once instead of crossing
    // itself.
    poly.insert(poly.end(), right.rbegin(), right.rend());
    return smooth(poly, true);
}

void band(Art& art, const Shape& s, double v0, double v1, bool vertical, const std::string& color, double op) {
    Shape b = bandShape(s, v0, v1, vertical);
    if (!b.poly.empty()) art.fill(b, color, op);
}
}  // namespace

Shape slice(const Shape& s, double v0, double v1, bool vertical) { return bandShape(s, v0, v1, vertical); }

// Counts the edges crossed by a ray towards larger x; an odd number means inside. With a positive
// margin the point must also keep that distance from the whole outline, which is how motifs avoid
// being cut. An empty outline contains nothing.
bool inside(const Shape& s, double x, double y, double margin) {
    bool in = false;
    const auto& p = s.poly;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    // The slower distance check runs only for points already found inside.
    if (!in || margin <= 0) return in;
    for (size_t i = 0; i < p.size(); ++i)
        if (segmentDistance({x, y}, p[i], p[(i + 1) % p.size()]) < margin) return false;
    return true;
}

// Odd rows shift by half a step and rows are 0.87 of a step apart, which spaces neighbours almost
// equally. The margin of r + 3 keeps whole dots clear of the outline. The step must be positive or
// the loops never end.
void dots(Art& art, const Shape& s, double step, double r, const std::string& color, double opacity) {
    int row = 0;
    for (double y = s.box.y0 + step * 0.5; y < s.box.y1; y += step * 0.87, ++row)
        for (double x = s.box.x0 + (row % 2 ? step * 0.5 : 0); x < s.box.x1; x += step)
            if (inside(s, x, y, r + 3)) art.dot(x, y, r, color, opacity);
}

void stripes(Art& art, const Shape& s, double period, double width, const std::string& color, bool vertical,
             double phase, double opacity) {
    double from = vertical ? s.box.x0 : s.box.y0, to = vertical ? s.box.x1 : s.box.y1;
    for (double v = from + phase; v < to; v += period) {
        // Bands stay half a unit within the box, since a level on its very edge may cross nothing,
        // and slivers of 1 unit or less are dropped. In a box from 0 to 100, period 26 and width
        // 12 give 0.5 to 12, 26 to 38, 52 to 64 and 78 to 90.
        double a = std::max(v, from + 0.5), b = std::min(v + width, to - 0.5);
        if (b > a + 1) band(art, s, a, b, vertical, color, opacity);
    }
}

// Uses the same staggered grid as dots, with a margin of size + 4 around each motif. The colour
// means different things: it fills hearts and stars, tints the petals of a flower but the middle
// of a daisy, and is ignored by cherries.
void scatter(Art& art, const Shape& s, Motif m, double step, double size, const std::string& color) {
    int row = 0;
    for (double y = s.box.y0 + step * 0.6; y < s.box.y1; y += step * 0.9, ++row)
        for (double x = s.box.x0 + (row % 2 ? step * 0.5 : step * 0.1); x < s.box.x1; x += step) {
            if (!inside(s, x, y, size + 4)) continue;
            switch (m) {
                case Motif::Heart: heart(art, x, y, size, color, false); break;
                case Motif::Star: star(art, x, y, size, color, false); break;
                case Motif::Flower: flower(art, x, y, size, color, "#ffe27a"); break;
                case Motif::Cherry: cherry(art, x, y, size); break;
                case Motif::Daisy: flower(art, x, y, size, "#ffffff", color); break;
            }
        }
}

void heart(Art& art, double cx, double cy, double s, const std::string& color, bool outlined) {
    Shape h = smooth({{cx, cy - s * 0.45, true},
                      {cx + s * 0.5, cy - s * 0.95},
                      {cx + s * 1.0, cy - s * 0.35},
                      {cx, cy + s * 0.85, true},
                      {cx - s * 1.0, cy - s * 0.35},
                      {cx - s * 0.5, cy - s * 0.95}},
                     true);
    if (outlined)
        art.flat(h, color);
    else
        art.fill(h, color);
}

void star(Art& art, double cx, double cy, double r, const std::string& color, bool outlined) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the full radius and 0.48 of it. Starting at minus a quarter
        // turn puts the first tip at the top, as y grows downwards.
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.48 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a), true});
    }
    Shape s = smooth(pts, true);
    if (outlined)
        art.flat(s, color);
    else
        art.fill(s, color);
}

// Petals reach 0.55 + 0.48 = 1.03 of r, slightly beyond the nominal radius. The middle goes on
// last to cover where they meet.
void flower(Art& art, double cx, double cy, double r, const std::string& petal, const std::string& middle) {
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        art.dot(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.48, petal);
    }
    art.dot(cx, cy, r * 0.34, middle);
}

void cherry(Art& art, double cx, double cy, double s) {
    art.line({{cx - s * 0.45, cy + s * 0.2}, {cx - s * 0.1, cy - s * 0.5}, {cx + s * 0.2, cy - s * 0.9}}, "#4f8a3c",
             1.6);
    art.line({{cx + s * 0.5, cy + s * 0.3}, {cx + s * 0.3, cy - s * 0.4}, {cx + s * 0.2, cy - s * 0.9}}, "#4f8a3c",
             1.6);
    art.dot(cx - s * 0.45, cy + s * 0.45, s * 0.42, "#e0304e");
    art.dot(cx + s * 0.5, cy + s * 0.55, s * 0.42, "#e0304e");
    art.dot(cx - s * 0.55, cy + s * 0.35, s * 0.12, "#ffffff", 0.8);
}

// Layers run from back to front: tails, two loops, then the knot that hides where they join. All
// offsets are multiples of s, and a loop reaches about one s to its side.
void bow(Art& art, double cx, double cy, double s, const std::string& color) {
    Shape tails = smooth({{cx - s * 0.1, cy},
                          {cx - s * 0.55, cy + s * 0.95, true},
                          {cx - s * 0.2, cy + s * 0.8, true},
                          {cx, cy + s * 0.2},
                          {cx + s * 0.2, cy + s * 0.8, true},
                          {cx + s * 0.55, cy + s * 0.95, true},
                          {cx + s * 0.1, cy}},
                         true);
    art.piece(tails, darker(color, 0.12));
    Shape left = smooth({{cx, cy, true}, {cx - s * 0.9, cy - s * 0.55}, {cx - s * 1.0, cy + s * 0.1},
                         {cx - s * 0.8, cy + s * 0.5}},
                        true);
    Shape right = smooth({{cx, cy, true}, {cx + s * 0.8, cy + s * 0.5}, {cx + s * 1.0, cy + s * 0.1},
                          {cx + s * 0.9, cy - s * 0.55}},
                         true);
    art.piece(left, color);
    art.piece(right, color);
    art.flat(ellipseShape(cx, cy, s * 0.24, s * 0.28), darker(color, 0.1));
    art.shine({{cx - s * 0.75, cy - s * 0.2}, {cx - s * 0.5, cy - s * 0.35}}, s * 0.12, 0.6);
}

void button(Art& art, double cx, double cy, double r, const std::string& color) {
    art.circle(cx, cy, r, color);
    art.dot(cx - r * 0.3, cy, r * 0.18, darker(color, 0.5));
    art.dot(cx + r * 0.3, cy, r * 0.18, darker(color, 0.5));
}

// Walks the smoothed path and returns points one step apart, starting with its first point. The
// end of the path is included only if a step happens to land on it.
std::vector<Pt> spaced(const std::vector<Pt>& along, double step) {
    std::vector<Pt> out;
    if (along.empty()) return out;
    Shape path = smooth(along, false);
    double carry = 0;
    out.push_back(path.poly.front());
    for (size_t i = 1; i < path.poly.size(); ++i) {
        const Pt& a = path.poly[i - 1];
        const Pt& b = path.poly[i];
        // carry is the distance walked since the last point. With step 10 and two segments of 25,
        // the first gives points at 10 and 20 and carries 5, so the second starts at t = 5, which
        // is 30 along the path. A segment of zero length adds nothing and leaves carry unchanged.
        double len = std::hypot(b.x - a.x, b.y - a.y), t = step - carry;
        while (t <= len) {
            out.push_back({a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len});
            t += step;
        }
        carry = len - (t - step);
    }
    return out;
}

void lace(Art& art, const std::vector<Pt>& along, double r, const std::string& color) {
    // One continuous scalloped strip with an eyelet in each scallop, so it reads as lace, not as beads.
    auto pts = spaced(along, r * 1.9);
    // One point has no direction to build a scallop on, so a path shorter than 1.9 r draws
    // nothing.
    if (pts.size() < 2) return;
    std::vector<Pt> inner, outer;
    std::vector<Pt> eyelets;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Pt &a = pts[i], &b = pts[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
        const double nx = -dy / len, ny = dx / len;  // the left normal of the walk: away from the fabric
        if (i == 0) outer.push_back({a.x + nx * r * 0.2, a.y + ny * r * 0.2, true});
        // Three raised points, highest in the middle at 1.4 r, form one scallop; the low points at
        // 0.2 r make the dip between neighbours.
        for (double t : {0.2, 0.5, 0.8}) {
            const double bulge = r * (t == 0.5 ? 1.4 : 1.1);
            outer.push_back({a.x + dx * t + nx * bulge, a.y + dy * t + ny * bulge});
        }
        outer.push_back({b.x + nx * r * 0.2, b.y + ny * r * 0.2, true});
        eyelets.push_back({(a.x + b.x) / 2 + nx * r * 0.6, (a.y + b.y) / 2 + ny * r * 0.6});
    }
    // The inner edge is walked backwards so that it continues from the end of the outer one and
    // closes the strip.
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) {
        const size_t i = size_t(pts.rend() - it) - 1;
        const Pt& p = *it;
        // The last point has no successor, so it uses the one before it with the signs reversed,
        // which keeps the direction forward. The edge is then set 0.35 r to the side opposite the
        // scallops.
        const Pt& q = pts[i + 1 < pts.size() ? i + 1 : i - 1];
        const double dx = (q.x - p.x) * (i + 1 < pts.size() ? 1 : -1), dy = (q.y - p.y) * (i + 1 < pts.size() ? 1 : -1);
        const double len = std::max(1e-6, std::hypot(dx, dy));
        inner.push_back({p.x + dy / len * r * 0.35, p.y - dx / len * r * 0.35, i == 0 || i + 1 == pts.size()});
    }
    std::vector<Pt> outline = outer;
    outline.insert(outline.end(), inner.begin(), inner.end());
    Shape strip = smooth(outline, true, 0.8);
    art.fill(strip, color);
    art.outline(strip, kDetail);
    // The minimum of 1.2 keeps eyelets visible on narrow lace; at r = 6 they are 1.8.
    for (const auto& e : eyelets) art.dot(e.x, e.y, std::max(1.2, r * 0.3), darker(color, 0.3), 0.7);
}

void stitches(Art& art, const std::vector<Pt>& along, const std::string& color, double step) {
    auto pts = spaced(along, step / 2);
    // Points lie half a step apart and only alternate pairs are joined, so dash and gap are equal:
    // a step of 8 gives 4 drawn and 4 open.
    for (size_t i = 0; i + 1 < pts.size(); i += 2) art.line({pts[i], pts[i + 1]}, color, 1.6, 0.8);
}

}  // namespace artgen::wear

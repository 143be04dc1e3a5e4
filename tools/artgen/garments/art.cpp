/*
 * Turns lists of points into smooth SVG paths and gathers the elements and gradients of one
 * picture while tracking its bounds. smooth produces a Shape holding the path text, a sampled
 * polygon and a box; the paint methods of Art write such shapes as elements and hand them to raw,
 * which appends the text and widens the bounds. Gradients are stored apart and come back as a
 * url(#id) text that serves as a paint. Elements appear in call order, so later calls cover
 * earlier ones. The line scale is applied while an element is written, so it must be set before
 * drawing.
 */
#include "tools/artgen/garments/art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/artgen/lib/svg.h"

namespace artgen::wear {

void Box::add(double x, double y, double margin) {
    // A fresh box has its sides swapped at 1e9 and -1e9, so the first point sets all four.
    x0 = std::min(x0, x - margin);
    y0 = std::min(y0, y - margin);
    x1 = std::max(x1, x + margin);
    y1 = std::max(y1, y + margin);
}

void Box::add(const Box& b) {
    // An empty box still holds those start values; adding them as points would stretch this box to
    // 1e9.
    if (b.empty()) return;
    add(b.x0, b.y0);
    add(b.x1, b.y1);
}

namespace {
struct Rgb {
    double r, g, b;
};

// Skips the leading # and reads the rest as one hex number: #f25c8a gives 242, 92, 138. All six
// digits are needed, as #fff would read as 0, 15, 255.
Rgb parse(const std::string& c) {
    unsigned v = 0;
    std::sscanf(c.c_str() + 1, "%x", &v);
    return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

std::string hex(const Rgb& c) {
    char buf[8];
    // Clamping keeps each channel at two digits, so the text with its # and terminator exactly
    // fills the buffer.
    auto ch = [](double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

std::string pt(double x, double y) { return fmt(x) + "," + fmt(y); }

// Cubic Bezier control points of the Catmull-Rom segment a -> b, with neighbours p (before) and n (after).
void controls(const Pt& p, const Pt& a, const Pt& b, const Pt& n, double t, Pt& c1, Pt& c2) {
    // At tension 1 each handle is a sixth of the way between the neighbours: with p at x 0 and b
    // at x 60, c1 lies 10 right of a. A sharp point takes itself as handle, which makes a corner,
    // and two sharp points in a row give a straight edge.
    double k = t / 6.0;
    c1 = a.sharp ? a : Pt{a.x + (b.x - p.x) * k, a.y + (b.y - p.y) * k};
    c2 = b.sharp ? b : Pt{b.x - (n.x - a.x) * k, b.y - (n.y - a.y) * k};
}

void sampleCubic(const Pt& a, const Pt& c1, const Pt& c2, const Pt& b, std::vector<Pt>& out) {
    // Starts at 1 because a is already in the list, as the first point or as the end of the
    // previous segment.
    for (int i = 1; i <= 8; ++i) {
        double t = i / 8.0, u = 1 - t;
        out.push_back({u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * b.x,
                       u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * b.y});
    }
}
}  // namespace

std::string mix(const std::string& a, const std::string& b, double t) {
    Rgb x = parse(a), y = parse(b);
    return hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}
std::string lighter(const std::string& c, double t) { return mix(c, "#ffffff", t); }
// Mixes toward a dark mauve instead of black, so shadows keep a warm tint.
std::string darker(const std::string& c, double t) { return mix(c, "#4a2a3a", t); }

Shape smooth(const std::vector<Pt>& pts, bool closed, double tension) {
    Shape s;
    if (pts.empty()) return s;
    const size_t n = pts.size();
    // Neighbour lookup past the ends. A closed curve wraps, with the second modulo there because %
    // keeps the minus sign: for 12 points, -1 becomes 11. An open curve repeats its end points.
    auto at = [&](long i) -> const Pt& {
        if (closed) return pts[size_t((i % long(n) + long(n)) % long(n))];
        return pts[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    s.d = "M" + pt(pts[0].x, pts[0].y);
    s.poly.push_back(pts[0]);
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        Pt c1, c2;
        const Pt& a = at(long(i));
        const Pt& b = at(long(i) + 1);
        controls(at(long(i) - 1), a, b, at(long(i) + 2), tension, c1, c2);
        s.d += "C" + pt(c1.x, c1.y) + " " + pt(c2.x, c2.y) + " " + pt(b.x, b.y);
        sampleCubic(a, c1, c2, b, s.poly);
    }
    if (closed) s.d += "Z";
    // Measured on the sampled curve, not on the control points, and without any stroke width.
    for (const auto& p : s.poly) s.box.add(p.x, p.y);
    return s;
}

std::vector<Pt> mirrorPts(const std::vector<Pt>& pts, double axis) {
    std::vector<Pt> out;
    for (const auto& p : pts) out.push_back({2 * axis - p.x, p.y, p.sharp});
    return out;
}

std::vector<Pt> offsetPts(const std::vector<Pt>& pts, double dx, double dy) {
    std::vector<Pt> out;
    for (const auto& p : pts) out.push_back({p.x + dx, p.y + dy, p.sharp});
    return out;
}

Shape mirrored(const std::vector<Pt>& half, double axis, double tension) {
    std::vector<Pt> full = half;
    // Walks the half backwards so the outline carries on round the other side. End points on the
    // axis are skipped, since their mirror image would be the same point twice; with axis 256, a
    // point at 228 returns at 284.
    for (size_t i = half.size(); i-- > 0;) {
        const Pt& p = half[i];
        bool onAxis = std::fabs(p.x - axis) < 0.5;
        if (onAxis && (i == 0 || i + 1 == half.size())) continue;
        full.push_back({2 * axis - p.x, p.y, p.sharp});
    }
    return smooth(full, true, tension);
}

Shape ellipseShape(double cx, double cy, double rx, double ry) {
    std::vector<Pt> pts;
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    // Twelve points 30 degrees apart need handles of about 0.1755 of the radius for a true circle;
    // 1.05 / 6 gives 0.175, where tension 1 would give 0.167 and look slightly flat.
    return smooth(pts, true, 1.05);
}

std::string Art::linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops) {
    // Linear and radial gradients share one counter, so ids are unique within an Art. Arts that
    // end up in the same document need different prefixes.
    std::string id = prefix_ + std::to_string(next_++);
    std::string s = "<linearGradient id='" + id + "' gradientUnits='userSpaceOnUse' x1='" + fmt(x1) + "' y1='" +
                    fmt(y1) + "' x2='" + fmt(x2) + "' y2='" + fmt(y2) + "'>";
    for (const auto& st : stops) {
        s += "<stop offset='" + fmt(st.offset) + "' stop-color='" + st.color + "'";
        if (st.opacity < 1) s += " stop-opacity='" + fmt(st.opacity) + "'";
        s += "/>";
    }
    defs_.push_back(s + "</linearGradient>");
    return "url(#" + id + ")";
}

std::string Art::radial(double cx, double cy, double r, const std::vector<Stop>& stops) {
    std::string id = prefix_ + std::to_string(next_++);
    std::string s = "<radialGradient id='" + id + "' gradientUnits='userSpaceOnUse' cx='" + fmt(cx) + "' cy='" +
                    fmt(cy) + "' r='" + fmt(r) + "'>";
    for (const auto& st : stops) {
        s += "<stop offset='" + fmt(st.offset) + "' stop-color='" + st.color + "'";
        if (st.opacity < 1) s += " stop-opacity='" + fmt(st.opacity) + "'";
        s += "/>";
    }
    defs_.push_back(s + "</radialGradient>");
    return "url(#" + id + ")";
}

std::string Art::shade(const Box& b, const std::string& base) {
    return linear(b.x0, b.y0, b.x1, b.y1,
                  {{0, lighter(base, 0.35)}, {0.45, base}, {1, darker(base, 0.22)}});
}

std::string Art::strokeAttrs(const std::string& color, double width) const {
    return " stroke='" + color + "' stroke-width='" + fmt(width * lineScale_) +
           "' stroke-linejoin='round' stroke-linecap='round'";
}

void Art::raw(const std::string& element, const Box& bounds) {
    body_.push_back(element);
    box_.add(bounds);
}

void Art::fill(const Shape& s, const std::string& paint, double opacity) {
    std::string e = "<path d='" + s.d + "' fill='" + paint + "'";
    if (opacity < 1) e += " opacity='" + fmt(opacity) + "'";
    raw(e + "/>", s.box);
}

void Art::outline(const Shape& s, double width, const std::string& color) {
    Box b = s.box;
    b.add(b.x0, b.y0, width / 2);
    b.add(b.x1, b.y1, width / 2);
    raw("<path d='" + s.d + "' fill='none'" + strokeAttrs(color, width) + "/>", b);
}

void Art::piece(const Shape& s, const std::string& base) {
    // The fill must come first, or it would cover the inner half of the outline.
    fill(s, shade(s.box, base));
    outline(s);
}

void Art::flat(const Shape& s, const std::string& color) {
    fill(s, color);
    outline(s);
}

void Art::stroke(const Shape& s, const std::string& color, double width, double opacity) {
    std::string e = "<path d='" + s.d + "' fill='none'" + strokeAttrs(color, width);
    if (opacity < 1) e += " opacity='" + fmt(opacity) + "'";
    raw(e + "/>", s.box);
}

void Art::line(const std::vector<Pt>& pts, const std::string& color, double width, double opacity) {
    stroke(smooth(pts, false), color, width, opacity);
}

void Art::circle(double cx, double cy, double r, const std::string& fill, bool outlined) {
    Box b;
    // The extra 2 leaves room for half of the 2.5 wide outline.
    b.add(cx, cy, r + 2);
    std::string e = "<circle cx='" + fmt(cx) + "' cy='" + fmt(cy) + "' r='" + fmt(r) + "' fill='" + fill + "'";
    if (outlined) e += strokeAttrs(kInk, 2.5);
    raw(e + "/>", b);
}

void Art::dot(double cx, double cy, double r, const std::string& fill, double opacity) {
    Box b;
    b.add(cx, cy, r);
    std::string e = "<circle cx='" + fmt(cx) + "' cy='" + fmt(cy) + "' r='" + fmt(r) + "' fill='" + fill + "'";
    if (opacity < 1) e += " opacity='" + fmt(opacity) + "'";
    raw(e + "/>", b);
}

void Art::shine(const std::vector<Pt>& pts, double width, double opacity) {
    line(pts, "#ffffff", width, opacity);
}

void Art::merge(const Art& other) {
    // Gradients and elements are copied with their ids unchanged, and the other picture's elements
    // land on top of those already here.
    defs_.insert(defs_.end(), other.defs_.begin(), other.defs_.end());
    body_.insert(body_.end(), other.body_.begin(), other.body_.end());
    box_.add(other.box_);
}

std::string Art::defs() const {
    std::string s;
    for (const auto& d : defs_) s += d;
    return s;
}

std::string Art::body() const {
    std::string s;
    for (const auto& b : body_) s += b;
    return s;
}

}  // namespace artgen::wear

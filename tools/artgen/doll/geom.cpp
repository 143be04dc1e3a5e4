/*
 * Turns point lists into SVG path data and does colour arithmetic on hex strings. Callers build or
 * combine lists with the point helpers, then pass the result to a smooth or straight path writer.
 * The functions keep no state and return new values, so the input lists stay unchanged.
 */
#include "tools/artgen/doll/geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/artgen/lib/svg.h"

namespace artgen::doll {

static std::string xy(double x, double y) { return fmt(x) + "," + fmt(y); }

static std::string segments(const std::vector<Pt>& p, bool closed) {
    const int n = static_cast<int>(p.size());
    // Fewer than two points make no curve, so the path data is empty.
    if (n < 2) return {};
    auto at = [&](int i) -> const Pt& {
        // The double modulo keeps the index valid below zero: with 5 points, -1 becomes 4. An open
        // path repeats its end points instead of wrapping.
        if (closed) return p[(i % n + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    std::string d = "M" + xy(p[0].x, p[0].y);
    const int count = closed ? n : n - 1;
    for (int i = 0; i < count; ++i) {
        const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        // A sixth of the distance between the neighbours turns the spline tangent into a Bezier
        // handle. With x values 0, 30 and 60 the handle after 30 is at 30 + 60 / 6 = 40, a third
        // of the way on.
        double c1x = p1.x + (p2.x - p0.x) / 6, c1y = p1.y + (p2.y - p0.y) / 6;
        double c2x = p2.x - (p3.x - p1.x) / 6, c2y = p2.y - (p3.y - p1.y) / 6;
        if (p1.corner) c1x = p1.x, c1y = p1.y;
        if (p2.corner) c2x = p2.x, c2y = p2.y;
        d += "C" + xy(c1x, c1y) + " " + xy(c2x, c2y) + " " + xy(p2.x, p2.y);
    }
    if (closed) d += "Z";
    return d;
}

std::string smoothClosed(const std::vector<Pt>& pts) { return segments(pts, true); }
std::string smoothOpen(const std::vector<Pt>& pts) { return segments(pts, false); }

std::string polyline(const std::vector<Pt>& pts, bool closed) {
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i) d += (i ? "L" : "M") + xy(pts[i].x, pts[i].y);
    if (closed) d += "Z";
    return d;
}

Pt mirror(const Pt& p) { return {512 - p.x, p.y, p.corner}; }

std::vector<Pt> mirrored(const std::vector<Pt>& pts) {
    std::vector<Pt> out;
    for (const auto& p : pts) out.push_back(mirror(p));
    return out;
}

std::vector<Pt> reversed(std::vector<Pt> pts) {
    std::reverse(pts.begin(), pts.end());
    return pts;
}

std::vector<Pt> joined(std::vector<Pt> a, const std::vector<Pt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Pt> offset(std::vector<Pt> pts, double dx, double dy) {
    for (auto& p : pts) p.x += dx, p.y += dy;
    return pts;
}

// Needs at least two joints, since the caps read the second and the last but one. Each joint is
// widened across the line between its neighbours; the outline runs along one side, round the end
// cap and back along the other.
std::vector<Pt> tube(const std::vector<Joint>& c) {
    const int n = static_cast<int>(c.size());
    std::vector<Pt> left, right;
    for (int i = 0; i < n; ++i) {
        const Joint& a = c[std::max(i - 1, 0)];
        const Joint& b = c[std::min(i + 1, n - 1)];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Coinciding neighbours give no direction; a length of 1 avoids dividing by zero.
        if (len == 0) len = 1;
        double nx = -dy / len, ny = dx / len;
        left.push_back({c[i].x + nx * c[i].half, c[i].y + ny * c[i].half});
        right.push_back({c[i].x - nx * c[i].half, c[i].y - ny * c[i].half});
    }
    auto cap = [](const Joint& end, const Joint& prev) {
        double dx = end.x - prev.x, dy = end.y - prev.y, len = std::hypot(dx, dy);
        if (len == 0) len = 1;
        return Pt{end.x + dx / len * end.half * 0.9, end.y + dy / len * end.half * 0.9};
    };
    std::vector<Pt> out = left;
    out.push_back(cap(c[n - 1], c[n - 2]));
    for (int i = n - 1; i >= 0; --i) out.push_back(right[i]);
    out.push_back(cap(c[0], c[1]));
    return out;
}

std::vector<Pt> ellipsePts(double cx, double cy, double rx, double ry, double angleDeg, int n) {
    const double a = angleDeg * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    std::vector<Pt> out;
    for (int i = 0; i < n; ++i) {
        double t = 2 * M_PI * i / n, x = rx * std::cos(t), y = ry * std::sin(t);
        out.push_back({cx + x * ca - y * sa, cy + x * sa + y * ca});
    }
    return out;
}

std::string starPath(double cx, double cy, double rOuter, double rInner, int points, double angleDeg) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Even steps are tips and odd ones notches. Four points make eight vertices 45 degrees
        // apart, and -90 puts the first tip at the top because y grows downward.
        double r = i % 2 ? rInner : rOuter, t = (angleDeg + 180.0 * i / points) * M_PI / 180;
        pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return polyline(pts, true);
}

// Skips the leading '#' and reads the rest as hex; if that fails, the colour becomes black.
static void rgb(const std::string& c, int& r, int& g, int& b) {
    unsigned v = 0;
    std::sscanf(c.c_str() + 1, "%x", &v);
    r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
}

// t = 0 gives a and t = 1 gives b, with each channel rounded: black and white at 0.5 give 127.5,
// so #808080. Keep t within 0 to 1, or a channel can leave its two hex digits.
std::string mix(const std::string& a, const std::string& b, double t) {
    int r1, g1, b1, r2, g2, b2;
    rgb(a, r1, g1, b1);
    rgb(b, r2, g2, b2);
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", m(r1, r2), m(g1, g2), m(b1, b2));
    return buf;
}

// Blends towards a dark plum rather than black, so shades keep some warmth.
std::string darker(const std::string& c, double t) { return mix(c, "#3a2030", t); }
std::string lighter(const std::string& c, double t) { return mix(c, "#ffffff", t); }

}  // namespace artgen::doll

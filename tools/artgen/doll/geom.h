#pragma once
// Point lists, smooth outlines and colour arithmetic for the doll's hand-tuned shapes.
#include <string>
#include <vector>

namespace artgen::doll {

struct Pt {
    double x = 0, y = 0;
    bool corner = false;  // a sharp point (hair tip, notch) instead of a smooth pass
};

inline Pt corner(double x, double y) { return {x, y, true}; }

// Catmull-Rom curve through the points as SVG path data; corners get zero-length handles.
std::string smoothClosed(const std::vector<Pt>& pts);
std::string smoothOpen(const std::vector<Pt>& pts);
std::string polyline(const std::vector<Pt>& pts, bool closed);

// Mirror about the doll's centre line x = 256 (for the left and right halves of a shape).
Pt mirror(const Pt& p);
std::vector<Pt> mirrored(const std::vector<Pt>& pts);
std::vector<Pt> reversed(std::vector<Pt> pts);
std::vector<Pt> joined(std::vector<Pt> a, const std::vector<Pt>& b);
std::vector<Pt> offset(std::vector<Pt> pts, double dx, double dy);

// Outline of a tube along a centre line with a half width at every point, capped round at both ends.
struct Joint {
    double x, y, half;
};
std::vector<Pt> tube(const std::vector<Joint>& centre);

// Points of a rotated ellipse (degrees), for smoothClosed.
std::vector<Pt> ellipsePts(double cx, double cy, double rx, double ry, double angleDeg, int n = 8);
// A five- (or n-) petal flower outline / star outline as path data.
std::string starPath(double cx, double cy, double rOuter, double rInner, int points, double angleDeg = -90);

// "#rrggbb" arithmetic.
std::string mix(const std::string& a, const std::string& b, double t);
std::string darker(const std::string& c, double t);
std::string lighter(const std::string& c, double t);

}  // namespace artgen::doll

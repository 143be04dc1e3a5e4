#pragma once
// Drawing helpers shared by every garment: smooth outlines, the house colours and a picture that
// remembers its own bounds, so a tile can frame it.
#include <string>
#include <vector>

#include "tools/artgen/doll/palette.h"

namespace artgen::wear {

inline constexpr const char* kInk = palette::outline;  // the soft warm outline of every piece
inline constexpr double kLine = palette::contour;
inline constexpr double kDetail = palette::detail;
inline constexpr double kFine = palette::fine;
inline constexpr double kMid = 256;  // the doll's centre line

struct Pt {
    double x, y;
    bool sharp = false;
};

struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(double x, double y, double margin = 0);
    void add(const Box& b);
    bool empty() const { return x1 < x0; }
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

// Colour helpers on "#rrggbb" texts.
std::string mix(const std::string& a, const std::string& b, double t);
std::string lighter(const std::string& c, double t = 0.45);
std::string darker(const std::string& c, double t = 0.3);

// An outline as path data plus a sampled polygon (for keeping patterns inside it).
struct Shape {
    std::string d;
    std::vector<Pt> poly;
    Box box;
};

// Catmull-Rom curve through the points; sharp points become corners.
Shape smooth(const std::vector<Pt>& pts, bool closed = true, double tension = 1.0);
// The left half of a symmetric outline, from the centre line at the top down to the centre line at the
// bottom; the right half is mirrored about x = axis.
Shape mirrored(const std::vector<Pt>& leftHalf, double axis = kMid, double tension = 1.0);
std::vector<Pt> mirrorPts(const std::vector<Pt>& pts, double axis = kMid);
std::vector<Pt> offsetPts(const std::vector<Pt>& pts, double dx, double dy);
Shape ellipseShape(double cx, double cy, double rx, double ry);

struct Stop {
    double offset;
    std::string color;
    double opacity = 1.0;
};

class Art {
public:
    explicit Art(std::string idPrefix) : prefix_(std::move(idPrefix)) {}

    std::string linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops);
    std::string radial(double cx, double cy, double r, const std::vector<Stop>& stops);
    // Soft top-left light over the shape's bounds: light, base, shadow.
    std::string shade(const Box& b, const std::string& base);

    void fill(const Shape& s, const std::string& paint, double opacity = 1.0);
    void outline(const Shape& s, double width = kLine, const std::string& color = kInk);
    // A garment piece: shaded fill and the warm outline.
    void piece(const Shape& s, const std::string& base);
    void flat(const Shape& s, const std::string& color);  // solid fill with outline
    void stroke(const Shape& s, const std::string& color, double width, double opacity = 1.0);
    void line(const std::vector<Pt>& pts, const std::string& color, double width, double opacity = 1.0);
    void circle(double cx, double cy, double r, const std::string& fill, bool outlined = true);
    void dot(double cx, double cy, double r, const std::string& fill, double opacity = 1.0);
    // A soft white highlight stroke.
    void shine(const std::vector<Pt>& pts, double width = 5, double opacity = 0.55);

    void merge(const Art& other);
    void raw(const std::string& element, const Box& bounds);
    const Box& bounds() const { return box_; }
    void setLineScale(double s) { lineScale_ = s; }
    std::string defs() const;
    std::string body() const;

private:
    std::string strokeAttrs(const std::string& color, double width) const;
    std::string prefix_;
    std::vector<std::string> defs_, body_;
    Box box_;
    int next_ = 0;
    double lineScale_ = 1.0;
};

}  // namespace artgen::wear

#pragma once
// Drawing helpers shared by every interface picture: the palette, path builders and the "candy" look
// (a darker lip, a gradient face, a glossy highlight and a soft offset shadow, all plain shapes).
#include <string>

#include "tools/artgen/lib/svg.h"

namespace uikit {

inline constexpr const char* kOutline = "#5a3a4a";

// One colour family: gradient top and bottom of the face, the lip under it, and a deep shade.
struct Tone {
    const char* light;
    const char* mid;
    const char* dark;
    const char* deep;
};

namespace tone {
inline constexpr Tone pink{"#ffc6df", "#ff8cc0", "#e2619d", "#b84479"};
inline constexpr Tone green{"#c4f7c9", "#6fd98a", "#3fb267", "#2a8a4f"};
inline constexpr Tone blue{"#c8ebff", "#73bff5", "#4393d8", "#2f6fae"};
inline constexpr Tone yellow{"#fff4a8", "#ffd451", "#f2a52c", "#c97f1b"};
inline constexpr Tone grey{"#f2eef0", "#cbc3c8", "#a99fa6", "#867b83"};
inline constexpr Tone lilac{"#ecdcff", "#bd9cf2", "#9473d6", "#6f52ad"};
inline constexpr Tone red{"#ffb3c4", "#ff5f8a", "#e0376a", "#ab2450"};
inline constexpr Tone mint{"#d8fff3", "#8fe8cf", "#55c9a8", "#3a9c80"};
inline constexpr Tone cream{"#fffdf6", "#ffeef5", "#f5cfe0", "#d9a8bf"};
inline constexpr Tone peach{"#ffe5cc", "#ffbf8a", "#f0985a", "#c4703a"};
}  // namespace tone

// A picture being drawn: an SVG canvas whose size is its intended drawn size on the 1080 x 1920 screen.
class Pic {
public:
    Pic(double width, double height) : svg_(width, height), width_(width), height_(height) {}
    artgen::Svg& svg() { return svg_; }
    double width() const { return width_; }
    double height() const { return height_; }

    // A group with a transform, e.g. "translate(10 20) scale(2)"; close it with end().
    void begin(const std::string& transform) { svg_.add("<g transform='" + transform + "'>"); }
    void beginOpacity(double opacity) { svg_.add("<g opacity='" + artgen::fmt(opacity) + "'>"); }
    void end() { svg_.add("</g>"); }

    std::string vertical(double y0, double y1, const char* top, const char* bottom, double topOpacity = 1,
                         double bottomOpacity = 1) {
        return svg_.linearGradient(0, y0, 0, y1, {{0, top, topOpacity}, {1, bottom, bottomOpacity}});
    }
    std::string radial(double cx, double cy, double r, const char* inner, const char* outer, double innerOpacity = 1,
                       double outerOpacity = 1) {
        return svg_.radialGradient(cx, cy, r, {{0, inner, innerOpacity}, {1, outer, outerOpacity}});
    }

    void fill(const std::string& d, const std::string& paint, double opacity = 1) { svg_.path(d, paint, "none", 0, opacity); }
    void outlined(const std::string& d, const std::string& paint, double stroke, const char* line = kOutline) {
        svg_.path(d, paint, line, stroke);
    }
    // An open line with round ends.
    void line(const std::string& d, const std::string& colour, double width, double opacity = 1);
    // Paths with holes (even-odd rule), e.g. a ring or a gear.
    void fillEvenOdd(const std::string& d, const std::string& paint, double opacity = 1);
    void outlinedEvenOdd(const std::string& d, const std::string& paint, double stroke);

private:
    artgen::Svg svg_;
    double width_, height_;
};

// Path builders (absolute coordinates).
std::string roundRect(double x, double y, double w, double h, double r);
std::string circle(double cx, double cy, double r);
std::string ellipse(double cx, double cy, double rx, double ry);
// A star of n points; roundness 0..1 softens the tips with curves.
std::string star(double cx, double cy, double outer, double inner, int points, double roundness = 0,
                 double rotationDeg = -90);
std::string heart(double cx, double cy, double w, double h);
std::string pill(double x, double y, double w, double h);
std::string polygon(std::initializer_list<double> xy);
std::string sparkle4(double cx, double cy, double r);  // a four-point twinkle

// A closed shape with its highlight: what the candy look is drawn from.
struct Shape {
    std::string d;
    std::string gloss;  // highlight path, drawn over the face in translucent white
    double top, bottom; // vertical extent, for the face gradient
};
Shape roundRectShape(double x, double y, double w, double h, double r);
Shape circleShape(double cx, double cy, double r);
Shape starShape(double cx, double cy, double outer, double inner, double roundness);
Shape heartShape(double cx, double cy, double w, double h);

// The shared look: offset shadow, lip of the given depth, gradient face with outline, gloss.
void candy(Pic& pic, const Shape& s, const Tone& t, double depth, double stroke, bool shadow = true);
// A face without lip (flat plates, frames): shadow, gradient face, outline, optional gloss.
void plate(Pic& pic, const Shape& s, const char* top, const char* bottom, double stroke, bool gloss = true,
           double shadowOffset = 8);
// Outline thickness that reads well at a picture's size.
double strokeFor(double size);

}  // namespace uikit

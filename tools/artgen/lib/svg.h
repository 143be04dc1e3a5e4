#pragma once
// A small writer for the SVG subset the game's rasteriser draws: paths, basic shapes, solid colours,
// linear and radial gradients, opacity and strokes. No text, filters or CSS.
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

std::string fmt(double v);  // compact decimal, e.g. 12.5, no trailing zeros

struct Stop {
    double offset;
    std::string color;
    double opacity = 1.0;
};

class Svg {
public:
    Svg(double width, double height);

    // Raw element text, e.g. "<path d='...' fill='#fff'/>".
    void add(std::string element);
    // Defines a gradient and returns its url(#id) reference for fill="...".
    std::string linearGradient(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops);
    std::string radialGradient(double cx, double cy, double r, const std::vector<Stop>& stops);

    // Common shapes with fill, outline colour and outline width (0 = no outline).
    void path(const std::string& d, const std::string& fill, const std::string& stroke = "none",
              double strokeWidth = 0, double opacity = 1.0);
    void ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                 const std::string& stroke = "none", double strokeWidth = 0, double opacity = 1.0);
    void rect(double x, double y, double w, double h, double r, const std::string& fill,
              const std::string& stroke = "none", double strokeWidth = 0, double opacity = 1.0);

    std::string str() const;
    // Writes the file, creating folders; returns false on failure.
    bool save(const std::filesystem::path& file) const;

private:
    double width_, height_;
    std::vector<std::string> defs_;
    std::vector<std::string> body_;
    int nextId_ = 0;
};

}  // namespace artgen

/*
 * Collects SVG elements as text and joins them into one document when str or save is called. The
 * shape methods format their numbers with fmt, take their styling from paint and end in add, so
 * body_ holds the elements in painting order, later ones on top. Gradients go to defs_ instead and
 * hand back a reference, which the caller passes as a fill to a shape on the same Svg.
 */
#include "tools/artgen/lib/svg.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace artgen {

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // Zeros are stripped before the point, so 12.50 becomes 12.5, while 100.00 stops at the point
    // and becomes 100 rather than 1.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // Tiny negatives such as -0.001 round to -0.00 and are reduced to -0 by now.
    if (s == "-0") s = "0";
    return s;
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

void Svg::add(std::string element) { body_.push_back(std::move(element)); }

static std::string stopsText(const std::vector<Stop>& stops) {
    std::string out;
    for (const auto& s : stops) {
        out += "<stop offset='" + fmt(s.offset) + "' stop-color='" + s.color + "'";
        if (s.opacity < 1.0) out += " stop-opacity='" + fmt(s.opacity) + "'";
        out += "/>";
    }
    return out;
}

std::string Svg::linearGradient(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops) {
    // Both gradient kinds draw from one counter, so ids g0, g1 and so on stay unique within this
    // Svg, though not across several.
    std::string id = "g" + std::to_string(nextId_++);
    // userSpaceOnUse makes the end points canvas coordinates, not fractions of the filled shape,
    // so they must be chosen to match where the shape lies.
    defs_.push_back("<linearGradient id='" + id + "' gradientUnits='userSpaceOnUse' x1='" + fmt(x1) + "' y1='" +
                    fmt(y1) + "' x2='" + fmt(x2) + "' y2='" + fmt(y2) + "'>" + stopsText(stops) + "</linearGradient>");
    return "url(#" + id + ")";
}

std::string Svg::radialGradient(double cx, double cy, double r, const std::vector<Stop>& stops) {
    std::string id = "g" + std::to_string(nextId_++);
    defs_.push_back("<radialGradient id='" + id + "' gradientUnits='userSpaceOnUse' cx='" + fmt(cx) + "' cy='" +
                    fmt(cy) + "' r='" + fmt(r) + "'>" + stopsText(stops) + "</radialGradient>");
    return "url(#" + id + ")";
}

static std::string paint(const std::string& fill, const std::string& stroke, double strokeWidth, double opacity) {
    std::string s = " fill='" + fill + "'";
    // An outline needs both a positive width and a colour other than none; otherwise the stroke
    // attributes are left out.
    if (strokeWidth > 0 && stroke != "none")
        s += " stroke='" + stroke + "' stroke-width='" + fmt(strokeWidth) +
             "' stroke-linejoin='round' stroke-linecap='round'";
    if (opacity < 1.0) s += " opacity='" + fmt(opacity) + "'";
    return s;
}

void Svg::path(const std::string& d, const std::string& fill, const std::string& stroke, double strokeWidth,
               double opacity) {
    add("<path d='" + d + "'" + paint(fill, stroke, strokeWidth, opacity) + "/>");
}

void Svg::ellipse(double cx, double cy, double rx, double ry, const std::string& fill, const std::string& stroke,
                  double strokeWidth, double opacity) {
    add("<ellipse cx='" + fmt(cx) + "' cy='" + fmt(cy) + "' rx='" + fmt(rx) + "' ry='" + fmt(ry) + "'" +
        paint(fill, stroke, strokeWidth, opacity) + "/>");
}

void Svg::rect(double x, double y, double w, double h, double r, const std::string& fill, const std::string& stroke,
               double strokeWidth, double opacity) {
    add("<rect x='" + fmt(x) + "' y='" + fmt(y) + "' width='" + fmt(w) + "' height='" + fmt(h) + "' rx='" + fmt(r) +
        "'" + paint(fill, stroke, strokeWidth, opacity) + "/>");
}

std::string Svg::str() const {
    std::ostringstream out;
    out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << fmt(width_) << "' height='" << fmt(height_)
        << "' viewBox='0 0 " << fmt(width_) << ' ' << fmt(height_) << "'>";
    if (!defs_.empty()) {
        out << "<defs>";
        for (const auto& d : defs_) out << d;
        out << "</defs>";
    }
    for (const auto& b : body_) out << b;
    out << "</svg>\n";
    return out.str();
}

bool Svg::save(const std::filesystem::path& file) const {
    std::error_code ec;
    // The error code overload keeps this from throwing. If the folder could not be made, the open
    // below fails, writing to the failed stream does nothing, and the result is false.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out << str();
    return static_cast<bool>(out);
}

}  // namespace artgen

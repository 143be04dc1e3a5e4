/*
 * Writes the shower scene's pictures by passing one output folder to four drawing functions, and
 * builds circles as path data.
 */
#include "tools/artgen/bath/bath.h"

#include "tools/artgen/lib/svg.h"

namespace artgen::bath {

// Starts at the leftmost point and returns to it in two half turns, because an SVG arc that ends
// where it starts draws nothing.
std::string circlePath(double cx, double cy, double r) {
    return "M" + fmt(cx - r) + " " + fmt(cy) + "A" + fmt(r) + " " + fmt(r) + " 0 1 0 " + fmt(cx + r) + " " + fmt(cy) +
           "A" + fmt(r) + " " + fmt(r) + " 0 1 0 " + fmt(cx - r) + " " + fmt(cy) + "Z";
}

}  // namespace artgen::bath

namespace artgen {
void generateBath(const std::filesystem::path& resources) {
    const auto dir = resources / "scene" / "shower";
    bath::background(dir);
    bath::tools(dir);
    bath::foam(dir);
    bath::stickers(dir);
}
}  // namespace artgen

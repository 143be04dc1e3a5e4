#pragma once
// The perfume game's pictures, written below RESOURCES/games/duhi/: ten ingredients, five bottle
// designs and their shelf, the belt, the press zone, the cauldron, the cloud, the flask, the press
// button, pop-ups, praise emblems and the lab behind it all.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/lib/svg.h"

namespace artgen::duhi {

// A gradient from the colour lightened at the lit top left to the colour darkened at the far side.
std::string shade(Svg& s, const std::string& colour, double x1, double y1, double x2, double y2,
                  double light = 0.35, double dark = 0.15);
std::string circle(double cx, double cy, double r);
// A heart centred at (cx, cy), about 2 * size wide.
std::string heartPath(double cx, double cy, double size);
// A leaf from (x1, y1) to (x2, y2), `width` at its widest.
std::string leafPath(double x1, double y1, double x2, double y2, double width);
// A happy little face: eyes, smile and cheeks, centred at (cx, cy), `size` about the eye distance.
void happyFace(Svg& s, double cx, double cy, double size);
// A four-point twinkle.
void twinkle(Svg& s, double cx, double cy, double r, const std::string& colour = "#ffffff", double opacity = 0.95);

void ingredients(const std::filesystem::path& dir);
void bottles(const std::filesystem::path& dir);
void popups(const std::filesystem::path& dir);
void lab(const std::filesystem::path& dir);
void background(const std::filesystem::path& dir);

}  // namespace artgen::duhi

namespace artgen {
void generateDuhi(const std::filesystem::path& resources);
}

#pragma once
// The ring game's pictures: ring segments, balls, key and slot, lock, bubble, present, pop-ups and the
// background, written below RESOURCES/games/rings/.
#include <filesystem>
#include <string>
#include <vector>

namespace artgen::rings {

struct P {
    double x, y;
};
// Closed path data through the points.
std::string closedPath(const std::vector<P>& pts);
// Points of a circle arc (degrees, anticlockwise on screen with y down flipped: world angles).
std::vector<P> arcPoints(double cx, double cy, double r, double fromDeg, double toDeg, double stepDeg = 2);

void segments(const std::filesystem::path& dir);
void props(const std::filesystem::path& dir);
void background(const std::filesystem::path& dir);
void symbols(const std::filesystem::path& dir);

}  // namespace artgen::rings

namespace artgen {
void generateRings(const std::filesystem::path& resources);
}

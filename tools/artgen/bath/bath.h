#pragma once
// The shower scene's pictures, written below RESOURCES/scene/shower/: the bathroom, the washcloth, the
// towel, the shower head and its hose, foam bubbles, water drops, the step cloud and the praise stickers.
#include <filesystem>
#include <string>

namespace artgen::bath {

// Path data of a circle (two arcs), for shapes that need a path rather than an ellipse element.
std::string circlePath(double cx, double cy, double r);

void background(const std::filesystem::path& dir);
void tools(const std::filesystem::path& dir);
void foam(const std::filesystem::path& dir);
void stickers(const std::filesystem::path& dir);

}  // namespace artgen::bath

namespace artgen {
void generateBath(const std::filesystem::path& resources);
}

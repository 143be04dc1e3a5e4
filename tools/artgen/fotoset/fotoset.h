#pragma once
// The photo shoot's pictures: the studio, the thrown camera and bomb, the flash, the pop-ups and the
// praise words, the lives, the studio lights' glow and the crown, written below
// RESOURCES/games/fotoset/.
#include <filesystem>
#include <string>
#include <vector>

namespace artgen::fotoset {

std::string circle(double cx, double cy, double r);

void background(const std::filesystem::path& dir);
void props(const std::filesystem::path& dir);
void words(const std::filesystem::path& dir);

}  // namespace artgen::fotoset

namespace artgen {
void generateFotoset(const std::filesystem::path& resources);
}

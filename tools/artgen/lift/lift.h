#pragma once
// The lift game's pictures, written below RESOURCES/games/lift/: the shaft (a floor's back wall, the
// wall block, the lobby, the finish tape, the background), the car, the landing frame and its doors,
// the crash puff, and the game's interface (progress bar, marker, counter plate, lane arrows).
#include <filesystem>

namespace artgen::lift {
void shaft(const std::filesystem::path& dir);
void cabin(const std::filesystem::path& dir);
void interface(const std::filesystem::path& dir);
}  // namespace artgen::lift

namespace artgen {
void generateLift(const std::filesystem::path& resources);
}

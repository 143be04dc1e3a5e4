#pragma once
// The parachute game's pictures, written below RESOURCES/games/parashut/: the sky and its clouds, the
// parachute, the falling crate, the burst where a crate hits, and the meadow she lands on. The candy
// bars of the course are the wardrobe generator's _BlockParashut pictures.
#include <filesystem>

namespace artgen::parashut {

void sky(const std::filesystem::path& dir);
void clouds(const std::filesystem::path& dir);
void parachute(const std::filesystem::path& dir);
void crate(const std::filesystem::path& dir);
void burst(const std::filesystem::path& dir);
void meadow(const std::filesystem::path& dir);

}  // namespace artgen::parashut

namespace artgen {
void generateParashut(const std::filesystem::path& resources);
}

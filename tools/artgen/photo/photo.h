#pragma once
// The photo scene's studio backdrop, written as RESOURCES/scene/photo/backdrop.svg.
#include <filesystem>

namespace artgen {
void generatePhoto(const std::filesystem::path& resources);
}

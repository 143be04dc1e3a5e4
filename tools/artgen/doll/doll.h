#pragma once
#include <filesystem>

namespace artgen {
// Bodies, eyes, lips, hair, the dirty look and their tile pictures.
void generateDoll(const std::filesystem::path& resources);
}

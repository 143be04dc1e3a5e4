#pragma once
#include <filesystem>

namespace artgen {
// Every garment of the wardrobe, its variants, the pets, the tile pictures and the obstacle pictures.
void generateGarments(const std::filesystem::path& resources);
}

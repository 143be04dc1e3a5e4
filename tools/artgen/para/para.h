#pragma once
// The pairs game's pictures, written below RESOURCES/games/para/: the card back, the ten card faces
// (cute things to wear and carry), the board, the counter plates, the clock, the plane and the
// background.
#include <filesystem>
#include <string>

#include "tools/artgen/lib/svg.h"

namespace artgen::para {

// Cards are 300 x 400 (drawn 147 x 196 on the board).
inline constexpr double kCardW = 300, kCardH = 400;

// A soft gradient fill from the lit top left to the far side, as the art guide shades.
std::string shade(Svg& s, const std::string& colour, double x1, double y1, double x2, double y2);
// A heart centred at (cx, cy), about 2.2 * size wide.
std::string heartPath(double cx, double cy, double size);

void cards(const std::filesystem::path& dir);
// Draws face picture n (1..10) centred on the card.
void drawItem(Svg& s, int n);
// The light colour behind face n's picture.
std::string itemTint(int n);
void scenery(const std::filesystem::path& dir);

}  // namespace artgen::para

namespace artgen {
void generatePara(const std::filesystem::path& resources);
}

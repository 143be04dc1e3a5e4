#pragma once
// Shapes for players who cannot tell the ring colours apart: with the "Symbols" setting on, every
// segment and the ball carry the shape of their colour, so a ring can be played by shape alone.
#include <array>
#include <string>

namespace eng {
class GameObject;
class Store;
}  // namespace eng

namespace pirouelle::rings {

// By colour index, as the colours.
inline constexpr std::array<const char*, 9> symbolName{"circle", "square", "triangle", "star", "heart",
                                                       "diamond", "cross",  "moon",     "drop"};

// The stored switch; anything but "on" is off.
bool symbolsOn(const eng::Store& store);
std::string symbolSprite(int colour);
// The holder's "symbol" child shows the colour's shape while `on`, and stays hidden otherwise.
void showSymbol(eng::GameObject* holder, int colour, bool on);

}  // namespace pirouelle::rings

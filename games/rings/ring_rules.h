#pragma once
// The ring game's rules that need no scene: colours, how a ring is coloured, how its speed changes,
// the keys a level asks for and which ring comes next.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace pirouelle::rings {

inline constexpr int kColours = 9;
// By colour index; the segment's tag is its colour's name.
inline const std::array<std::string, kColours> nameColor{"red",      "orange", "yellow",   "green", "seacolor",
                                                         "darkblue", "purple", "darkpink", "pink"};
inline constexpr std::array<eng::Color, kColours> color{{
    {225 / 255.f, 52 / 255.f, 52 / 255.f, 1},
    {255 / 255.f, 132 / 255.f, 0, 1},
    {255 / 255.f, 246 / 255.f, 0, 1},
    {13 / 255.f, 188 / 255.f, 0, 1},
    {63 / 255.f, 255 / 255.f, 239 / 255.f, 1},
    {10 / 255.f, 102 / 255.f, 255 / 255.f, 1},
    {109 / 255.f, 0, 150 / 255.f, 1},
    {255 / 255.f, 0, 225 / 255.f, 1},
    {255 / 255.f, 165 / 255.f, 193 / 255.f, 1},
}};

// Keys that open the lock at levels 1..5.
inline constexpr std::array<int, 5> countLevel{4, 5, 5, 6, 7};

// A draw in the half-open range [a, b).

// One colour per segment, all different: each segment takes a colour drawn from those still unused.
std::vector<int> colourSegments(std::mt19937& r, int segments);

// One hold of the ring: degrees per frame (negative turns clockwise) and how long it lasts.
struct SpeedHold {
    float speed = 0;
    float seconds = 0;
};
SpeedHold drawSpeed(std::mt19937& r, int level);

// Which template the next ring is: -1 for the final ring, else an index into the ring templates.
// a is the caller's draw in [3, 8) (drawn for every ring, used only for the middle rings).
int nextRingTemplate(int countKey, int keysNeeded, int a);

}  // namespace pirouelle::rings

#pragma once
// The one way the game draws a whole number: evenly from `from` up to but not including `to`, so a
// draw over a list's size is a valid index. Every seeded rule uses it, which keeps seeded runs alike.
#include <random>

namespace eng {

inline int draw(std::mt19937& r, int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(r); }

}  // namespace eng

#pragma once
// The photo shoot's rules that need no scene: where a target is thrown from and how hard, how long the
// throwers wait between throws, which praise word a photo earns.
#include <random>
#include <string>

namespace pirouelle::fotoset {

// A draw in the half-open range [a, b).

// One throw: start x, sideways and upward impulse.
struct Throw {
    float x = 0;
    float impulseX = 0;
    float impulseY = 0;
};

// Start x from -2.4 to 2.3 in steps of 0.1.
float throwX(std::mt19937& r);
// Near a side edge the push is toward the middle; near the middle either way.
float throwImpulseX(std::mt19937& r, float x);
// 11, 12 or 13.
float throwImpulseY(std::mt19937& r);
Throw drawThrow(std::mt19937& r);

// The half-open range (tenths of a second) of the wait after a throw, by the photos taken so far.
struct WaitRange {
    int lo, hi;
};
WaitRange photoWaitRange(int count);
WaitRange bombWaitRange(int count);
double photoWait(std::mt19937& r, int count);
double bombWait(std::mt19937& r, int count);

// Photos taken before this one that earn a praise word instead of "+1": the 1st, 6th, 11th ...
inline bool earnsPraise(int countBefore) { return countBefore % 5 == 0; }

// Where a word `halfWidth` wide at its largest appears for a tap at x: as near it as keeps the word
// whole on the screen (half-width 2.8125 world units).
inline constexpr float kScreenHalfWidth = 2.8125f;
float wordX(float x, float halfWidth);
// The bomb thrower starts as the 7th photo is taken.
inline constexpr int kBombsAfter = 6;

enum class Praise { Perfect, Great, Cool };
// The praise word of a draw in [1, 6): 1 and 4 perfect, 2 and 5 great, 3 cool.
Praise praiseOf(int d);
Praise drawPraise(std::mt19937& r);

}  // namespace pirouelle::fotoset

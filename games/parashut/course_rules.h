#pragma once
// The parachute course's rules, apart from the scene: which obstacle a draw gives, the obstacle's colour,
// how spacing and speed tighten with the rows built, and where a row's pickups may lie. Positions of
// pickups are in hundredths of a world unit, as they are drawn.
#include <array>
#include <optional>
#include <random>
#include <string>

namespace pirouelle::parashut {

inline constexpr std::array<int, 5> kNumStage{15, 18, 22, 25, 30};  // obstacle rows at levels 1..5
inline constexpr int kKinds = 5;
inline constexpr int kColours = 6;
inline constexpr int kCycleRestart = 17;
inline constexpr float kStartSpeed = 2.3f;  // the course's speed until the first step  // the pickup cycle starts again from here

// A pseudo-random integer in the half-open range [from, to).

// The obstacle kind 0..4 of a draw a in [1, 101).
int obstacleKind(int a);
// The colour 1..6 of a draw a in [1, 121), and its picture.
int colourNumber(int a);
std::string blockSprite(int n);

// What changes before a row is built with `count` rows built so far at `level`.
struct Step {
    std::optional<float> delta, speed;
};
Step courseStep(int level, int count);
// The fastest the course rises at `level` in a run.
float fastestSpeed(int level);

// A pickup's sideways range [from, to) in hundredths.
struct Span {
    int from, to;
};
// Beside the obstacle (local height 0); none for kinds 3 and 4. x0 is the obstacle's local x in
// hundredths (kinds 0 and 2 are shifted sideways).
std::optional<Span> besideSpan(int kind, int x0);
// A third of the way down to the next row, and two thirds of the way.
Span thirdSpan(int kind);
inline constexpr Span kTwoThirdsSpan{-150, 150};
// The sideways shift of kinds 0 and 2 (others keep their place).
std::optional<Span> shiftSpan(int kind);

// A pickup kind draw in [1, 35): a crystal on 16 only.
inline constexpr int kCrystalDraw = 16;
inline bool isCrystal(int a) { return a == kCrystalDraw; }

// Whether the row whose cycle position has just become `countStage` may carry pickups at all.
inline bool cycleAllowsPickups(int countStage, int rows) { return countStage < rows - 2; }
// A draw in [1, 8) that gives a row its pickups (five chances in seven).
inline bool rowGetsPickups(int a) { return a >= 2 && a <= 6; }

}  // namespace pirouelle::parashut

/*
 * Pure lookups from a draw, a level with a row count, or an obstacle kind; no state is kept, so
 * the caller holds the current spacing and speed and applies each step itself.
 */
#include "games/parashut/course_rules.h"

#include <algorithm>

namespace pirouelle::parashut {

// Over draws 1 to 100 the kinds get 21, 20, 20, 20 and 19 chances.
int obstacleKind(int a) {
    if (a <= 21) return 0;
    if (a <= 41) return 1;
    if (a <= 61) return 2;
    if (a <= 81) return 3;
    return 4;
}

int colourNumber(int a) {
    if (a <= 21) return 1;
    if (a <= 41) return 2;
    if (a <= 61) return 3;
    if (a <= 81) return 4;
    if (a <= 101) return 5;
    return 6;
}

std::string blockSprite(int n) { return "_BlockParashut/" + std::to_string(n) + "b"; }

// Counts match exactly, so a caller that skips one misses its step. An empty field means the value
// in force stays.
Step courseStep(int level, int count) {
    auto both = [](float d, float s) { return Step{d, s}; };
    switch (level) {
    case 2:
        if (count == 5) return both(3.3f, 2.5f);
        break;
    case 3:
        if (count == 4) return both(3.3f, 2.5f);
        if (count == 8) return both(3.1f, 2.6f);
        break;
    case 4:
        if (count == 5) return both(3.3f, 2.5f);
        if (count == 10) return both(3.1f, 2.6f);
        if (count == 15) return both(3.0f, 2.8f);
        break;
    case 5:
        if (count == 5) return both(3.3f, 2.5f);
        if (count == 10) return both(3.1f, 2.6f);
        if (count == 15) return Step{3.0f, std::nullopt};
        if (count == 20) return Step{std::nullopt, 2.8f};
        break;
    default:
        break;
    }
    return {};
}

float fastestSpeed(int level) {
    float fastest = kStartSpeed;
    // Running to the largest row count of all levels reaches each count that courseStep tests.
    for (int count = 0; count <= kNumStage.back(); ++count)
        if (auto s = courseStep(level, count).speed) fastest = std::max(fastest, *s);
    return fastest;
}

std::optional<Span> besideSpan(int kind, int x0) {
    // The obstacle's half-width plus a pickup's room, on whichever side still fits in the column.
    auto beside = [x0](int m) -> Span {
        // With m = 90, x0 = 0 gives {-170, -90}, while x0 = -100 leaves no room on the left and
        // gives {-10, 170}.
        if (x0 - m > -170) return {-170, x0 - m};
        return {x0 + m, 170};
    };
    switch (kind) {
    case 0: return beside(90);
    case 2: return beside(150);
    case 1: return Span{-60, 60};
    default: return std::nullopt;
    }
}

Span thirdSpan(int kind) { return kind <= 2 ? Span{-125, 125} : Span{-170, 170}; }

std::optional<Span> shiftSpan(int kind) {
    if (kind == 0) return Span{-170, 170};
    if (kind == 2) return Span{-110, 110};
    return std::nullopt;
}

}  // namespace pirouelle::parashut

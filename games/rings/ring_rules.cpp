/*
 * Makes the ring game's random draws from the caller's generator and picks the next ring from the
 * key count alone. Nothing is kept between calls except the generator's state.
 */
#include "games/rings/ring_rules.h"

#include "core/progress/progress_tables.h"
#include "platform/core/random.h"

namespace pirouelle::rings {

std::vector<int> colourSegments(std::mt19937& r, int segments) {
    std::vector<int> remaining;
    for (int c = 0; c < kColours; ++c) remaining.push_back(c);
    std::vector<int> chosen;
    for (int i = 0; i < segments && !remaining.empty(); ++i) {
        // The draw leaves out its upper end, so 1..size less 1 is a valid index.
        int at = eng::draw(r, 1, int(remaining.size()) + 1) - 1;
        chosen.push_back(remaining[size_t(at)]);
        remaining.erase(remaining.begin() + at);
    }
    return chosen;
}

namespace {
struct SpeedRow {
    bool reverses;
    int negLo, negHi, posLo, posHi;  // speed draws, degrees per frame x 10
    int holdLo, holdHi;              // hold draws, seconds x 10
};
constexpr std::array<SpeedRow, 5> kSpeedRows{{
    {false, -25, -18, 0, 0, 30, 60},
    {false, -25, -20, 0, 0, 30, 50},
    {true, -28, -18, 18, 28, 35, 60},
    {true, -28, -20, 20, 28, 30, 60},
    {true, -30, -20, 20, 30, 40, 60},
}};
}  // namespace

SpeedHold drawSpeed(std::mt19937& r, int level) {
    const SpeedRow& row = kSpeedRows[ProgressTables::levelIndex(level)];
    // Draws 1..4, so a reversing level turns anticlockwise half the time; the other levels skip
    // this draw.
    bool positive = row.reverses && eng::draw(r, 1, 5) >= 3;
    int speed = positive ? eng::draw(r, row.posLo, row.posHi) : eng::draw(r, row.negLo, row.negHi);
    int hold = eng::draw(r, row.holdLo, row.holdHi);
    return {float(speed) / 10.0f, float(hold) / 10.0f};
}

int nextRingTemplate(int countKey, int keysNeeded, int a) {
    // With 4 keys needed, counts 0, 1, 2, 3 give templates 1, 0, a - 1 (2..6) and -1.
    if (countKey == 1) return 0;
    if (countKey == 0) return 1;
    if (countKey + 1 == keysNeeded) return -1;
    return a - 1;
}

}  // namespace pirouelle::rings

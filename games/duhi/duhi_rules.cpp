/*
 * Turns random draws into the perfume game's decisions without touching the scene. The generator
 * is passed in and advanced by the draw functions, so the order of calls affects later results.
 */
#include "games/duhi/duhi_rules.h"

#include "core/progress/progress_tables.h"
#include "platform/core/random.h"

namespace pirouelle::duhi {

int drawOtherThan(std::mt19937& r, int current) {
    // Draws 1 to 10, shifted to 0 to 9.
    int i = eng::draw(r, 1, kIngredients + 1) - 1;
    while (i == current) i = eng::draw(r, 1, kIngredients + 1) - 1;
    return i;
}

// Draws 3 to 6, shifted to 2 to 5.
int drawCountRand(std::mt19937& r) { return eng::draw(r, 3, 7) - 1; }

namespace {
struct SpeedRow {
    int speedLo, speedHi, waitLo, waitHi;  // draws in tenths, cut to whole units
};

SpeedRow speedRow(int level, int currentPerfume) {
    if (level == 3) return currentPerfume == 1 ? SpeedRow{22, 38, 25, 40} : SpeedRow{25, 45, 20, 40};
    switch (currentPerfume) {
        case 1: return {22, 38, 20, 45};
        case 2: return {25, 40, 20, 40};
        case 3: return {28, 45, 15, 25};
        default: return {25, 52, 10, 20};
    }
}
}  // namespace

SpeedHold drawBeltSpeed(std::mt19937& r, int level, int currentPerfume) {
    const SpeedRow row = speedRow(level, currentPerfume);
    // Integer division drops the tenths: 28 to 44 gives speed 2, 3 or 4.
    const int speed = eng::draw(r, row.speedLo, row.speedHi) / 10;
    const int wait = eng::draw(r, row.waitLo, row.waitHi) / 10;
    return {float(speed), float(wait)};
}

int bottlePlace(int currentPerfume, bool lastOfRun) {
    // The spare places are split evenly, (5 - 3) / 2 = 1, so a count of 2 gives place 2, or 3 when
    // last.
    const int centred = currentPerfume + (kBottlePlaces - kPerfumes) / 2;
    return lastOfRun ? centred : centred - 1;
}

PerfumeReward drawPerfumeReward(std::mt19937& r, int level) {
    if (eng::draw(r, 1, 10) == 9) return {0, 1};
    return {coinRewLevel[ProgressTables::levelIndex(level)], 0};
}

}  // namespace pirouelle::duhi

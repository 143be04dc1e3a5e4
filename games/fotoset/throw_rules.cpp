/*
 * Turns random draws into throws, waits and praise words. It keeps no state besides the caller's
 * generator, and draws whole numbers that are then scaled to tenths or hundredths. The waits
 * depend on the photo count passed in.
 */
#include "games/fotoset/throw_rules.h"

#include <algorithm>

#include "platform/core/random.h"

namespace pirouelle::fotoset {

float throwX(std::mt19937& r) { return float(eng::draw(r, -24, 24)) / 10.0f; }

float throwImpulseX(std::mt19937& r, float x) {
    // x comes in tenths; compare it as such, so 0.0 is met exactly.
    const int tenths = int(x * 10.0f + (x < 0 ? -0.5f : 0.5f));
    if (tenths == 0) return float(eng::draw(r, -11, 11)) / 10.0f;
    // How far toward the middle the push leans grows with the distance from the edge.
    constexpr double kLean = 0.07727273;
    // At x = -2.4, a is about -0.15 and the push runs from 0.75 to 2.14, always inward; at x =
    // -0.1 it runs from -1.02 to 0.36. The right side mirrors this.
    if (tenths < 0) {
        const double a = (double(tenths) / 10.0 + 2.2) * 10.0 * kLean;
        return float(eng::draw(r, int((0.6 - a) * 100), int((2 - a) * 100))) / 100.0f;
    }
    const double a = (2.2 - double(tenths) / 10.0) * 10.0 * kLean;
    return float(eng::draw(r, int((a - 2) * 100), int((a - 0.6) * 100))) / 100.0f;
}

// The integer division comes before the cast: 110 to 134 gives 11, 12 or 13, with 13 half as
// likely as the others.
float throwImpulseY(std::mt19937& r) { return float(eng::draw(r, 110, 135) / 10); }

Throw drawThrow(std::mt19937& r) {
    Throw t;
    t.x = throwX(r);
    t.impulseX = throwImpulseX(r, t.x);
    t.impulseY = throwImpulseY(r);
    return t;
}

WaitRange photoWaitRange(int count) {
    if (count <= 8) return {12, 25};
    if (count <= 14) return {10, 30};
    if (count <= 21) return {10, 25};
    if (count <= 30) return {5, 16};
    return {12, 25};
}

WaitRange bombWaitRange(int count) {
    if (count <= 10) return {5, 20};
    if (count <= 21) return {8, 25};
    if (count <= 30) return {4, 15};
    return {20, 40};
}

double photoWait(std::mt19937& r, int count) {
    const WaitRange w = photoWaitRange(count);
    return double(eng::draw(r, w.lo, w.hi)) / 10.0;
}

double bombWait(std::mt19937& r, int count) {
    const WaitRange w = bombWaitRange(count);
    return double(eng::draw(r, w.lo, w.hi)) / 10.0;
}

Praise praiseOf(int d) {
    switch (d) {
        case 1:
        case 4: return Praise::Perfect;
        case 2:
        case 5: return Praise::Great;
        default: return Praise::Cool;
    }
}

// Draws 1 to 5, so perfect and great come up twice as often as cool.
Praise drawPraise(std::mt19937& r) { return praiseOf(eng::draw(r, 1, 6)); }

float wordX(float x, float halfWidth) {
    // A word 2.9 wide at scale 1.12 has half-width 1.624, which leaves a limit of about 1.14. The
    // floor of 0 keeps the clamp's bounds in order and centres a word too wide for the screen.
    const float limit = std::max(0.0f, kScreenHalfWidth - halfWidth - 0.05f);
    return std::clamp(x, -limit, limit);
}

}  // namespace pirouelle::fotoset

#pragma once
// The shapes of the rings: arcs of one band around the ring's centre. The game builds its segments and
// colliders from these, and the art generator draws the segment pictures from the same numbers.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pirouelle::rings {

// World units.
inline constexpr float kOuterRadius = 1.75f;
inline constexpr float kInnerRadius = 1.33f;
// Segment pictures are drawn at this many picture units per world unit.
inline constexpr float kPictureScale = 110.0f;

// A segment: from `start` degrees, `width` degrees anticlockwise (0 is to the right of the centre).
struct Arc {
    int start = 0;
    int width = 0;
};

struct RingShape {
    std::vector<Arc> arcs;  // at most nine: every segment gets a colour of its own
};

// Even arcs around the whole ring, or with a gap after each.
inline RingShape evenRing(int count, int width) {
    RingShape s;
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) s.arcs.push_back({i * step, width});
    return s;
}

// The rings of a run in template order (the first ring of a run is number 1, the second number 0),
// then the last ring.
inline std::vector<RingShape> ringShapes() {
    return {
        evenRing(4, 90),                                                      // 0: four quarters
        evenRing(3, 120),                                                     // 1: three thirds, the opener
        evenRing(5, 72),                                                      // 2: five
        evenRing(6, 60),                                                      // 3: six
        evenRing(4, 60),                                                      // 4: four with gaps
        RingShape{{{0, 40}, {40, 80}, {120, 40}, {160, 80}, {240, 40}, {280, 80}}},  // 5: short and long
        evenRing(5, 45),                                                      // 6: five with gaps
    };
}
inline RingShape finalRingShape() { return evenRing(9, 40); }

// The box around a segment from 0 to `width` degrees, in its own space, with a margin for the outline:
// its picture covers just this box (rotated pictures cost by their area).
struct ArcBox {
    float minX, minY, maxX, maxY;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    float centreX() const { return (minX + maxX) / 2; }
    float centreY() const { return (minY + maxY) / 2; }
};
inline ArcBox arcBox(int width) {
    constexpr float kMargin = 0.05f;
    ArcBox b{1e9f, 1e9f, -1e9f, -1e9f};
    auto add = [&b](float r, float deg) {
        const float a = deg * 3.14159265358979f / 180.0f, x = r * std::cos(a), y = r * std::sin(a);
        b = {std::min(b.minX, x), std::min(b.minY, y), std::max(b.maxX, x), std::max(b.maxY, y)};
    };
    for (float r : {kInnerRadius, kOuterRadius}) {
        add(r, 0);
        add(r, float(width));
        for (int axis = 90; axis < width; axis += 90) add(r, float(axis));
    }
    return {b.minX - kMargin, b.minY - kMargin, b.maxX + kMargin, b.maxY + kMargin};
}

// Every arc width some ring uses: one segment picture each.
inline constexpr std::array<int, 7> kArcWidths{40, 45, 60, 72, 80, 90, 120};

}  // namespace pirouelle::rings

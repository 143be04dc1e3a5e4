// The shaft at 100 units per world unit: a floor's back wall with the building's sides, the wall
// block that closes a lane, the lobby under the ground floor, the finish tape and the background.
#include <random>
#include <string>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/lift/lift.h"

namespace artgen::lift {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {
constexpr double kRowW = 572, kRowH = 128.5;  // 5.72 x 1.285 world units
constexpr double kShaftL = 94, kShaftR = 478;  // the three lanes, 3.84 units wide

// One floor: the shaft's lilac back wall with its guide rails and a floor beam, and on each side the
// building's pink wall with a round window.
void floorRow(const std::filesystem::path& file) {
    Svg s(kRowW, kRowH);
    const std::string side = s.linearGradient(0, 0, 0, kRowH, {{0, "#ffd9e8"}, {1, "#f7c3da"}});
    s.rect(0, 0, kRowW, kRowH, 0, side);
    for (double x : {14.0, 46.0, 526.0, 558.0}) s.rect(x - 5, 0, 10, kRowH, 0, "#ffffff", "none", 0, 0.35);
    for (double cx : {47.0, 525.0}) {
        s.ellipse(cx, 60, 24, 24, s.radialGradient(cx - 8, 52, 30, {{0, "#ffffff"}, {1, pal::sky}}), pal::outline, 3);
        s.path("M" + fmt(cx - 24) + " 60 L" + fmt(cx + 24) + " 60 M" + fmt(cx) + " 36 L" + fmt(cx) + " 84", "none",
               pal::outline, 2, 0.55);
        s.ellipse(cx - 9, 50, 6, 4, pal::shine, "none", 0, 0.7);
    }
    s.rect(0, kRowH - 12, kRowW, 12, 0, "#f2a9c8");
    s.path("M0 " + fmt(kRowH - 12) + " L" + fmt(kRowW) + " " + fmt(kRowH - 12), "none", pal::outline, 2, 0.35);

    const std::string back =
        s.linearGradient(kShaftL, 0, kShaftR, 0, {{0, "#d9c9f7"}, {0.5, "#efe6ff"}, {1, "#d6c4f5"}});
    s.rect(kShaftL, 0, kShaftR - kShaftL, kRowH, 0, back);
    // Faint panel seams and the guide rails between the lanes.
    for (double x : {kShaftL + 128, kShaftL + 256}) {
        s.rect(x - 3, 0, 6, kRowH, 0, lighter(pal::lavender, 0.5), "none", 0, 0.9);
        s.path("M" + fmt(x - 3) + " 0 L" + fmt(x - 3) + " " + fmt(kRowH), "none", pal::violet, 1.2, 0.3);
    }
    for (double x : {kShaftL + 64, kShaftL + 192, kShaftL + 320})
        for (double y : {34.0, 94.0}) s.ellipse(x, y, 2.2, 2.2, pal::violet, "none", 0, 0.25);
    // The floor beam at the bottom of each floor.
    s.rect(kShaftL, kRowH - 10, kShaftR - kShaftL, 10, 0,
           s.linearGradient(0, kRowH - 10, 0, kRowH, {{0, lighter(pal::violet, 0.45)}, {1, pal::violet}}));
    s.path("M" + fmt(kShaftL) + " " + fmt(kRowH - 10) + " L" + fmt(kShaftR) + " " + fmt(kRowH - 10), "none",
           pal::outline, 1.6, 0.4);
    for (double x : {kShaftL, kShaftR}) s.rect(x - 4, 0, 8, kRowH, 0, pal::outline, "none", 0, 0.55);
    s.save(file);
}

// A pastel brick block the size of one cell.
void wall(const std::filesystem::path& file) {
    Svg s(128.5, 128.5);
    const std::string g = s.linearGradient(0, 0, 128, 128, {{0, lighter(pal::coral, 0.35)}, {1, darker(pal::rose, 0.1)}});
    s.rect(4, 4, 120.5, 120.5, 14, g, pal::outline, pal::contour);
    const std::string mortar = lighter(pal::peach, 0.5);
    for (double y : {35.0, 65.0, 95.0}) s.path("M8 " + fmt(y) + " L120 " + fmt(y), "none", mortar, 3, 0.8);
    const double joints[4][2] = {{64, 5}, {36, 35}, {92, 35}, {64, 65}};
    for (auto& j : joints) s.path("M" + fmt(j[0]) + " " + fmt(j[1]) + " L" + fmt(j[0]) + " " + fmt(j[1] + 30), "none", mortar, 3, 0.8);
    for (double x : {36.0, 92.0}) s.path("M" + fmt(x) + " 95 L" + fmt(x) + " 124", "none", mortar, 3, 0.8);
    s.rect(14, 12, 40, 10, 5, pal::shine, "none", 0, 0.55);
    s.ellipse(100, 108, 8, 4, darker(pal::rose, 0.2), "none", 0, 0.25);
    s.path(starPath(106, 20, 7, 3, 4, 0), pal::shine, "none", 0, 0.8);
    s.save(file);
}

// The lobby below the ground floor: the landing slab with tiles, a skirting band and the foundation.
void ground(const std::filesystem::path& file) {
    Svg s(kRowW, 360);
    s.rect(0, 0, kRowW, 360, 0, s.linearGradient(0, 0, 0, 360, {{0, "#f3b4cf"}, {1, "#c98fc4"}}));
    s.rect(0, 0, kRowW, 40, 0, s.linearGradient(0, 0, 0, 40, {{0, pal::cream}, {1, pal::peach}}));
    for (double x = 0; x <= kRowW; x += 44)
        s.path("M" + fmt(x) + " 0 L" + fmt(x - 10) + " 40", "none", darker(pal::peach, 0.2), 1.6, 0.5);
    s.path("M0 40 L" + fmt(kRowW) + " 40", "none", pal::outline, 3);
    s.path("M0 2 L" + fmt(kRowW) + " 2", "none", pal::outline, 3, 0.6);
    s.rect(0, 40, kRowW, 22, 0, lighter(pal::rose, 0.25));
    s.path("M0 62 L" + fmt(kRowW) + " 62", "none", pal::outline, 2.5, 0.6);
    for (double x = 22; x < kRowW; x += 44) s.ellipse(x, 51, 4, 4, pal::cream, "none", 0, 0.8);
    // Stone courses of the foundation, softly fading down.
    for (int row = 0; row < 7; ++row) {
        const double y = 70 + row * 42, shift = row % 2 ? 0 : 36;
        for (double x = -shift; x < kRowW; x += 72)
            s.rect(x + 4, y, 64, 34, 10, "#ffffff", pal::outline, 1.5, 0.12);
    }
    s.save(file);
}

// The finish tape across the shaft: a chequered ribbon with gold edges and stars.
void finish(const std::filesystem::path& file) {
    Svg s(390, 42);
    s.rect(2, 4, 386, 34, 8, "#ffffff", pal::outline, 3);
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0) s.rect(10 + i * 15.4, 9 + j * 12, 15.4, 12, 0, pal::rose);
    s.rect(2, 4, 386, 5, 2.5, pal::gold);
    s.rect(2, 33, 386, 5, 2.5, pal::goldShade);
    s.rect(2, 4, 386, 34, 8, "none", pal::outline, 3);
    for (double x : {60.0, 195.0, 330.0}) s.path(starPath(x, 21, 14, 6, 5), pal::lemon, pal::outline, 2);
    s.save(file);
}

void background(const std::filesystem::path& file) {
    Svg s(1080, 1920);
    s.rect(0, 0, 1080, 1920, 0, s.linearGradient(0, 0, 0, 1920, {{0, "#d8c8ff"}, {0.55, "#ffe3f0"}, {1, "#ffd0e4"}}));
    std::mt19937 r(9);
    std::uniform_real_distribution<double> x(20, 1060), y(20, 1900), size(16, 54), op(0.15, 0.35);
    for (int i = 0; i < 26; ++i) {
        const double rr = size(r);
        s.ellipse(x(r), y(r), rr, rr, "#ffffff", "none", 0, op(r));
    }
    for (int i = 0; i < 18; ++i) {
        const double rr = size(r) * 0.35;
        s.path(starPath(x(r), y(r), rr, rr * 0.3, 4, 0), "#ffffff", "none", 0, 0.8);
    }
    s.save(file);
}
}  // namespace

void shaft(const std::filesystem::path& dir) {
    floorRow(dir / "floor_row.svg");
    wall(dir / "wall.svg");
    ground(dir / "ground.svg");
    finish(dir / "finish.svg");
    background(dir / "background.svg");
}

}  // namespace artgen::lift

// The lift game's interface pictures: the climbing progress bar with its fill, the star at its top,
// the little lift marker, the counter plate and the two lane arrows.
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
void barTrack(const std::filesystem::path& file) {
    Svg s(76, 1000);
    s.rect(6, 6, 64, 988, 32, "#ffffff", pal::outline, pal::contour, 0.85);
    // This groove has the same 44 by 920 size and corner radius as barFill's picture, so the fill
    // covers it exactly when placed at (16, 40). Change both together.
    s.rect(16, 40, 44, 920, 22, lighter(pal::lavender, 0.55), "none", 0, 1);
    s.save(file);
}

void barFill(const std::filesystem::path& file) {
    Svg s(44, 920);
    // The radius is half the width, which makes both ends full half circles. The gradient spans
    // the whole height, with gold at the top and rose at the bottom.
    s.rect(0, 0, 44, 920, 22, s.linearGradient(0, 0, 0, 920, {{0, pal::gold}, {0.5, pal::pink}, {1, pal::rose}}));
    s.rect(8, 16, 9, 888, 4.5, pal::shine, "none", 0, 0.45);
    s.save(file);
}

void barStar(const std::filesystem::path& file) {
    Svg s(110, 110);
    s.path(starPath(55, 57, 50, 23, 5), s.linearGradient(0, 5, 0, 105, {{0, lighter(pal::gold, 0.4)}, {1, pal::goldShade}}),
           pal::outline, pal::contour);
    s.ellipse(42, 42, 9, 5, pal::shine, "none", 0, 0.7);
    s.save(file);
}

// A tiny golden lift with a heart, riding up the bar.
void marker(const std::filesystem::path& file) {
    Svg s(104, 104);
    s.rect(14, 10, 76, 84, 14, s.linearGradient(0, 10, 0, 94, {{0, lighter(pal::gold, 0.4)}, {1, pal::goldShade}}),
           pal::outline, pal::contour);
    s.rect(24, 20, 56, 64, 8, pal::cream, pal::outline, 2.5);
    // The heart starts at its lower point, (52, 70), and is symmetric about x = 52, the canvas
    // centre. Each arc's ends lie 20 apart, too far for a radius of 9, so SVG scales the radius up
    // to 10 and each lobe becomes a half circle.
    s.path("M52 70 L36 54 A9 9 0 0 1 52 42 A9 9 0 0 1 68 54 Z", pal::rose, pal::outline, 2.5);
    s.rect(20, 14, 22, 6, 3, pal::shine, "none", 0, 0.6);
    s.save(file);
}

void counterPlate(const std::filesystem::path& file) {
    Svg s(150, 400);
    s.rect(6, 6, 138, 388, 40, s.linearGradient(0, 0, 0, 400, {{0, "#ffffff"}, {1, pal::cream}}), pal::outline,
           pal::contour, 0.92);
    // The divider sits at half the height, splitting the plate into two equal fields.
    s.path("M24 200 L126 200", "none", pal::pink, 3, 0.8);
    s.save(file);
}

void arrow(const std::filesystem::path& file, bool left) {
    Svg s(100, 100);
    // The points below describe the left arrow. For the right one x is reflected, so the tip at 14
    // moves to 86 and the tail at 86 moves to 14; y needs no change.
    auto x = [left](double v) { return left ? v : 100 - v; };
    const std::string d = "M" + fmt(x(14)) + " 50 L" + fmt(x(50)) + " 16 L" + fmt(x(50)) + " 36 L" + fmt(x(86)) +
                          " 36 L" + fmt(x(86)) + " 64 L" + fmt(x(50)) + " 64 L" + fmt(x(50)) + " 84 Z";
    s.path(d, "#ffffff", pal::outline, 5);
    s.save(file);
}
}  // namespace

// dir need not exist beforehand, since Svg::save creates it.
void interface(const std::filesystem::path& dir) {
    barTrack(dir / "bar_track.svg");
    barFill(dir / "bar_fill.svg");
    barStar(dir / "bar_star.svg");
    marker(dir / "marker.svg");
    counterPlate(dir / "counter_plate.svg");
    arrow(dir / "arrow_left.svg", true);
    arrow(dir / "arrow_right.svg", false);
}

}  // namespace artgen::lift

// The lift car (a golden cabin with a peach back wall the girl stands against), the landing frame with
// its lamp, the two sliding doors that make a heart when closed, and the crash puff.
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
std::string goldFill(Svg& s, double y0, double y1) {
    return s.linearGradient(0, y0, 0, y1, {{0, lighter(pal::gold, 0.4)}, {1, pal::goldShade}});
}

// 1.2 x 1.3 world units: cable stub and crown, cabin frame, back wall, floor plate.
void car(const std::filesystem::path& file) {
    Svg s(120, 130);
    s.rect(57, 0, 6, 12, 3, pal::grey, pal::outline, 1.8);
    s.path("M30 22 Q60 2 90 22 Z", goldFill(s, 6, 22), pal::outline, 3);
    s.ellipse(60, 14, 5, 5, pal::lemon, pal::outline, 1.8);
    s.rect(6, 20, 108, 104, 12, goldFill(s, 20, 124), pal::outline, pal::contour);
    s.rect(15, 28, 90, 86, 8, s.linearGradient(15, 28, 105, 114, {{0, pal::cream}, {1, lighter(pal::peach, 0.2)}}),
           pal::outline, 2.5);
    // Wallpaper hearts and a soft lamp glow on the back wall.
    s.ellipse(60, 40, 34, 14, "#ffffff", "none", 0, 0.55);
    for (auto [x, y] : {std::pair{30.0, 58.0}, {90.0, 58.0}, {45.0, 86.0}, {75.0, 86.0}})
        s.path("M" + fmt(x) + " " + fmt(y + 5) + " l-6 -6 a4 4 0 0 1 6 -5 a4 4 0 0 1 6 5 Z", pal::pink, "none", 0, 0.5);
    s.rect(15, 104, 90, 10, 4, darker(pal::peach, 0.1), "none", 0, 0.8);
    s.rect(2, 116, 116, 12, 6, goldFill(s, 116, 128), pal::outline, 3);
    s.rect(12, 24, 18, 5, 2.5, pal::shine, "none", 0, 0.6);
    s.save(file);
}

// 1.52 x 1.62: a lilac frame around the 1.04 x 1.2 opening, a lamp with an up arrow on its arch.
void frame(const std::filesystem::path& file) {
    Svg s(152, 162);
    const std::string outer = "M4 34 Q4 20 18 20 L54 20 Q76 0 98 20 L134 20 Q148 20 148 34 L148 158 L4 158 Z";
    const std::string hole = "M24 145 L128 145 L128 25 L24 25 Z";  // reversed, so even-odd leaves it open
    const std::string g = s.linearGradient(0, 0, 152, 162, {{0, lighter(pal::lavender, 0.35)}, {1, darker(pal::violet, 0.1)}});
    s.add("<path d='" + outer + " " + hole + "' fill='" + g + "' fill-rule='evenodd' stroke='" +
          std::string(pal::outline) + "' stroke-width='4' stroke-linejoin='round' stroke-linecap='round'/>");
    s.rect(10, 150, 132, 10, 4, goldFill(s, 150, 160), pal::outline, 2.5);
    s.ellipse(76, 16, 12, 12, s.radialGradient(72, 12, 14, {{0, "#ffffff"}, {1, pal::lemon}}), pal::outline, 2.5);
    s.path("M76 9 L82 17 L78.5 17 L78.5 22 L73.5 22 L73.5 17 L70 17 Z", pal::rose);
    for (double x : {14.0, 138.0}) s.rect(x - 3, 40, 6, 96, 3, pal::shine, "none", 0, 0.35);
    s.save(file);
}

// 0.53 x 1.2: a pale silver-lilac door; its meeting edge carries half of a heart.
void door(const std::filesystem::path& file, bool meetsOnLeft) {
    Svg s(53, 120);
    const std::string g = s.linearGradient(0, 0, 53, 120, {{0, pal::silver}, {1, lighter(pal::lavender, 0.2)}});
    s.rect(1.5, 1.5, 50, 117, 3, g, pal::outline, 3);
    s.rect(8, 10, 37, 100, 4, "none", darker(pal::lavender, 0.1), 1.8, 0.6);
    const double edge = meetsOnLeft ? 1.5 : 51.5, dir = meetsOnLeft ? 1 : -1;
    // Half a heart: from the seam's top lobe round to its point on the seam.
    s.path("M" + fmt(edge) + " 52 C" + fmt(edge + dir * 6) + " 42 " + fmt(edge + dir * 20) + " 44 " +
               fmt(edge + dir * 20) + " 56 C" + fmt(edge + dir * 20) + " 66 " + fmt(edge + dir * 8) + " 72 " +
               fmt(edge) + " 78 Z",
           pal::rose, pal::outline, 2);
    s.rect(meetsOnLeft ? 40 : 9, 12, 5, 90, 2.5, pal::shine, "none", 0, 0.5);
    s.save(file);
}

// The cartoon puff of a crash: an orange star burst with white puffs and a few sparks.
void explosion(const std::filesystem::path& file) {
    Svg s(160, 160);
    s.path(starPath(80, 80, 76, 44, 10), s.radialGradient(80, 80, 76, {{0, pal::lemon}, {1, pal::coral}}), pal::outline, 4);
    s.path(starPath(80, 80, 48, 30, 8, -70), s.radialGradient(80, 80, 48, {{0, "#ffffff"}, {1, pal::gold}}), "none", 0, 0.95);
    for (auto [x, y, r] : {std::tuple{52.0, 60.0, 16.0}, {104.0, 66.0, 13.0}, {84.0, 104.0, 15.0}})
        s.ellipse(x, y, r, r, "#ffffff", pal::outline, 2.5, 0.9);
    s.save(file);
}
}  // namespace

void cabin(const std::filesystem::path& dir) {
    car(dir / "car.svg");
    frame(dir / "frame.svg");
    door(dir / "door_left.svg", true);
    door(dir / "door_right.svg", false);
    explosion(dir / "explosion.svg");
}

}  // namespace artgen::lift

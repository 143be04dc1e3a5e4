// The photo studio: a lilac wall, a pink paper backdrop hanging from its roll and sweeping onto the
// floor, a wooden floor with the model's mark, two spot lights hanging from the rail and two umbrella
// lights on stands (the lights that flash when a run is won sit over them), bokeh and twinkles.
#include <random>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/fotoset/fotoset.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::fotoset {

namespace {
namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;

// Where the four studio lights' heads are (design pixels): lower left, upper left, upper right, lower
// right. The scene places the glows of the won run at the same points.
struct At {
    double x, y;
};
constexpr At kLamps[4] = {{118, 1075}, {170, 560}, {910, 560}, {962, 1075}};
constexpr double kRail = 376;  // below the lives and the photo counter

void wall(Svg& s) {
    s.rect(0, 0, 1080, 1920, 0, s.linearGradient(0, 0, 0, 1600, {{0, "#e6d8ff"}, {0.6, "#f6e4fb"}, {1, "#ffe3ef"}}));
    for (int i = 0; i < 7; ++i) s.rect(20 + i * 160, 0, 120, 1600, 0, "#ffffff", "none", 0, 0.12);
}

void backdrop(Svg& s) {
    // The paper falls from the roll and curves out over the floor.
    const std::string paper =
        s.linearGradient(0, 420, 0, 1720, {{0, "#ffd6e8"}, {0.7, "#ffc4dc"}, {1, "#ffb3d1"}});
    s.path("M190 420 L890 420 L890 1480 Q890 1600 1000 1700 L80 1700 Q190 1600 190 1480 Z", paper, pal::outline, 3.5);
    s.ellipse(540, 900, 360, 520, s.radialGradient(540, 900, 520, {{0, "#ffffff", 0.55}, {1, "#ffffff", 0}}));
    // Soft folds of the paper.
    for (double x : {300.0, 760.0}) s.path("M" + fmt(x) + " 450 L" + fmt(x) + " 1450", "none", "#ffffff", 10, 0.25);
    // The roll and its rail.
    const double roll = kRail + 20;
    s.rect(150, roll, 780, 48, 24, s.linearGradient(0, roll, 0, roll + 48, {{0, "#ffe6f1"}, {1, pal::rose}}),
           pal::outline, 4);
    s.ellipse(150, roll + 24, 18, 24, pal::silver, pal::outline, 3);
    s.ellipse(930, roll + 24, 18, 24, pal::silver, pal::outline, 3);
    s.rect(0, kRail - 11, 1080, 22, 6, s.linearGradient(0, kRail - 11, 0, kRail + 11, {{0, pal::silver}, {1, pal::grey}}),
           pal::outline, 3);
}

void floor(Svg& s) {
    s.path("M0 1600 L80 1700 L1000 1700 L1080 1600 L1080 1920 L0 1920 Z",
           s.linearGradient(0, 1600, 0, 1920, {{0, "#f2c7a6"}, {1, "#d99c7a"}}), pal::outline, 3);
    // Planks that run toward the backdrop.
    for (int i = -6; i <= 6; ++i) {
        const double top = 540 + i * 78, bottom = 540 + i * 190;
        s.path("M" + fmt(top) + " 1700 L" + fmt(bottom) + " 1920", "none", darker("#d99c7a", 0.2), 3, 0.35);
    }
    s.path("M0 1790 L1080 1790", "none", darker("#d99c7a", 0.2), 2.5, 0.25);
    // The model's mark: a rug and a star of tape under her soles.
    s.ellipse(540, 1655, 300, 56, s.linearGradient(0, 1600, 0, 1712, {{0, pal::lavender}, {1, pal::violet}}),
              pal::outline, 3);
    s.ellipse(540, 1655, 250, 40, "none", "#ffffff", 3, 0.5);
}

void spotLight(Svg& s, At a, bool left) {
    // Cable from the rail, then the lamp head tilted toward the middle, with its soft beam.
    s.path("M" + fmt(a.x) + " " + fmt(kRail) + " L" + fmt(a.x) + " " + fmt(a.y - 60), "none", pal::outline, 5);
    const double dir = left ? 1 : -1;
    s.path("M" + fmt(a.x) + " " + fmt(a.y) + " L" + fmt(a.x + dir * 420) + " " + fmt(a.y + 520) + " L" +
               fmt(a.x + dir * 140) + " " + fmt(a.y + 620) + " Z",
           s.linearGradient(a.x, a.y, a.x + dir * 280, a.y + 560, {{0, "#fffbe6", 0.45}, {1, "#fffbe6", 0}}));
    s.rect(a.x - 44, a.y - 74, 88, 30, 10, pal::grey, pal::outline, 3.5);
    s.path("M" + fmt(a.x - 52) + " " + fmt(a.y - 50) + " L" + fmt(a.x + 52) + " " + fmt(a.y - 50) + " L" +
               fmt(a.x + 70) + " " + fmt(a.y + 30) + " L" + fmt(a.x - 70) + " " + fmt(a.y + 30) + " Z",
           s.linearGradient(0, a.y - 50, 0, a.y + 30, {{0, "#6f6688"}, {1, "#3d3650"}}), pal::outline, 4);
    s.ellipse(a.x, a.y + 30, 70, 20, "#fff6cf", pal::outline, 3.5);
    s.ellipse(a.x - 26, a.y - 30, 14, 6, pal::shine, "none", 0, 0.4);
}

void umbrellaLight(Svg& s, At a, bool left) {
    const double dir = left ? 1 : -1;
    // Tripod down to the floor.
    for (double foot : {-70.0, 0.0, 70.0})
        s.path("M" + fmt(a.x) + " " + fmt(a.y + 40) + " L" + fmt(a.x + foot) + " 1690", "none", pal::outline, 6);
    s.path("M" + fmt(a.x) + " " + fmt(a.y + 40) + " L" + fmt(a.x) + " 1500", "none", pal::grey, 10);
    s.path("M" + fmt(a.x) + " " + fmt(a.y + 40) + " L" + fmt(a.x) + " 1500", "none", pal::outline, 3, 0.6);
    // The umbrella opens away from the girl; the flash head faces her.
    const double ux = a.x - dir * 40;
    s.path("M" + fmt(ux) + " " + fmt(a.y - 170) + " Q" + fmt(ux - dir * 150) + " " + fmt(a.y) + " " + fmt(ux) + " " +
               fmt(a.y + 170) + " Z",
           s.linearGradient(ux - dir * 120, 0, ux, 0, {{0, pal::silver}, {1, "#ffffff"}}), pal::outline, 4);
    for (double t : {-0.6, 0.0, 0.6})
        s.path("M" + fmt(a.x) + " " + fmt(a.y) + " L" + fmt(ux - dir * 60) + " " + fmt(a.y + t * 150), "none",
               pal::grey, 2.5);
    s.rect(a.x - 30, a.y - 24, 60, 48, 12, s.linearGradient(0, a.y - 24, 0, a.y + 24, {{0, "#8b83a0"}, {1, "#4f4862"}}),
           pal::outline, 4);
    s.ellipse(a.x + dir * 30, a.y, 10, 20, "#fff6cf", pal::outline, 3);
}

void sparkle(Svg& s) {
    std::mt19937 r(9);
    std::uniform_real_distribution<double> x(30, 1050), y(440, 1500), size(16, 50), op(0.15, 0.35);
    for (int i = 0; i < 18; ++i) {
        const double cx = x(r), cy = y(r), rr = size(r);
        s.ellipse(cx, cy, rr, rr, "#ffffff", "none", 0, op(r));
    }
    for (int i = 0; i < 14; ++i) {
        const double cx = x(r), cy = y(r), rr = size(r) * 0.35;
        s.path(artgen::doll::starPath(cx, cy, rr, rr * 0.3, 4, 0), "#ffffff", "none", 0, 0.8);
    }
}
}  // namespace

void background(const std::filesystem::path& dir) {
    Svg s(1080, 1920);
    wall(s);
    backdrop(s);
    floor(s);
    spotLight(s, kLamps[1], true);
    spotLight(s, kLamps[2], false);
    umbrellaLight(s, kLamps[0], true);
    umbrellaLight(s, kLamps[3], false);
    sparkle(s);
    s.save(dir / "background.svg");
}

}  // namespace artgen::fotoset

// A photo studio: a paper backdrop that sweeps from the wall onto the floor, a soft spotlight behind the
// girl, a garland of pennants and twinkle lights across the top, softbox lamps on stands at both sides,
// balloons, a round podium for her to stand on, and drifting confetti.
#include <random>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/photo/photo.h"

namespace artgen::photo {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {

constexpr double kW = 1080, kH = 1920;
constexpr double kSweep = 1500;  // where the paper bends onto the floor

// The wall is opaque and fills the canvas, so this has to be painted before everything else.
void room(Svg& s) {
    s.rect(0, 0, kW, kH, 0, s.linearGradient(0, 0, 0, kH, {{0, "#d9c8f2"}, {1, "#c6b2e6"}}));
    // The paper roll's sheet, lighter than the wall, curving onto the floor.
    s.path("M90 0 L990 0 L990 " + fmt(kSweep) + " Q990 1640 1080 1700 L1080 1920 L0 1920 L0 1700 Q90 1640 90 " +
               fmt(kSweep) + " Z",
           s.linearGradient(0, 0, 0, kH, {{0, "#fff0f7"}, {0.7, "#ffd9ea"}, {1, "#f9c4dc"}}));
    // Two open strokes along the sheet's sides only; an outline on the closed shape above would
    // also draw lines along the top and bottom of the picture.
    s.path("M90 0 L90 " + fmt(kSweep) + " Q90 1640 0 1700 M990 0 L990 " + fmt(kSweep) + " Q990 1640 1080 1700", "none",
           pal::outline, 3, 0.25);
    s.ellipse(540, 1000, 520, 700, s.radialGradient(540, 1000, 620, {{0, "#ffffff", 0.85}, {0.55, "#ffffff", 0.35},
                                                                      {1, "#ffffff", 0}}));
}

// Pennants are placed by working out the string's curve a second time, so the numbers in the path
// and those in both branches below must change together.
void garland(Svg& s) {
    s.path("M0 300 Q270 400 540 330 Q810 260 1080 360", "none", pal::outline, 4);
    const char* colours[] = {pal::rose, pal::lemon, pal::mint, pal::sky, pal::lavender, pal::coral};
    for (int i = 0; i < 12; ++i) {
        const double t = (i + 0.5) / 12.0, x = t * kW;
        // A point on the string (two quadratic halves).
        double y;
        // The control points 270 and 810 lie midway between their ends in x, so x runs evenly
        // along each half and t * kW falls on the string. For i = 0, t is about 0.042, x is 45, u
        // is 0.083 and y comes to about 315. Both halves give 330 where they meet.
        if (t < 0.5) {
            const double u = t * 2;
            y = (1 - u) * (1 - u) * 300 + 2 * (1 - u) * u * 400 + u * u * 330;
        } else {
            const double u = t * 2 - 1;
            y = (1 - u) * (1 - u) * 330 + 2 * (1 - u) * u * 260 + u * u * 360;
        }
        const std::string c = colours[i % 6];
        // The top edge sits 4 above the string and covers it. Pennants are 60 wide at a spacing of
        // 90, which leaves 30 of bare string between neighbours.
        s.path("M" + fmt(x - 30) + " " + fmt(y - 4) + " L" + fmt(x + 30) + " " + fmt(y - 4) + " L" + fmt(x) + " " +
                   fmt(y + 66) + " Z",
               s.linearGradient(0, y, 0, y + 66, {{0, lighter(c, 0.3)}, {1, c}}), pal::outline, 3.5);
        s.ellipse(x - 8, y + 12, 6, 4, "#ffffff", "none", 0, 0.6);
    }
    // With a glow radius of 22 the lower lights reach down to 282, clear of the string, whose
    // highest point is 300.
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 120, y = 230 + (i % 2) * 30;
        s.ellipse(x, y, 22, 22, "#fff6c9", "none", 0, 0.45);
        s.path(starPath(x, y, 14, 4, 4, 0), "#ffffff");
    }
}

// dir mirrors the lamp so that both face the middle: x = 70 puts the face at 140, x = 1010 puts it
// at 940.
void softbox(Svg& s, double x, bool left) {
    const double dir = left ? 1 : -1;
    s.path("M" + fmt(x) + " 720 L" + fmt(x - 60) + " 1560 M" + fmt(x) + " 720 L" + fmt(x + 60) + " 1560 M" + fmt(x) +
               " 720 L" + fmt(x) + " 1560",
           "none", pal::outline, 8);
    // The same legs again at half the width, which leaves a dark rim of 2 on each side.
    s.path("M" + fmt(x) + " 720 L" + fmt(x - 60) + " 1560 M" + fmt(x) + " 720 L" + fmt(x + 60) + " 1560 M" + fmt(x) +
               " 720 L" + fmt(x) + " 1560",
           "none", "#7b6a8a", 4);
    // The box, turned towards the girl, with its glowing face.
    const double fx = x + dir * 70;
    s.path("M" + fmt(x - dir * 40) + " 560 L" + fmt(fx) + " 470 L" + fmt(fx) + " 830 L" + fmt(x - dir * 40) + " 740 Z",
           "#5f5170", pal::outline, 4);
    s.ellipse(fx, 650, 34, 190, s.linearGradient(0, 460, 0, 840, {{0, "#ffffff"}, {1, "#fff2c4"}}), pal::outline, 4);
    s.ellipse(fx + dir * 60, 650, 120, 240, s.radialGradient(fx + dir * 60, 650, 240, {{0, "#fffbe6", 0.6},
                                                                                     {1, "#fffbe6", 0}}));
}

void balloons(Svg& s) {
    struct B {
        double x, y, r;
        const char* c;
    };
    const B all[] = {{150, 1080, 70, pal::pink}, {236, 1000, 60, pal::lemon}, {120, 960, 52, pal::sky},
                     {930, 1050, 70, pal::mint}, {850, 980, 56, pal::lavender}, {960, 930, 50, pal::coral}};
    for (const B& b : all) {
        // The string hangs from the body's lowest point: for r = 70 at y = 1080 the body ends at
        // 1160.5 and the string at 1318.
        s.path("M" + fmt(b.x) + " " + fmt(b.y + b.r * 1.15) + " Q" + fmt(b.x + 30) + " " + fmt(b.y + b.r * 2.2) + " " +
                   fmt(b.x - 10) + " " + fmt(b.y + b.r * 3.4),
               "none", pal::outline, 2.5, 0.7);
        s.ellipse(b.x, b.y, b.r, b.r * 1.15, s.radialGradient(b.x - b.r * 0.3, b.y - b.r * 0.4, b.r * 1.6,
                                                             {{0, lighter(b.c, 0.5)}, {1, darker(b.c, 0.1)}}),
                  pal::outline, 4);
        s.path("M" + fmt(b.x - 8) + " " + fmt(b.y + b.r * 1.15 + 10) + " L" + fmt(b.x + 8) + " " +
                   fmt(b.y + b.r * 1.15 + 10) + " L" + fmt(b.x) + " " + fmt(b.y + b.r * 1.15 - 2) + " Z",
               b.c, pal::outline, 2.5);
        s.ellipse(b.x - b.r * 0.35, b.y - b.r * 0.45, b.r * 0.2, b.r * 0.32, "#ffffff", "none", 0, 0.6);
    }
}

void podium(Svg& s) {
    s.ellipse(540, 1738, 360, 84, pal::outline, "none", 0, 0.14);
    // The side starts at the height of the top disc's centre and is as wide as the disc, 540 - 350
    // to 540 + 350. The disc is painted afterwards and hides the straight upper edge.
    s.path("M190 1690 L190 1730 Q540 1830 890 1730 L890 1690 Z",
           s.linearGradient(190, 0, 890, 0, {{0, darker(pal::lavender, 0.1)}, {0.5, lighter(pal::lavender, 0.3)},
                                             {1, darker(pal::lavender, 0.15)}}),
           pal::outline, 4);
    s.ellipse(540, 1690, 350, 76, s.linearGradient(0, 1614, 0, 1766, {{0, "#ffffff"}, {1, "#efe3ff"}}), pal::outline, 4);
    s.ellipse(540, 1690, 300, 58, "none", pal::lavender, 4, 0.7);
    // Eleven stars on a shallow arc: y is 1758 in the middle and about 1742 at x = 230 and x =
    // 850. The steps are whole numbers, so the loop reaches 850 exactly.
    for (double x = 230; x <= 850; x += 62) s.path(starPath(x, 1748 + (x - 540) * (x - 540) / -6000.0 + 10, 7, 3, 4, 0),
                                                  pal::gold, "none", 0, 0.9);
}

void confetti(Svg& s) {
    // The fixed seed makes each run draw the same sequence.
    std::mt19937 r(5);
    std::uniform_real_distribution<double> x(20, 1060), y(420, 1580), a(0, 180);
    const char* colours[] = {pal::rose, pal::lemon, pal::mint, pal::sky, pal::lavender, pal::gold};
    for (int i = 0; i < 46; ++i) {
        const double cx = x(r), cy = y(r);
        // A skipped piece has used up its x and y but draws no angle, so changing these limits
        // also moves the pieces that come after it. Its colour is skipped too, and fewer than 46
        // pieces may appear.
        if (cx > 330 && cx < 750 && cy > 520) continue;  // keep the space around the girl calm
        s.add("<rect x='" + fmt(cx - 9) + "' y='" + fmt(cy - 4) + "' width='18' height='8' rx='3' fill='" +
              colours[i % 6] + "' opacity='0.8' transform='rotate(" + fmt(a(r)) + " " + fmt(cx) + " " + fmt(cy) + ")'/>");
    }
}

}  // namespace

// Later layers cover earlier ones: the podium comes last so that it lies over any confetti and
// balloon strings it meets.
void backdrop(const std::filesystem::path& file) {
    Svg s(kW, kH);
    room(s);
    softbox(s, 70, true);
    softbox(s, 1010, false);
    garland(s);
    balloons(s);
    confetti(s);
    podium(s);
    s.save(file);
}

}  // namespace artgen::photo

namespace artgen {
void generatePhoto(const std::filesystem::path& resources) { photo::backdrop(resources / "scene" / "photo" / "backdrop.svg"); }
}  // namespace artgen

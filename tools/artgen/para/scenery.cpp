// The pairs game's setting: a garden terrace under a pastel sky with clouds, the board the cards lie
// on, the plates of the clock, moves and record, the alarm clock and the little plane.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/para/para.h"

namespace artgen::para {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {

// The unnamed namespace keeps this apart from the helper of the same name in items.cpp.
std::string P(double x, double y) { return fmt(x) + " " + fmt(y); }

// All measures derive from w, so a cloud scales as a whole: w = 300 gives h = 96. The tinted
// underside comes first, then three puffs, then a flat ellipse that joins them. The parts are
// translucent, so overlaps look denser than opacity alone suggests.
void cloud(Svg& s, double x, double y, double w, double opacity) {
    const double h = w * 0.32;
    s.ellipse(x, y + h * 0.15, w * 0.5, h * 0.42, "#f4e6ff", "none", 0, opacity * 0.6);
    s.ellipse(x - w * 0.22, y, w * 0.26, h * 0.4, pal::white, "none", 0, opacity);
    s.ellipse(x + w * 0.02, y - h * 0.22, w * 0.26, h * 0.55, pal::white, "none", 0, opacity);
    s.ellipse(x + w * 0.25, y + h * 0.02, w * 0.22, h * 0.38, pal::white, "none", 0, opacity);
    s.ellipse(x, y + h * 0.1, w * 0.46, h * 0.3, pal::white, "none", 0, opacity);
}

// The outline and the spread of the flowers scale with r, but the flowers themselves keep a fixed
// size.
void bush(Svg& s, double x, double y, double r, const std::string& c) {
    const std::string fill = shade(s, c, x - r, y - r, x + r, y + r);
    s.path("M" + P(x - r * 1.3, y + r * 0.5) + " Q" + P(x - r * 1.5, y - r * 0.4) + " " + P(x - r * 0.6, y - r * 0.5) +
               " Q" + P(x - r * 0.3, y - r * 1.2) + " " + P(x + r * 0.4, y - r * 0.8) + " Q" +
               P(x + r * 1.4, y - r * 0.9) + " " + P(x + r * 1.3, y + r * 0.5) + " Z",
           fill, pal::outline, 3, 0.95);
    // Seeded from the position, so a bush gets the same flowers on each run with the same standard
    // library, while two bushes differ: (60, 1560) gives 420 + 1560 = 1980. Moving a bush
    // rearranges its flowers. The sum must not be negative, as it is converted to unsigned.
    std::mt19937 r2(unsigned(x * 7 + y));
    // Flower centres stay between half of r above y and a fifth below it, clear of the flat base
    // at half of r below.
    std::uniform_real_distribution<double> dx(-r, r), dy(-r * 0.5, r * 0.2);
    const char* blooms[] = {pal::pink, pal::white, pal::lemon, pal::rose};
    for (int i = 0; i < 5; ++i) {
        const double fx = x + dx(r2), fy = y + dy(r2);
        // Four colours for five flowers, so the last repeats the first.
        s.path(starPath(fx, fy, 11, 6, 5), blooms[i % 4], pal::outline, 1.8);
        s.ellipse(fx, fy, 3.5, 3.5, pal::gold);
    }
}

// Painted from the farthest layer to the nearest, so each layer hides the lower edge of the one
// behind it; new elements belong at their depth in this order.
void background(const std::filesystem::path& file) {
    Svg s(1080, 1920);
    s.rect(0, 0, 1080, 1920, 0,
           s.linearGradient(0, 0, 0, 1500, {{0, "#bfe3ff"}, {0.5, "#e9dcff"}, {1, "#ffe0ee"}}));
    // The same colour fades to zero opacity exactly at the ellipse's radius, so the glow has no
    // visible edge.
    s.ellipse(150, 420, 380, 380, s.radialGradient(150, 420, 380, {{0, "#fff6d8", 0.9}, {1, "#fff6d8", 0}}));
    cloud(s, 190, 640, 300, 0.9);
    cloud(s, 800, 280, 360, 0.8);
    cloud(s, 560, 470, 220, 0.6);
    cloud(s, 950, 1480, 260, 0.7);
    // A fixed seed keeps the twinkles in place from run to run. Each pass draws x, y and size in
    // that order; an extra draw in between would shift all that follow.
    std::mt19937 r(11);
    std::uniform_real_distribution<double> x(20, 1060), y(260, 1350), size(8, 16);
    for (int i = 0; i < 18; ++i) {
        const double cx = x(r), cy = y(r), rr = size(r);
        s.path(starPath(cx, cy, rr, rr * 0.3, 4, 0), pal::white, "none", 0, 0.7);
    }
    // Far hills, then the hedge and the terrace floor.
    s.path("M0 1430 Q200 1330 420 1400 Q640 1320 860 1390 Q980 1350 1080 1380 L1080 1620 L0 1620 Z",
           s.linearGradient(0, 1320, 0, 1620, {{0, "#c8f0dc"}, {1, "#9fdcc0"}}));
    // The hill's top edge again as an open line, so that no contour runs down the picture's sides.
    // It must follow the filled path above; the floor's edge below works the same way.
    s.path("M0 1430 Q200 1330 420 1400 Q640 1320 860 1390 Q980 1350 1080 1380", "none", pal::outline, 3, 0.2);
    s.path("M0 1585 Q540 1540 1080 1585 L1080 1920 L0 1920 Z",
           s.linearGradient(0, 1550, 0, 1920, {{0, "#ffd9c7"}, {1, "#f4b7c4"}}));
    s.path("M0 1585 Q540 1540 1080 1585", "none", pal::outline, 3, 0.3);
    // Floor lines fan out from the middle to suggest depth. The first runs from x 351 at the top
    // to -324 at the bottom, the fifth straight down at 540, the last from 729 to 1404. They start
    // at y 1566, just below the floor's curved edge at those places.
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0, bx = t * 1080;
        s.path("M" + P(540 + (bx - 540) * 0.35, 1566) + " L" + P(bx + (bx - 540) * 0.6, 1920), "none", "#ffffff", 3,
               0.35);
    }
    bush(s, 60, 1560, 70, pal::mint);
    bush(s, 1030, 1556, 64, pal::teal);
    // The rug the girl stands on.
    s.ellipse(200, 1820, 190, 52, s.linearGradient(0, 1768, 0, 1872, {{0, pal::lavender}, {1, pal::violet}}),
              pal::outline, 3, 0.6);
    s.ellipse(200, 1820, 156, 36, "none", pal::white, 3, 0.5);
    // The board's shadow on the floor.
    s.ellipse(730, 1600, 340, 40, pal::outline, "none", 0, 0.12);
    s.save(file);
}

// Three nested layers: shadow, pink frame and pale sheet. The frame stops 12 above the canvas
// bottom to leave room for the shadow.
void board(const std::filesystem::path& file) {
    const double w = 676, h = 1092;
    Svg s(w, h);
    s.rect(6, 14, w - 12, h - 16, 44, pal::outline, "none", 0, 0.2);
    s.rect(4, 4, w - 8, h - 16, 44, s.linearGradient(0, 0, w, h, {{0, "#ffc6df"}, {1, "#ff8cc0"}}), pal::outline, 5);
    s.rect(16, 16, w - 32, h - 40, 34, s.linearGradient(0, 0, 0, h, {{0, "#fffbfd"}, {1, "#ffeef6"}}),
           darker("#ff8cc0", 0.2), 3);
    // Stitches along the sheet's edge.
    for (double x = 60; x < w - 50; x += 34) {
        // x = 10 and w - 10 in the side rows below, like these two rows, fall within the 12 wide
        // band between the frame's edge at 4 and the sheet's at 16.
        s.ellipse(x, 10, 3, 3, pal::white, "none", 0, 0.8);
        s.ellipse(x, h - 22, 3, 3, pal::white, "none", 0, 0.8);
    }
    // Starting at 60 keeps the stitches clear of the rounded corner, which ends at 4 + 44 = 48.
    for (double y = 60; y < h - 60; y += 34) {
        s.ellipse(10, y, 3, 3, pal::white, "none", 0, 0.8);
        s.ellipse(w - 10, y, 3, 3, pal::white, "none", 0, 0.8);
    }
    s.path("M30 90 Q30 30 90 30", "none", pal::white, 6, 0.7);
    s.save(file);
}

void plate(const std::filesystem::path& file, double w, double h) {
    Svg s(w, h);
    // Both plates get the cap of 40, since 96 / 2 - 4 is already 44. Heights below 88 get less,
    // for example 26 at 60.
    const double r = std::min(h / 2 - 4, 40.0);
    s.rect(5, 9, w - 10, h - 12, r, pal::outline, "none", 0, 0.2);
    s.rect(4, 4, w - 8, h - 12, r, s.linearGradient(0, 0, 0, h, {{0, pal::white}, {1, "#ffeef6"}}), pal::outline,
           4);
    // The gloss covers the top 32% of the body, so it grows with the plate's height.
    s.rect(14, 12, w - 28, (h - 12) * 0.32, r * 0.6, pal::white, "none", 0, 0.7);
    s.save(file);
}

void clock(const std::filesystem::path& file) {
    Svg s(120, 120);
    const std::string c = pal::rose;
    // Bells and feet come before the case, which covers their inner ends.
    for (double x : {30.0, 90.0}) s.ellipse(x, 24, 17, 13, shade(s, pal::gold, x - 17, 11, x + 17, 37), pal::outline, 3);
    s.path("M34 100 L24 114 M86 100 L96 114", "none", pal::outline, 6);
    s.ellipse(60, 66, 46, 46, shade(s, c, 14, 20, 106, 112), pal::outline, 4);
    s.ellipse(60, 66, 35, 35, s.radialGradient(52, 56, 44, {{0, pal::white}, {1, "#ffeef6"}}), pal::outline, 2.5);
    // Steps of three leave marks at 12, 3, 6 and 9. The angle runs clockwise from the top, hence
    // sine for x and minus cosine for y, which grows downwards: i = 3 gives (88, 66), the
    // right-hand mark.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        s.ellipse(60 + 28 * std::sin(a), 66 - 28 * std::cos(a), 2.8, 2.8, pal::outline);
    }
    // The longer hand points straight up and the shorter one right and slightly down, which reads
    // as about four o'clock.
    s.path("M60 66 L60 44 M60 66 L76 74", "none", pal::outline, 4.5);
    s.ellipse(60, 66, 4, 4, pal::gold, pal::outline, 1.5);
    s.ellipse(38, 40, 8, 5, pal::shine, "none", 0, 0.6);
    s.save(file);
}

void plane(const std::filesystem::path& file) {
    Svg s(320, 160);
    const std::string body = pal::white, wing = pal::lavender, accent = pal::rose;
    // Back wing, tail, body, front wing, propeller.
    s.path("M150 78 L120 34 L146 32 L186 76 Z", shade(s, darker(wing, 0.1), 120, 32, 186, 78), pal::outline, 4);
    s.path("M54 74 L30 34 L52 32 L80 70 Z", shade(s, accent, 30, 32, 80, 74), pal::outline, 4);
    s.path("M40 78 Q40 60 70 60 L230 58 Q280 60 286 84 Q280 106 230 108 L70 104 Q40 100 40 78 Z",
           s.linearGradient(0, 58, 0, 108, {{0, body}, {1, "#f0e4f4"}}), pal::outline, 4);
    // The nose repeats the body's front curve and then bends back inside it, so both outlines
    // coincide; change them together.
    s.path("M230 58 Q280 60 286 84 Q280 106 230 108 Q246 84 230 58 Z", shade(s, accent, 230, 58, 286, 108),
           pal::outline, 3);
    for (double x : {120.0, 156.0, 192.0})
        s.ellipse(x, 78, 11, 10, s.radialGradient(x - 3, 74, 13, {{0, pal::white}, {1, pal::sky}}), pal::outline, 3);
    s.path("M66 96 L226 98", "none", accent, 5, 0.8);
    // Drawn after the body and its stripe, so the near wing crosses over both.
    s.path("M140 90 L114 140 L146 142 L190 92 Z", shade(s, wing, 114, 90, 190, 142), pal::outline, 4);
    s.path("M30 86 L6 102 L40 96 Z", shade(s, accent, 6, 86, 40, 102), pal::outline, 3);
    s.ellipse(290, 84, 7, 7, pal::gold, pal::outline, 3);
    // A thin, partly transparent ellipse stands in for the spinning blades.
    s.ellipse(296, 84, 6, 34, pal::grey, pal::outline, 3, 0.7);
    s.ellipse(96, 68, 14, 4, pal::shine, "none", 0, 0.8);
    s.path(heartPath(62, 52, 8), accent, pal::outline, 2);
    s.save(file);
}

}  // namespace

// Each call builds and saves its own picture and shares nothing with the others, so their order is
// free. The two plates differ only in height.
void scenery(const std::filesystem::path& dir) {
    background(dir / "background.svg");
    board(dir / "board.svg");
    plate(dir / "plate.svg", 300, 96);
    plate(dir / "plate_tall.svg", 300, 150);
    clock(dir / "clock.svg");
    plane(dir / "plane.svg");
}

}  // namespace artgen::para

/*
 * Draws three separate layers in the doll's coordinates: smudges on the skin, tears on both cheeks
 * and wavy smell lines beside the body. The smudges are shaped by a random generator with a fixed
 * seed, while tears and smell lines come from fixed numbers. Each layer goes into the Svg passed
 * in, and none needs another to be drawn first.
 */
#include "tools/artgen/doll/dirty.h"

#include <cmath>
#include <random>
#include <vector>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"

namespace artgen::doll {
namespace pal = artgen::palette;

namespace {

// The angle is in degrees and, as y points down, turns the smudge clockwise on the screen.
struct Smudge {
    double x, y, r, angle;
};

// Places on bare skin (cheek, arms, legs, tummy, feet) that stay visible in most outfits or none.
const std::vector<Smudge> kSmudges{{194, 272, 13, 20},  {318, 274, 8, -10},  {164, 420, 12, 70},  {352, 520, 13, 80},
                                   {154, 560, 10, 60},  {236, 470, 15, 10},  {276, 520, 9, 0},    {218, 690, 16, 80},
                                   {290, 760, 13, 75},  {234, 870, 13, 85},  {282, 905, 9, 80},   {300, 968, 12, 10},
                                   {216, 975, 9, 0}};

// Places nine points around an ellipse 1.5 times as long as it is high, varies each distance, then
// turns and moves them into place. For r 13, the first point lies 13.65 to 23.4 from the centre.
std::string blob(std::mt19937& rng, const Smudge& s) {
    std::uniform_real_distribution<double> jitter(0.7, 1.2);
    std::vector<Pt> pts;
    const int n = 9;
    const double a = s.angle * M_PI / 180;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n, rr = s.r * jitter(rng);
        const double x = std::cos(t) * rr * 1.5, y = std::sin(t) * rr;
        pts.push_back({s.x + x * std::cos(a) - y * std::sin(a), s.y + x * std::sin(a) + y * std::cos(a)});
    }
    return smoothClosed(pts);
}

// Samples a sine upwards from y0 every 12 units, with a half wave per 34. y0 must be greater than
// y1, as their difference is a divisor. The swing grows from 0.6 of amp to nearly all of it. From
// 700 to 560 the last sample is at 568, because the next step would pass y1.
std::string wave(double x, double y0, double y1, double amp, double phase) {
    std::vector<Pt> pts;
    for (double y = y0; y >= y1; y -= 12) {
        const double t = (y0 - y) / 34 + phase;
        pts.push_back({x + std::sin(t * M_PI) * amp * (0.6 + 0.4 * (y0 - y) / (y0 - y1)), y});
    }
    return smoothOpen(pts);
}

}  // namespace

void drawDirtOverlay(Svg& s) {
    // The fixed seed repeats the same pattern on each run with the same standard library. The
    // smudges draw from one sequence in turn, so inserting one changes the shapes after it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> off(-1, 1);
    for (const auto& m : kSmudges) {
        s.path(blob(rng, m), pal::dirt, "none", 0, 0.42);
        // A smaller, darker core, shifted and turned so that its edge does not simply repeat the
        // outer one.
        s.path(blob(rng, {m.x + 3, m.y + 2, m.r * 0.55, m.angle + 30}), darker(pal::dirt, 0.25), "none", 0, 0.35);
        for (int k = 0; k < 3; ++k)
            s.ellipse(m.x + off(rng) * m.r * 2.2, m.y + off(rng) * m.r * 1.6, 2.2, 2.2, darker(pal::dirt, 0.3), "none",
                      0, 0.6);
    }
}

void drawTears(Svg& s) {
    // Multiplying the sideways offsets by side mirrors the line and the stream about the face's
    // centre.
    for (double side : {-1.0, 1.0}) {
        const double x = 256 + side * 50;
        // A brimming line on the lower lid, a stream down the cheek, and a drop at its end.
        s.path("M" + fmt(x - side * 22) + ",234 Q" + fmt(x - side * 6) + ",242 " + fmt(x + side * 12) + ",232", "none",
               pal::tear, 4.5, 0.85);
        s.path("M" + fmt(x + side * 10) + ",236 Q" + fmt(x + side * 16) + ",262 " + fmt(x + side * 12) + ",280 L" +
                   fmt(x + side * 4) + ",280 Q" + fmt(x + side * 8) + ",262 " + fmt(x + side * 4) + ",238Z",
               pal::tear, "#6fa8d8", 1.5, 0.8);
        // The drop's tip is at dy - 16, or 280, and dx is midway between the stream's two lower
        // corners, so the two shapes join. Move them together.
        const double dx = x + side * 8, dy = 296;
        s.path("M" + fmt(dx) + "," + fmt(dy - 16) + " C" + fmt(dx + 3) + "," + fmt(dy - 8) + " " + fmt(dx + 9) + "," +
                   fmt(dy - 2) + " " + fmt(dx + 9) + "," + fmt(dy + 4) + " C" + fmt(dx + 9) + "," + fmt(dy + 10) + " " +
                   fmt(dx + 4) + "," + fmt(dy + 13) + " " + fmt(dx) + "," + fmt(dy + 13) + " C" + fmt(dx - 4) + "," +
                   fmt(dy + 13) + " " + fmt(dx - 9) + "," + fmt(dy + 10) + " " + fmt(dx - 9) + "," + fmt(dy + 4) +
                   " C" + fmt(dx - 9) + "," + fmt(dy - 2) + " " + fmt(dx - 3) + "," + fmt(dy - 8) + " " + fmt(dx) +
                   "," + fmt(dy - 16) + "Z",
               pal::tear, "#6fa8d8", 2);
        s.ellipse(dx - 3, dy + 2, 2.2, 3, pal::white, "none", 0, 0.9);
    }
}

void drawSmell(Svg& s) {
    struct Line {
        double x, y0, y1, amp, phase;
    };
    const std::vector<Line> lines{{96, 700, 560, 10, 0},    {122, 620, 470, 9, 0.6},  {410, 690, 540, 10, 0.3},
                                  {438, 600, 450, 9, 0.9},  {112, 300, 170, 8, 0.2},  {400, 290, 150, 8, 0.7},
                                  {80, 960, 850, 8, 0.4},   {470, 780, 660, 8, 0.1}};
    // Each wave is stroked from widest to narrowest, so the dark rim and the light core both stay
    // visible.
    for (const auto& l : lines) {
        const std::string d = wave(l.x, l.y0, l.y1, l.amp, l.phase);
        s.path(d, "none", darker(pal::stink, 0.35), 10, 0.55);
        s.path(d, "none", pal::stink, 6, 0.9);
        s.path(d, "none", lighter(pal::stink, 0.5), 2, 0.7);
    }
}

}  // namespace artgen::doll

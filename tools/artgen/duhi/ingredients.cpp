// The ten ingredients, 256 x 256, drawn small on the belt (about 120 px), so with bold outlines and one
// clear colour each: rose, lemon, strawberry, lavender, mint, orange, cherries, jasmine, blueberries,
// peach.
#include <cmath>
#include <functional>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/duhi/duhi.h"

namespace artgen::duhi {

namespace {
namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

// At the belt's 120 px a 256 px picture shrinks to about 0.47, so this 7 px outline still shows as
// roughly 3.3 px. Smaller parts take a fraction of it, such as 0.8 for leaves.
constexpr double kLine = 7;  // outlines survive being drawn at half size
const std::string leafGreen = "#6fcf7f";

// Fills the leaf with a gradient that runs from its base to its tip, then lays a vein along the
// same axis. The callers draw a leaf before the fruit or flower, which then covers the leaf's
// base.
void leaf(Svg& s, double x1, double y1, double x2, double y2, double w, const std::string& colour = leafGreen) {
    s.path(leafPath(x1, y1, x2, y2, w), shade(s, colour, x1, y1, x2, y2), pal::outline, kLine * 0.8);
    // The vein stops at 80% of the way from base to tip, so it stays clear of the pointed end.
    s.add("<path d='M" + fmt(x1) + " " + fmt(y1) + " L" + fmt(x1 + (x2 - x1) * 0.8) + " " + fmt(y1 + (y2 - y1) * 0.8) +
          "' stroke='" + darker(colour, 0.3) + "' stroke-width='3' stroke-linecap='round' opacity='0.6'/>");
}

// An unstroked highlight. It goes on after the shape it lights, because a later fill would hide
// it.
void gloss(Svg& s, double cx, double cy, double rx, double ry, double opacity = 0.55) {
    s.ellipse(cx, cy, rx, ry, pal::shine, "none", 0, opacity);
}

void rose(Svg& s) {
    leaf(s, 128, 170, 40, 215, 26);
    leaf(s, 128, 170, 214, 212, 26);
    const std::string petal = pal::rose;
    s.path(circle(128, 118, 86), shade(s, pal::pink, 60, 40, 200, 200), pal::outline, kLine);
    // Petals curling round the centre.
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart, and subtracting a quarter turn puts the first one straight
        // above the centre.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        const double x = 128 + 52 * std::cos(a), y = 118 + 52 * std::sin(a);
        // Each curl is an open curve from a point 20 px off the centre, turned 1.2 radians ahead,
        // out to (x, y). The control point lies 30 px beside the end and bends it. For i = 0 it
        // runs from about (147, 111) through the pull of (158, 67) to (128, 66).
        s.add("<path d='M" + fmt(128 + 20 * std::cos(a + 1.2)) + " " + fmt(118 + 20 * std::sin(a + 1.2)) + " Q" +
              fmt(x + 30 * std::cos(a + 1.6)) + " " + fmt(y + 30 * std::sin(a + 1.6)) + " " + fmt(x) + " " + fmt(y) +
              "' fill='none' stroke='" + darker(petal, 0.1) + "' stroke-width='6' stroke-linecap='round'/>");
    }
    // The bud is an unfilled spiral, so the disc's gradient shows between its turns.
    s.path("M104 112 Q112 80 140 88 Q162 100 150 124 Q136 142 118 128 Q108 116 124 108 Q138 106 136 118",
           "none", pal::outline, 6);
    gloss(s, 88, 78, 20, 12, 0.5);
}

void lemon(Svg& s) {
    leaf(s, 150, 62, 214, 30, 22);
    s.path("M36 140 Q30 120 46 110 Q70 56 140 60 Q206 66 218 120 Q232 130 222 146 Q210 200 136 204 Q62 202 46 160 "
           "Q32 156 36 140 Z",
           shade(s, pal::lemon, 60, 60, 200, 210, 0.4, 0.12), pal::outline, kLine);
    for (double x : {90.0, 132.0, 170.0}) s.ellipse(x, 170, 3, 3, pal::goldShade, "none", 0, 0.5);
    gloss(s, 96, 96, 30, 14, 0.6);
}

void strawberry(Svg& s) {
    s.path("M128 226 Q48 186 44 112 Q44 74 84 70 Q108 68 128 80 Q148 68 172 70 Q212 74 212 112 Q208 186 128 226 Z",
           shade(s, "#ff5a6e", 60, 70, 190, 220), pal::outline, kLine);
    // Odd rows shift by 16 px to stagger the seeds: row 0 starts at x = 76, 110, 144, 178 and row
    // 1 at 92, 126, 160, 194. The last row has two seeds instead of four because the fruit narrows
    // toward its tip.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 4 - (row == 3 ? 2 : 0); ++i) {
            const double x = (row == 3 ? 112 : 76) + i * 34 + (row % 2) * 16, y = 108 + row * 30;
            s.ellipse(x, y, 4.5, 6.5, pal::lemon);
        }
    // The leafy crown comes after the body and seeds so that it covers the notch at the top of the
    // fruit, and the stalk then grows out of its middle.
    s.path(starPath(128, 70, 52, 20, 6, -90), shade(s, leafGreen, 80, 30, 170, 100), pal::outline, kLine * 0.8);
    s.path("M128 56 Q126 30 140 18", "none", pal::outline, 7);
    gloss(s, 84, 100, 14, 20, 0.5);
}

void lavender(Svg& s) {
    // The stem is stroked twice along one path: 14 px in the outline colour, then 7 px in green,
    // which leaves a 3.5 px border on both sides. Both path strings must stay the same; mint and
    // cherries build their stems this way too.
    s.path("M122 236 Q128 150 132 40", "none", pal::outline, 14);
    s.path("M122 236 Q128 150 132 40", "none", "#7cc07f", 7);
    leaf(s, 124, 200, 58, 168, 14);
    leaf(s, 126, 190, 196, 160, 14);
    const std::string bud = "#a77bea";
    for (int i = 0; i < 7; ++i) {
        // Going down, the pairs spread apart, shrink and drift left with the leaning stem. Row 0
        // has radius 15 and sits 14 px either side of x = 132; row 6 has radius 11.4 and sits 27.2
        // px either side of 128.4. Rows are 19 px apart, less than a bud's diameter, so lower buds
        // overlap those above.
        const double y = 52 + i * 19, x = 132 - i * 0.6, spread = 14 + i * 2.2;
        for (double side : {-1.0, 1.0})
            s.path(circle(x + side * spread, y + 6, 15 - i * 0.6), shade(s, bud, x - 20, y - 10, x + 20, y + 20),
                   pal::outline, 5);
    }
    // The tip bud comes last, so it closes the top of the stem and lies over the first pair.
    s.path(circle(132, 40, 15), shade(s, bud, 120, 26, 146, 56), pal::outline, 5);
    gloss(s, 114, 62, 6, 9, 0.6);
}

void mint(Svg& s) {
    s.path("M128 236 Q124 190 128 150", "none", pal::outline, 12);
    s.path("M128 236 Q124 190 128 150", "none", "#4fb06a", 6);
    const std::string green = "#52c98a";
    // The three leaves share the base (128, 160), which hides the top of the stem. The upright
    // leaf is last in the list and so lies in front of the other two.
    for (auto [x2, y2, w] : {std::tuple{46.0, 80.0, 46.0}, std::tuple{212.0, 84.0, 46.0}, std::tuple{130.0, 26.0, 44.0}}) {
        s.path(leafPath(128, 160, x2, y2, w), shade(s, green, x2 - 40, y2 - 40, 150, 170), pal::outline, kLine);
        s.add("<path d='M128 160 L" + fmt(128 + (x2 - 128) * 0.82) + " " + fmt(160 + (y2 - 160) * 0.82) +
              "' stroke='" + darker(green, 0.35) + "' stroke-width='4' stroke-linecap='round' opacity='0.55'/>");
        for (double t : {0.35, 0.6}) {
            // A side vein starts at 35% or 60% of the main vein. Its relative step is the leaf's
            // direction turned a quarter and cut to 12%: for the upright leaf (2, -134) becomes
            // about (-16, 0).
            const double bx = 128 + (x2 - 128) * t, by = 160 + (y2 - 160) * t;
            s.add("<path d='M" + fmt(bx) + " " + fmt(by) + " l" + fmt((y2 - 160) * 0.12) + " " +
                  fmt(-(x2 - 128) * 0.12) + "' stroke='" + darker(green, 0.35) +
                  "' stroke-width='3' stroke-linecap='round' opacity='0.45'/>");
        }
    }
    gloss(s, 84, 96, 12, 7, 0.5);
}

void orange(Svg& s) {
    const std::string o = "#ffa53d";
    s.path(circle(128, 132, 100), shade(s, o, 40, 40, 220, 230), pal::outline, kLine);
    s.path(circle(128, 132, 78), lighter(o, 0.55), darker(o, 0.1), 5);
    for (int i = 0; i < 8; ++i) {
        // Eight segments of 45 degrees each lose 0.08 radians at both sides, leaving a pale gap of
        // about 9 degrees between neighbours. The first runs from about 4.6 to 40.4 degrees.
        const double a0 = i * M_PI / 4 + 0.08, a1 = (i + 1) * M_PI / 4 - 0.08;
        // A segment starts 10 px from the centre and has its outer corners at 68 px. The control
        // point at 74 px bows the outer edge, which still stays inside the 78 px pulp disc.
        s.path("M" + fmt(128 + 10 * std::cos((a0 + a1) / 2)) + " " + fmt(132 + 10 * std::sin((a0 + a1) / 2)) + " L" +
                   fmt(128 + 68 * std::cos(a0)) + " " + fmt(132 + 68 * std::sin(a0)) + " Q" +
                   fmt(128 + 74 * std::cos((a0 + a1) / 2)) + " " + fmt(132 + 74 * std::sin((a0 + a1) / 2)) + " " +
                   fmt(128 + 68 * std::cos(a1)) + " " + fmt(132 + 68 * std::sin(a1)) + " Z",
               shade(s, o, 80, 80, 180, 190, 0.2, 0.0), "none");
    }
    // This disc has the radius at which the segments start, so it covers their inner tips.
    s.path(circle(128, 132, 10), lighter(o, 0.6));
    gloss(s, 82, 74, 22, 11, 0.6);
}

void cherries(Svg& s) {
    // Two stems in one path meet at (150, 30). Their lower ends fall inside the cherries, which
    // are painted afterwards and hide them.
    s.path("M84 150 Q96 70 150 30 M176 156 Q170 90 150 30", "none", pal::outline, 12);
    s.path("M84 150 Q96 70 150 30 M176 156 Q170 90 150 30", "none", "#7cae4e", 6);
    leaf(s, 150, 32, 210, 52, 18);
    const std::string red = "#e23a5a";
    for (auto [x, y] : {std::pair{80.0, 180.0}, std::pair{180.0, 186.0}}) {
        s.path(circle(x, y, 50), shade(s, red, x - 50, y - 50, x + 50, y + 50), pal::outline, kLine);
        gloss(s, x - 18, y - 20, 12, 8, 0.65);
    }
}

void jasmine(Svg& s) {
    leaf(s, 128, 150, 36, 210, 24);
    leaf(s, 128, 150, 220, 206, 24);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        const double x = 128 + 62 * std::cos(a), y = 120 + 62 * std::sin(a);
        // The angle is converted to degrees to turn the petal's long axis outward. A petal's inner
        // end comes within 62 - 44 = 18 px of the centre, where the 26 px middle disc covers it.
        s.path(artgen::doll::smoothClosed(artgen::doll::ellipsePts(x, y, 44, 32, a * 180 / M_PI, 10)),
               shade(s, pal::cream, x - 40, y - 40, x + 40, y + 40, 0.6, 0.05), pal::outline, kLine * 0.85);
    }
    s.path(circle(128, 120, 26), shade(s, pal::lemon, 104, 96, 152, 146), pal::outline, kLine * 0.8);
    happyFace(s, 128, 116, 22);
}

void blueberries(Svg& s) {
    leaf(s, 128, 96, 190, 40, 20);
    const std::string blue = "#5b74d8";
    // The top berry is listed last, so it overlaps the lower two and also hides the leaf's base.
    for (auto [x, y, r] : {std::tuple{88.0, 168.0, 52.0}, std::tuple{170.0, 170.0, 50.0}, std::tuple{128.0, 110.0, 50.0}}) {
        s.path(circle(x, y, r), shade(s, blue, x - r, y - r, x + r, y + r), pal::outline, kLine);
        s.path(starPath(x + r * 0.1, y - r * 0.05, 12, 5, 5, -90), darker(blue, 0.35), "none");
        gloss(s, x - r * 0.45, y - r * 0.45, r * 0.22, r * 0.14, 0.6);
    }
}

void peach(Svg& s) {
    leaf(s, 132, 58, 196, 26, 20);
    const std::string p = "#ffb08a";
    // The gradient's centre is up and to the left of the fruit's middle, which puts the light
    // there and the redder tone at the far edge.
    s.path("M128 60 Q58 40 42 120 Q36 200 128 228 Q220 200 214 120 Q198 40 128 60 Z",
           s.radialGradient(100, 100, 150, {{0, lighter(p, 0.45)}, {0.7, p}, {1, "#f57a7a"}}), pal::outline, kLine);
    s.path("M128 62 Q100 140 128 226", "none", darker(p, 0.25), 5, 0.6);
    gloss(s, 82, 100, 16, 22, 0.5);
}
}  // namespace

// The file name is the array index plus one, so rose becomes 1.svg and peach 10.svg. Reordering
// the array renumbers the pictures, and a new entry also needs a higher loop bound.
void ingredients(const std::filesystem::path& dir) {
    const std::function<void(Svg&)> draw[] = {rose, lemon, strawberry, lavender, mint,
                                              orange, cherries, jasmine, blueberries, peach};
    for (int i = 0; i < 10; ++i) {
        Svg s(256, 256);
        draw[i](s);
        s.save(dir / (std::to_string(i + 1) + ".svg"));
    }
}

}  // namespace artgen::duhi

// The bathroom: an aqua tiled wall with a pink trim, a rosy tiled floor running back to the wall, a
// white shower tray where the girl stands, a gathered curtain on its rod, a shelf for the washcloth with
// bottles, a hook for the towel, a plant, a rubber duck and a few soap bubbles on the wall.
#include <random>

#include "tools/artgen/bath/bath.h"
#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::bath {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;

namespace {

// Paints the bathroom as one SVG picture of 1080 by 1920 units and saves it. Each helper appends
// its shapes to the same Svg, and later shapes cover earlier ones, so the order of calls in
// background() is the depth of the room. Gradients are made with coordinates of the whole picture
// and handed on as a fill, so a shape that moves needs its gradient moved too. The scattered
// details come from generators with fixed seeds, so running it again with the same standard
// library gives the same picture.
constexpr double kW = 1080, kH = 1920;
// The bands meet exactly: upper wall from 0 to 1180, trim to 1218, lower wall to 1560, floor to
// the bottom edge.
constexpr double kTrimTop = 1180, kTrimBottom = 1218, kFloorTop = 1560;

void tiledWall(Svg& s, double top, double bottom, double tile, const std::string& light, const std::string& dark) {
    s.rect(0, top, kW, bottom - top, 0, s.linearGradient(0, top, 0, bottom, {{0, light}, {1, dark}}));
    // Seeding from `top` gives the two walls different patterns, 3 for the upper one and 1221 for
    // the lower, while each stays the same from run to run.
    std::mt19937 r(int(top) + 3);
    std::uniform_real_distribution<double> shade(0.0, 1.0);
    for (double y = top; y < bottom; y += tile)
        for (double x = 0; x < kW; x += tile) {
            // One draw per tile, whatever its result; about 22 tiles in a hundred get the paler
            // veil, inset by 4 so that the joints stay free.
            if (shade(r) < 0.22) s.rect(x + 4, y + 4, tile - 8, tile - 8, 8, "#ffffff", "none", 0, 0.22);
            s.rect(x + 10, y + 9, tile * 0.34, 7, 3.5, "#ffffff", "none", 0, 0.35);  // a glint on each tile
        }
    std::string grid;
    // Lines start one tile in, so none runs along the top or left edge of the wall.
    for (double y = top + tile; y < bottom; y += tile) grid += "M0 " + fmt(y) + " L" + fmt(kW) + " " + fmt(y) + " ";
    for (double x = tile; x < kW; x += tile) grid += "M" + fmt(x) + " " + fmt(top) + " L" + fmt(x) + " " + fmt(bottom) + " ";
    // The same grid is stroked twice: a wide white joint, then a thin dark line along its middle
    // that gives it depth.
    s.path(grid, "none", "#ffffff", 5, 0.75);
    s.path(grid, "none", darker(dark, 0.25), 1.5, 0.35);
}

void trim(Svg& s) {
    s.rect(0, kTrimTop, kW, kTrimBottom - kTrimTop, 0,
           s.linearGradient(0, kTrimTop, 0, kTrimBottom, {{0, lighter(pal::pink, 0.3)}, {1, pal::rose}}), pal::outline, 3);
    // Stars stand at 30, 90 and on to 1050, which leaves the same half gap of 30 at both sides.
    for (double x = 30; x < kW; x += 60)
        s.path(artgen::doll::starPath(x, (kTrimTop + kTrimBottom) / 2, 10, 4, 4, 0), "#ffffff", "none", 0, 0.8);
}

// Rows of tiles running back to the wall, so the floor reads as lying flat.
void floor(Svg& s) {
    s.rect(0, kFloorTop, kW, kH - kFloorTop, 0,
           s.linearGradient(0, kFloorTop, 0, kH, {{0, "#f7dbe9"}, {1, "#e8adc9"}}));
    std::string lines;
    const double vanishX = 540, vanishY = 900;
    // The joints start 900 beyond each side because they close in towards the vanishing point. t
    // is 660 / 1020, about 0.65, so a joint from x 0 at the bottom meets the wall at about 191;
    // without the extra ones the floor's far corners would be bare.
    for (double x = -900; x <= kW + 900; x += 150) {
        const double t = (kFloorTop - vanishY) / (kH - vanishY);
        const double topX = vanishX + (x - vanishX) * t;
        lines += "M" + fmt(topX) + " " + fmt(kFloorTop) + " L" + fmt(x) + " " + fmt(kH) + " ";
    }
    // The gaps widen towards the viewer, 40, 55, 70 and 90 from the wall on; even gaps would make
    // the floor look upright.
    for (double y : {1600.0, 1655.0, 1725.0, 1815.0}) lines += "M0 " + fmt(y) + " L" + fmt(kW) + " " + fmt(y) + " ";
    s.path(lines, "none", "#ffffff", 4, 0.6);
    // Lies across the edge from 1552 to 1568 and hides the seam between wall and floor, so it is
    // drawn after both.
    s.rect(0, kFloorTop - 8, kW, 16, 0, s.linearGradient(0, kFloorTop - 8, 0, kFloorTop + 8,
                                                         {{0, "#ffffff"}, {1, darker("#f7dbe9", 0.12)}}),
           pal::outline, 3);
}

void showerTray(Svg& s) {
    s.ellipse(540, 1695, 330, 64, pal::outline, "none", 0, 0.16);
    // The gradient spans the ellipse exactly, 1678 less and plus 66. The rim darkens downwards and
    // the basin inside it lightens, which makes the basin look sunken.
    s.ellipse(540, 1678, 318, 66, s.linearGradient(0, 1612, 0, 1744, {{0, "#ffffff"}, {1, "#d7e3f1"}}), pal::outline, 4);
    s.ellipse(540, 1672, 270, 46, s.linearGradient(0, 1626, 0, 1718, {{0, "#dcebf7"}, {1, "#f7fbff"}}), pal::outline,
              2.5, 0.9);
    s.ellipse(540, 1676, 28, 9, "#b9c6d6", pal::outline, 2.5);
    s.path("M520 1676 L560 1676 M540 1669 L540 1683", "none", pal::outline, 1.8, 0.6);
    s.ellipse(420, 1650, 70, 9, "#ffffff", "none", 0, 0.7);
}

void curtain(Svg& s) {
    s.rect(0, 292, kW, 18, 9, s.linearGradient(0, 292, 0, 310, {{0, "#ffffff"}, {1, "#aeb8c8"}}), pal::outline, 3);
    for (double x : {1062.0}) s.ellipse(x, 301, 16, 16, pal::silver, pal::outline, 3);
    // Folds: wavy panels from the rod, gathered by a tie-back, flaring out below it.
    const std::string fill = s.linearGradient(0, 0, 190, 0, {{0, pal::rose}, {0.55, lighter(pal::pink, 0.25)}, {1, pal::pink}});
    s.path("M0 306 L178 306 Q150 600 96 960 Q150 1240 210 1520 L0 1520 Z", fill, pal::outline, 4);
    // Each fold follows the cloth in to the tie-back at 960 and out again through factors of its
    // x: the one at 134 passes 77 there, inside the edge at 96, and ends at 174 near the hem.
    for (double x : {40.0, 88.0, 134.0})
        s.path("M" + fmt(x) + " 312 Q" + fmt(x * 0.7) + " 640 " + fmt(x * 0.5 + 10) + " 960 Q" + fmt(x * 0.8 + 20) +
                   " 1240 " + fmt(x + 40) + " 1510",
               "none", darker(pal::rose, 0.2), 2.5, 0.45);
    // Drawn after the cloth, so the rings lie over its top edge and the rod.
    for (double x = 12; x < 178; x += 30) s.ellipse(x, 306, 9, 12, "none", pal::silver, 4);
    s.path("M0 1510 Q52 1530 104 1510 Q156 1530 210 1516", "none", "#ffffff", 6, 0.8);
    for (double y = 360; y < 1480; y += 90)
        for (double x = 22; x < 170; x += 56) {
            // Spreads the dots with the cloth: the shift is zero at the tie-back and grows with
            // the distance from it and with x. At y 360 the dot of x 134 moves right by 42 * 134 /
            // 170, about 33.
            const double dx = (y > 960 ? (y - 960) * 0.08 : (960 - y) * 0.07) * (x / 170.0);
            s.ellipse(x + dx - 30, y, 9, 9, "#ffffff", "none", 0, 0.55);
        }
    // Centred on 960, the curtain's narrowest point; folds and dots shift around that same height,
    // so they must move together.
    s.rect(70, 944, 64, 32, 14, s.linearGradient(0, 944, 0, 976, {{0, pal::lemon}, {1, pal::goldShade}}), pal::outline, 3);
}

void shelf(Svg& s) {
    // Brackets under the board.
    for (double x : {810.0, 1030.0})
        s.path("M" + fmt(x - 8) + " 880 L" + fmt(x + 8) + " 880 L" + fmt(x + 8) + " 930 Q" + fmt(x) + " 946 " +
                   fmt(x - 8) + " 930 Z",
               "#ffffff", pal::outline, 3);
    // Drawn over the tops of the brackets, which begin at 880 while the board reaches 884. It runs
    // to 1100, past the picture's edge, so the shelf seems to go on.
    s.rect(760, 858, 340, 26, 10, s.linearGradient(0, 858, 0, 884, {{0, "#ffffff"}, {1, "#cfd9ea"}}), pal::outline, 4);
    s.rect(776, 862, 120, 5, 2.5, "#ffffff", "none", 0, 0.9);
    // Two bottles at the wall's edge.
    s.path("M1016 858 L1016 770 Q1016 752 1034 752 L1050 752 Q1068 752 1068 770 L1068 858 Z",
           s.linearGradient(1016, 0, 1068, 0, {{0, lighter(pal::mint, 0.3)}, {1, darker(pal::teal, 0.05)}}), pal::outline, 4);
    s.rect(1030, 726, 24, 28, 6, pal::lavender, pal::outline, 3);
    s.rect(1024, 790, 36, 34, 8, "#ffffff", "none", 0, 0.8);
    s.path(artgen::doll::starPath(1042, 807, 11, 5, 5), pal::rose);
    s.path("M1072 858 L1072 808 Q1072 796 1084 796 L1080 796 L1080 858 Z", pal::lemon, pal::outline, 3);
}

void hook(Svg& s) {
    // The gradient's centre sits up and left of the knob's, which puts the highlight on that side.
    s.ellipse(905, 1004, 30, 30, s.radialGradient(896, 994, 34, {{0, "#ffffff"}, {1, "#aab5c6"}}), pal::outline, 4);
    s.ellipse(905, 1004, 12, 12, pal::silver, pal::outline, 2.5);
}

void plant(Svg& s) {
    const std::string leaf = s.linearGradient(0, 1330, 0, 1560, {{0, lighter(pal::mint, 0.2)}, {1, darker(pal::teal, 0.1)}});
    for (auto [tipX, tipY, side] : {std::tuple{40.0, 1360.0, -1.0}, {95.0, 1320.0, 1.0}, {160.0, 1380.0, 1.0},
                                    {10.0, 1430.0, -1.0}, {190.0, 1450.0, 1.0}}) {
        const double baseX = 100, baseY = 1560;
        // `side` picks the way a leaf bows. For the tip at (40, 1360) with side -1, mx is 34 and
        // the two edges bend through x 84 and x 4, so the leaf leans left.
        const double mx = (tipX + baseX) / 2 + side * 36, my = (tipY + baseY) / 2;
        s.path("M" + fmt(baseX) + " " + fmt(baseY) + " Q" + fmt(mx - side * 50) + " " + fmt(my) + " " + fmt(tipX) + " " +
                   fmt(tipY) + " Q" + fmt(mx + side * 30) + " " + fmt(my + 30) + " " + fmt(baseX + 8) + " " + fmt(baseY) + " Z",
               leaf, pal::outline, 3.5);
        s.path("M" + fmt(baseX + 4) + " " + fmt(baseY - 4) + " Q" + fmt(mx) + " " + fmt(my + 10) + " " + fmt(tipX) + " " +
                   fmt(tipY),
               "none", darker(pal::teal, 0.3), 2, 0.45);
    }
    // The pot comes after the leaves to hide the point at (100, 1560) where they all start, and
    // its rim after that to cover the pot's upper edge.
    s.path("M40 1548 L160 1548 L146 1660 Q100 1676 54 1660 Z",
           s.linearGradient(40, 0, 160, 0, {{0, lighter(pal::coral, 0.3)}, {1, darker(pal::coral, 0.1)}}), pal::outline, 4);
    s.rect(32, 1534, 136, 26, 10, s.linearGradient(0, 1534, 0, 1560, {{0, lighter(pal::coral, 0.45)}, {1, pal::coral}}),
           pal::outline, 4);
    s.path("M62 1584 Q100 1596 138 1584", "none", "#ffffff", 5, 0.6);
}

void duck(Svg& s, double x, double y) {
    // Body and head share this gradient, which spans both from y - 70 to y + 20, so the colour
    // runs on across the neck.
    const std::string body = s.linearGradient(0, y - 70, 0, y + 20, {{0, lighter(pal::lemon, 0.35)}, {1, pal::gold}});
    s.ellipse(x, y + 24, 70, 10, pal::outline, "none", 0, 0.15);
    s.path("M" + fmt(x - 66) + " " + fmt(y - 10) + " Q" + fmt(x - 70) + " " + fmt(y + 22) + " " + fmt(x - 20) + " " +
               fmt(y + 22) + " L" + fmt(x + 36) + " " + fmt(y + 22) + " Q" + fmt(x + 70) + " " + fmt(y + 18) + " " +
               fmt(x + 64) + " " + fmt(y - 18) + " Q" + fmt(x + 40) + " " + fmt(y - 4) + " " + fmt(x + 10) + " " +
               fmt(y - 14) + " Q" + fmt(x - 30) + " " + fmt(y - 20) + " " + fmt(x - 66) + " " + fmt(y - 10) + " Z",
           body, pal::outline, 4);
    s.ellipse(x - 20, y - 48, 30, 28, body, pal::outline, 4);
    s.path("M" + fmt(x - 48) + " " + fmt(y - 46) + " Q" + fmt(x - 74) + " " + fmt(y - 44) + " " + fmt(x - 72) + " " +
               fmt(y - 34) + " Q" + fmt(x - 60) + " " + fmt(y - 30) + " " + fmt(x - 44) + " " + fmt(y - 36) + " Z",
           pal::coral, pal::outline, 3);
    s.ellipse(x - 28, y - 54, 5, 6, pal::ink);
    s.ellipse(x - 30, y - 56, 1.8, 1.8, "#ffffff");
    s.path("M" + fmt(x + 4) + " " + fmt(y - 2) + " Q" + fmt(x + 26) + " " + fmt(y + 14) + " " + fmt(x + 44) + " " + fmt(y - 4),
           "none", pal::goldShade, 2.5, 0.7);
    s.ellipse(x - 12, y - 62, 8, 5, "#ffffff", "none", 0, 0.6);
}

void wallBubbles(Svg& s) {
    std::mt19937 r(21);
    // The centres start at 230, right of the curtain, whose hem reaches 210.
    std::uniform_real_distribution<double> x(230, 1050), y(340, 1150), size(10, 34);
    for (int i = 0; i < 16; ++i) {
        // Drawn in the order x, y, size; changing the order, or adding a draw, moves every bubble
        // that follows.
        const double cx = x(r), cy = y(r), rr = size(r);
        s.ellipse(cx, cy, rr, rr, "#ffffff", "#ffffff", 3, 0.28);
        s.ellipse(cx - rr * 0.35, cy - rr * 0.35, rr * 0.28, rr * 0.18, "#ffffff", "none", 0, 0.7);
    }
}

void bathMat(Svg& s) {
    s.ellipse(820, 1820, 190, 40, s.linearGradient(0, 1780, 0, 1860, {{0, lighter(pal::lavender, 0.3)}, {1, pal::lavender}}),
              pal::outline, 3.5);
    s.ellipse(820, 1820, 160, 28, "none", "#ffffff", 3, 0.6);
}

}  // namespace

void background(const std::filesystem::path& dir) {
    Svg s(kW, kH);
    // Ten tiles of 108 fill the width exactly, but the rows do not fit the height: the eleventh
    // begins at 1080 and its veil reaches 1184, beyond the wall's end at 1180. The trim covers
    // that, and the floor does the same for the lower wall, so both must come after the walls.
    tiledWall(s, 0, kTrimTop, 108, "#e3f8fb", "#bfe9f1");
    tiledWall(s, kTrimBottom, kFloorTop, 108, "#cdeee6", "#aee0d6");
    trim(s);
    wallBubbles(s);
    floor(s);
    bathMat(s);
    showerTray(s);
    curtain(s);
    shelf(s);
    hook(s);
    plant(s);
    // Comes after the tray because it overlaps it: the tray's rim reaches x 858 and the duck's
    // body starts at about 800.
    duck(s, 870, 1720);
    s.save(dir / "background.svg");
}

}  // namespace artgen::bath

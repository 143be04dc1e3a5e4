// The heads-up display: level badges, coin and crystal icons, value plates and the top band.
#include <algorithm>
#include <cmath>

#include "tools/uikit/kit/glyphs.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

// Paints back to front, so the order of the calls decides what covers what: shadow, rim, inner
// face, heart, gloss. Sizes and offsets are fractions of r, which lets the same code serve an icon
// and a heap. The shadow reaches lowest, to cy + 1.1 * r, and a caller has to leave room for it.
void drawCoin(Pic& pic, double cx, double cy, double r) {
    // The floor keeps the outline visible on small coins: r 42 gives 2.94, while an r below about
    // 35.7 stays at 2.5.
    const double s = std::max(2.5, r * 0.07);
    pic.fill(circle(cx, cy + r * 0.1, r), kOutline, 0.22);
    pic.outlined(circle(cx, cy, r), pic.vertical(cy - r, cy + r, "#ffe98a", "#f0a12a"), s);
    // The face runs dark to light over the same span in which the rim runs light to dark; the
    // reversal makes the middle look pressed in.
    pic.outlined(circle(cx, cy, r * 0.74), pic.vertical(cy - r, cy + r, "#f7b53a", "#ffe27a"), s * 0.6, "#d98a1e");
    // A slightly larger, darker heart sits 0.06 * r below the light one, so its lower edge shows
    // as thickness.
    pic.fill(heart(cx, cy + r * 0.04, r * 0.72, r * 0.64), "#e8951f");
    pic.fill(heart(cx, cy - r * 0.02, r * 0.66, r * 0.58), pic.vertical(cy - r * 0.3, cy + r * 0.3, "#fff6c4", "#ffd04d"));
    pic.fill(ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.28, r * 0.14), "#ffffff", 0.75);
}

void drawCrystal(Pic& pic, double cx, double cy, double r) {
    const double s = std::max(2.5, r * 0.07);
    // X and Y turn offsets in units of r into picture coordinates. The facets repeat the same
    // offsets as the outline, so neighbouring pieces meet without gaps; move a corner in one
    // polygon and it has to move in the others that share it.
    auto X = [&](double u) { return cx + u * r; };
    auto Y = [&](double v) { return cy + v * r; };
    const std::string outline = polygon({X(-0.55), Y(-0.62), X(0.55), Y(-0.62), X(0.98), Y(-0.14), X(0), Y(0.98),
                                         X(-0.98), Y(-0.14)});
    // The path already holds absolute coordinates, so the shadow is made by shifting the drawing
    // with a translate instead of building a second path. The matching end() has to come before
    // the body is drawn, or the body would shift too.
    pic.begin("translate(0 " + fmt(r * 0.1) + ")");
    pic.fill(outline, kOutline, 0.22);
    pic.end();
    pic.outlined(outline, "#7fc0ff", s);
    // Facets: the crown above the girdle line, the pavilion below it.
    pic.fill(polygon({X(-0.55), Y(-0.62), X(-0.2), Y(-0.14), X(-0.98), Y(-0.14)}), "#c9ecff");
    pic.fill(polygon({X(-0.55), Y(-0.62), X(0.55), Y(-0.62), X(0.2), Y(-0.14), X(-0.2), Y(-0.14)}), "#eefaff");
    pic.fill(polygon({X(0.55), Y(-0.62), X(0.98), Y(-0.14), X(0.2), Y(-0.14)}), "#a9dcff");
    pic.fill(polygon({X(-0.98), Y(-0.14), X(-0.2), Y(-0.14), X(0), Y(0.98)}), "#8fc9ff");
    pic.fill(polygon({X(-0.2), Y(-0.14), X(0.2), Y(-0.14), X(0), Y(0.98)}), "#b8e4ff");
    pic.fill(polygon({X(0.2), Y(-0.14), X(0.98), Y(-0.14), X(0), Y(0.98)}), "#6aa8f2");
    // The facets reach right up to the outline and cover the inner part of its stroke, so the
    // stroke is drawn once more on top without a fill.
    pic.svg().path(outline, "none", kOutline, s);
    pic.line("M" + fmt(X(-0.98)) + " " + fmt(Y(-0.14)) + "H" + fmt(X(0.98)), kOutline, s * 0.45, 0.5);
    drawSparkle(pic, X(-0.42), Y(-0.34), r * 0.28);
}

// The colour goes round in fives: level 1 is mint, 5 is yellow and 6 would be mint again. Levels
// count from 1, because % keeps the sign in C++ and level 0 would give index -1.
void drawLevelBadge(Pic& pic, double cx, double cy, double r, int level) {
    static const Tone* tones[5] = {&tone::mint, &tone::blue, &tone::lilac, &tone::pink, &tone::yellow};
    const Tone& t = *tones[(level - 1) % 5];
    candy(pic, starShape(cx, cy, r, r * 0.56, 0.9), t, r * 0.08, strokeFor(r * 2));
    // The digit's offsets are multiplied by the same scale as the digit, so it keeps its place in
    // the star at any r. With r 80 the scale is 0.72, and a badge centred at (85, 88) gets its
    // digit at about (62.7, 57).
    const double scale = r * 0.9 / 100;
    drawGlyphScaled(pic, digit(level), cx - 31 * scale, cy - 52 * scale + r * 0.08, scale,
                    {"#ffffff", "#fff2c4", kOutline, 8});
}

void makeHud(Catalogue& c) {
    c.section("Heads-up display",
              "Layout used by the mock-ups: top band at (0, 0); level badge 170 x 170 at (16, 14); coin icon "
              "100 x 100 at (190, 26) over the left end of a value plate 280 x 88 at (236, 32); crystal icon at "
              "(540, 26) over a plate at (586, 32); experience bar frame at (204, 140) with its text centred on it; "
              "settings button 150 x 150 at (914, 18). The value texts go on the plates at x +60..+260 of the "
              "plate, bold, plum.");
    {
        Pic pic(1080, 250);
        // The outline goes along the top, down the right side and then back leftwards along the
        // scallops; the closing Z draws the left side.
        std::string d = "M0 0H1080V196";
        // Twelve scallops of 90 fill the width of 1080 exactly, the first from x 1080 to 990 and
        // the last ending at 0. A quadratic curve goes half-way to its control point, so with ends
        // at 196 and control at 236 the lowest point is y 216.
        for (int i = 0; i < 12; ++i) {
            const double x = 1080 - i * 90;
            d += "Q" + fmt(x - 45) + " 236 " + fmt(x - 90) + " 196";
        }
        d += "Z";
        pic.begin("translate(0 10)");
        pic.fill(d, kOutline, 0.18);
        pic.end();
        pic.outlined(d, pic.vertical(0, 236, "#ffd6e8", "#ffa8cf"), 5);
        pic.fill("M0 0H1080V22H0Z", "#ffffff", 0.35);
        std::string stitch = "M0 186";
        // The stitching follows the same scallops about 10 px higher: its joins are at 186 and its
        // lowest points at 205.
        for (int i = 0; i < 12; ++i) {
            const double x = i * 90;
            stitch += "Q" + fmt(x + 45) + " 224 " + fmt(x + 90) + " 186";
        }
        pic.svg().add("<path d='" + stitch +
                      "' fill='none' stroke='#ffffff' stroke-width='4' stroke-dasharray='12 10' opacity='0.85'/>");
        c.save(pic, "ui/hud/top_band", "hub and play scenes: the band behind the HUD along the top edge");
    }
    {
        // The dim's top edge under the band: from y 196 of the screen down to 250, white below the
        // band's scallops with their shadow and below the experience bar (tinted by the panel).
        Pic pic(1080, 54);
        std::string d = "M0 54";
        // Steps of 5 divide 1080 evenly, so both side edges get a point of their own.
        for (int x = 0; x <= 1080; x += 5) {
            // t is the position inside one scallop of the top band. The control point lies midway
            // between the ends, so x moves evenly with t and the curve's height can be worked out
            // straight from x.
            const double t = std::fmod(1080.0 - x, 90.0) / 90.0;
            // 206 is the band's join at 196 plus its shadow's shift of 10. At x 1035, t is 0.5 and
            // y is 226; at a join t is 0 and y is 206. A change to the band's scallops or shadow
            // has to be repeated here, or the two edges part.
            double y = 206 + 2 * t * (1 - t) * 40;  // the shadow's lower curve
            // Between these x values the edge never rises above 222: a join at x 360 moves from
            // 206 to 222, while a scallop's low point at 226 stays.
            if (x >= 316 && x <= 924) y = std::max(y, 222.0);
            // Subtracting 196 turns screen y into picture y, so 226 becomes 30.
            d += "L" + fmt(x) + " " + fmt(y - 196);
        }
        d += "L1080 54Z";
        pic.fill(d, "#ffffff", 1);
        c.save(pic, "ui/hud/dim_edge", "panels that keep the HUD bright: the dim's top edge along the band");
    }
    for (int level = 1; level <= 5; ++level) {
        Pic pic(170, 170);
        drawLevelBadge(pic, 85, 88, 80, level);
        c.save(pic, "ui/hud/level_" + std::to_string(level),
               "level badge of level " + std::to_string(level) + " (`levelPicture[" + std::to_string(level - 1) +
                   "]`, `txtLevel`, `numberStar`)");
    }
    {
        Pic pic(280, 88);
        // The corner radius of 37 is half the height of 74, which makes both ends full half
        // circles.
        plate(pic, roundRectShape(4, 4, 272, 74, 37), "#ffffff", "#ffe4f0", 5, true, 6);
        c.save(pic, "ui/hud/plate_value", "HUD plate behind the coin count (`txtCoin`) or the crystal count "
                                          "(`txtCrystall`); the icon overlaps its left end");
    }
    c.section("Currency", "One picture for every size: drawn 100 x 100 in the HUD, 56..64 on tiles and price lines, "
                          "140..200 in reward windows.");
    {
        Pic pic(100, 100);
        // The centre sits above the middle to make room for the shadow, which ends at 46 + 1.1 *
        // 42 = 92.2.
        drawCoin(pic, 50, 46, 42);
        c.save(pic, "ui/currency/coin", "coin (`valuta[0]`, `cointSprite`, `rewardPicturePresent[0]`)");
    }
    {
        Pic pic(100, 100);
        drawCrystal(pic, 50, 50, 44);
        c.save(pic, "ui/currency/crystal", "crystal (`valuta[1]`, `crystallSprite`, `rewardPicturePresent[1]`)");
    }
    {
        Pic pic(220, 180);
        drawCoin(pic, 70, 120, 46);
        drawCoin(pic, 150, 124, 44);
        // The upper coin is drawn last and largest, so it overlaps the two below it.
        drawCoin(pic, 108, 76, 50);
        drawSparkle(pic, 186, 48, 16);
        c.save(pic, "ui/currency/coin_pile", "a heap of coins for reward windows and the winner panel");
    }
    {
        Pic pic(220, 180);
        drawCrystal(pic, 64, 120, 44);
        drawCrystal(pic, 158, 122, 42);
        drawCrystal(pic, 110, 76, 52);
        drawSparkle(pic, 188, 44, 16);
        c.save(pic, "ui/currency/crystal_pile", "a heap of crystals for reward windows and the winner panel");
    }
}

}  // namespace uikit

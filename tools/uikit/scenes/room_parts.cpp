/*
 * Paints the walls, floor, furniture and decorations of a dressing room, each function adding one
 * piece to the Pic at the position the caller gives. A piece is built back to front, in many cases
 * from an offset shadow, gradient bodies with a thin outline, and translucent white highlights.
 * Walls and floor span the whole picture width, while standing furniture takes the y of its foot
 * and grows upwards from there. Pieces hide one another purely by call order, so a scene starts
 * with walls and floor and ends with what is nearest to the viewer.
 */
#include "tools/uikit/scenes/room_parts.h"

#include <cmath>
#include <tuple>

namespace uikit::room {

using artgen::fmt;

namespace {
std::string P(double x, double y) { return fmt(x) + " " + fmt(y); }
// Call it before painting the piece itself: it repeats the outline dy lower, and the piece then
// covers all but the strip that sticks out below.
void shadowOf(Pic& pic, const std::string& d, double dy, double opacity = 0.16) {
    pic.begin("translate(0 " + fmt(dy) + ")");
    pic.fill(d, kOutline, opacity);
    pic.end();
}
// Outlines go through here to get kLine in place of the kOutline default of Pic::outlined.
void drawn(Pic& pic, const std::string& d, const std::string& paint, double w = 4) { pic.outlined(d, paint, w, kLine); }
}  // namespace

void stripedWall(Pic& pic, double y0, double y1, const char* a, const char* b, double stripe) {
    pic.svg().rect(0, y0, pic.width(), y1 - y0, 0, a);
    std::string d;
    // The period is two stripes and the first band starts half a stripe in, so a stripe of 60
    // paints 30..90, 150..210 and so on. The stripe must be above zero for the loop to end; a last
    // band past the right edge is cut off by the canvas.
    for (double x = stripe * 0.5; x < pic.width(); x += stripe * 2)
        d += "M" + P(x, y0) + "H" + fmt(x + stripe) + "V" + fmt(y1) + "H" + fmt(x) + "Z";
    pic.fill(d, b);
    // A white veil that fades out downwards, laid over both stripe colours to lighten the upper
    // wall.
    pic.svg().rect(0, y0, pic.width(), y1 - y0, 0, pic.vertical(y0, y1, "#ffffff", "#ffffff", 0.35, 0));
}

void dottedWall(Pic& pic, double y0, double y1, const char* base, const char* top, const char* dot) {
    // The top colour belongs to y0 and the base colour to y1, although base comes first in the
    // parameters.
    pic.svg().rect(0, y0, pic.width(), y1 - y0, 0, pic.vertical(y0, y1, top, base));
    std::string dots, hearts;
    int row = 0;
    // Rows and columns are 90 apart, and odd rows shift by half of that, so the marks sit like
    // bricks.
    for (double y = y0 + 40; y < y1; y += 90, ++row)
        for (double x = (row % 2 ? 45 : 0) + 20; x < pic.width(); x += 90) {
            // Each third mark is a heart, moved on by the row number: row 0 has hearts at x 20 and
            // 290, row 1 has its first at x 245. This spreads them diagonally instead of stacking
            // them in columns.
            if ((row + int(x / 90)) % 3 == 0)
                hearts += heart(x, y, 20, 18);
            else
                dots += circle(x, y, 5);
        }
    pic.fill(dots, dot, 0.7);
    pic.fill(hearts, dot, 0.8);
}

void wainscot(Pic& pic, double y0, double y1) {
    const double w = pic.width();
    pic.svg().rect(0, y0, w, y1 - y0, 0, pic.vertical(y0, y1, "#fff9fc", "#fbe6f0"));
    // Panels are 150 wide with gaps of 30, and one is drawn only if it ends short of the right
    // edge. On a width of 1080 the last starts at 750. They are 80 lower than the wainscot, which
    // therefore has to be taller than that.
    for (double x = 30; x + 150 < w; x += 180)
        pic.outlined(roundRect(x, y0 + 40, 150, y1 - y0 - 80, 12), "none", 4, "#efc6d9");
    // The rail starts 6 above y0 so that it hides the seam with the wall; both rails come after
    // the panels.
    pic.svg().rect(0, y0 - 6, w, 22, 0, "#ffffff", kLine, 4);
    pic.svg().rect(0, y1 - 26, w, 26, 0, "#f3d3e2", kLine, 4);
}

void planks(Pic& pic, double y0, double y1, const char* top, const char* bottom) {
    const double w = pic.width();
    pic.svg().rect(0, y0, w, y1 - y0, 0, pic.vertical(y0, y1, top, bottom));
    std::string lines;
    double y = y0, gap = 34;
    int row = 0;
    while (y < y1) {
        // Each row is 1.16 times as deep as the one before (34, 39.4, 45.8), which makes the floor
        // seem to come towards the viewer. The last row may end below y1; in the hub that is the
        // lower edge of the canvas.
        const double next = y + gap;
        lines += "M0 " + fmt(next) + "H" + fmt(w);
        // The board ends start at 90 in even rows and at 210 in odd ones, so the joints of
        // neighbouring rows do not line up.
        for (double x = (row % 2 ? 120 : 0) + 90; x < w; x += 260) lines += "M" + P(x, y) + "V" + fmt(next);
        y = next;
        gap *= 1.16;
        ++row;
    }
    pic.svg().add("<path d='" + lines + "' fill='none' stroke='" + std::string(kLine) +
                  "' stroke-width='3' opacity='0.22'/>");
    // A soft shade over the first 60 units, fading to nothing, sets the floor off from the wall.
    pic.svg().rect(0, y0, w, 60, 0, pic.vertical(y0, y0 + 60, kOutline, kOutline, 0.16, 0));
}

// Concentric ellipses, largest first. The inner ones shrink a little more in height than in width,
// but the flat shape still leaves a narrow border in front: with radii 400 and 96 the pale field
// starts 80 in from the side and about 25 from the front.
void rug(Pic& pic, double cx, double cy, double rx, double ry, const Tone& t) {
    pic.fill(ellipse(cx, cy + 10, rx, ry), kOutline, 0.14);
    drawn(pic, ellipse(cx, cy, rx, ry), pic.vertical(cy - ry, cy + ry, t.light, t.mid), 5);
    pic.fill(ellipse(cx, cy, rx * 0.8, ry * 0.74), "#ffffff", 0.35);
    pic.svg().add("<path d='" + ellipse(cx, cy, rx * 0.9, ry * 0.86) +
                  "' fill='none' stroke='#ffffff' stroke-width='5' stroke-dasharray='18 14' opacity='0.9'/>");
    pic.fill(ellipse(cx, cy, rx * 0.55, ry * 0.48), t.light, 0.8);
}

void window(Pic& pic, double x, double y, double w, double h, bool arched) {
    // Returns the window outline moved inwards by the given amount on all sides, so frame (0) and
    // glass (22) keep the same form.
    auto shape = [&](double in) {
        const double X = x + in, Y = y + in, W = w - 2 * in, H = h - 2 * in;
        if (!arched) return roundRect(X, Y, W, H, 14);
        // The arch is a half circle across the full width, so an arched window must be at least
        // half as high as it is wide: a width of 300 gives the glass a radius of 128.
        const double r = W / 2;
        return "M" + P(X, Y + H) + "L" + P(X, Y + r) + "A" + fmt(r) + " " + fmt(r) + " 0 0 1 " + P(X + W, Y + r) +
               "L" + P(X + W, Y + H) + "Z";
    };
    shadowOf(pic, shape(0), 12);
    drawn(pic, shape(0), pic.vertical(y, y + h, "#ffffff", "#f6e3ee"), 5);
    drawn(pic, shape(22), pic.vertical(y, y + h, "#a9dcff", "#fff0f7"), 4);
    // Sky: a sun glow and two soft clouds.
    pic.fill(circle(x + w * 0.7, y + h * 0.3, w * 0.22), pic.radial(x + w * 0.7, y + h * 0.3, w * 0.22, "#fffbe0",
                                                                      "#fff3b0", 0.95, 0));
    // Cloud centre as shares of the window's width and height, then a scale.
    for (auto [cx, cy, k] : {std::tuple{0.32, 0.42, 1.0}, std::tuple{0.68, 0.62, 0.8}}) {
        const double X = x + w * cx, Y = y + h * cy, s = w * 0.09 * k;
        // The three puffs share one path, so their overlaps are painted once; separate translucent
        // fills would show lighter patches where they meet.
        pic.fill(ellipse(X, Y, s * 1.9, s * 0.7) + circle(X - s * 0.6, Y - s * 0.4, s * 0.75) +
                     circle(X + s * 0.4, Y - s * 0.6, s * 0.95),
                 "#ffffff", 0.9);
    }
    // A slanted band of glare. Both long sides shift by 0.22 of the width, which keeps them
    // parallel.
    pic.fill(polygon({x + w * 0.2, y + h * 0.9, x + w * 0.42, y + h * 0.2, x + w * 0.52, y + h * 0.2,
                      x + w * 0.3, y + h * 0.9}),
             "#ffffff", 0.35);
    // The glazing bars follow the sky and the glare because they lie in front of the glass. The
    // half width of 7 is taken off to centre them.
    pic.svg().rect(x + w / 2 - 7, y + 18, 14, h - 36, 4, "#ffffff", kLine, 3);
    pic.svg().rect(x + 18, y + h * 0.55 - 7, w - 36, 14, 4, "#ffffff", kLine, 3);
    // The sill begins 6 above the window's lower edge and so covers the outline there.
    const double sill = y + h - 6;
    shadowOf(pic, roundRect(x - 24, sill, w + 48, 30, 10), 8);
    drawn(pic, roundRect(x - 24, sill, w + 48, 30, 10), pic.vertical(sill, sill + 30, "#ffffff", "#f1d3e2"));
}

void curtains(Pic& pic, double x, double y, double w, double h, const Tone& t, bool valance) {
    const double drape = valance ? 0.34 : 0.24;
    const std::string paint = pic.vertical(y, y + h, t.light, t.mid);
    for (int side = 0; side < 2; ++side) {
        // X measures inwards from a point 40 outside the window, and m flips the direction, so one
        // path serves both halves. With x 100 and w 300, X(30) is 90 on the left and 410 on the
        // right.
        const double m = side == 0 ? 1 : -1, ox = side == 0 ? x - 40 : x + w + 40;
        auto X = [&](double u) { return ox + m * u; };
        // The inner edge narrows to 0.16 of the width at about half height, where the curtain is
        // tied, and widens to 0.3 at the hem.
        const std::string d = "M" + P(X(0), y) + "L" + P(X(w * drape), y) + "Q" + P(X(w * drape * 0.9), y + h * 0.34) + " " +
                              P(X(w * 0.16), y + h * 0.52) + "Q" + P(X(w * 0.26), y + h * 0.8) + " " +
                              P(X(w * 0.3), y + h) + "L" + P(X(0), y + h) + "Z";
        shadowOf(pic, d, 10);
        drawn(pic, d, paint, 4);
        pic.line("M" + P(X(w * 0.1), y + 20) + "Q" + P(X(w * 0.12), y + h * 0.4) + " " + P(X(w * 0.08), y + h * 0.5),
                 kLine, 3, 0.35);
        pic.line("M" + P(X(w * 0.12), y + h * 0.58) + "Q" + P(X(w * 0.16), y + h * 0.8) + " " + P(X(w * 0.14), y + h),
                 kLine, 3, 0.35);
        // The tie, centred on that narrowest point and painted after the folds so that they seem
        // to pass beneath it.
        pic.outlined(ellipse(X(w * 0.16), y + h * 0.52, 22, 14), t.dark, 3, kLine);
    }
    // Without a valance the rod and its end knobs are visible and finish the drawing; otherwise
    // the pelmet below hides the curtain tops.
    if (!valance) {
        drawn(pic, pill(x - 80, y - 14, w + 160, 18), pic.vertical(y - 14, y + 4, "#ffe9a8", "#f2b94a"));
        for (double bx : {x - 80.0, x + w + 80}) drawn(pic, circle(bx, y - 5, 16), "#ffd451");
        return;
    }
    std::string pelmet = "M" + P(x - 60, y - 30) + "H" + fmt(x + w + 60) + "V" + fmt(y + 30);
    const int n = 6;
    // The scallops divide the pelmet's whole width, which is the window plus 60 on either side: w
    // 480 gives six of 100.
    const double step = (w + 120) / n;
    for (int i = 0; i < n; ++i) {
        // Runs from right to left because the path has just come down the right side. The last
        // scallop ends at x - 60, and closing the path draws the left side.
        const double sx = x + w + 60 - i * step;
        // A quadratic curve reaches only halfway to its control point, so the scallops hang to y +
        // 54, not y + 78.
        pelmet += "Q" + P(sx - step / 2, y + 78) + " " + P(sx - step, y + 30);
    }
    pelmet += "Z";
    shadowOf(pic, pelmet, 10);
    drawn(pic, pelmet, pic.vertical(y - 30, y + 70, t.mid, t.dark), 4);
    pic.fill(roundRect(x - 52, y - 22, w + 104, 14, 7), "#ffffff", 0.4);
}

void plant(Pic& pic, double x, double floorY, double k) {
    pic.fill(ellipse(x, floorY, 70 * k, 12 * k), kOutline, 0.15);
    // The leaf is drawn upright with its foot near the origin, so the rotation below swings it
    // about its foot and not its middle.
    const std::string leaf = ellipse(0, -60 * k, 24 * k, 62 * k);
    const char* greens[3] = {"#9be3b6", "#6fcf97", "#b8f0cc"};
    // The upright leaf comes last in order to lie on top of the fan. With its foot 100 k above the
    // floor it reaches about 222 k, or 178 units for k 0.8.
    const double angles[7] = {-62, -36, -12, 10, 34, 58, 0};
    for (int i = 0; i < 7; ++i) {
        pic.begin("translate(" + P(x, floorY - 100 * k) + ") rotate(" + fmt(angles[i]) + ")");
        pic.outlined(leaf, greens[i % 3], 3.5, kLine);
        pic.line("M0 -8L0 " + fmt(-100 * k), "#4fae78", 3, 0.5);
        pic.end();
    }
    // The pot is painted after the leaves, and together with its rim it hides the point where they
    // meet.
    const std::string pot = "M" + P(x - 52 * k, floorY - 110 * k) + "L" + P(x + 52 * k, floorY - 110 * k) + "L" +
                            P(x + 40 * k, floorY - 4) + "Q" + P(x + 38 * k, floorY) + " " + P(x + 32 * k, floorY) +
                            "L" + P(x - 32 * k, floorY) + "Q" + P(x - 38 * k, floorY) + " " + P(x - 40 * k, floorY - 4) +
                            "Z";
    drawn(pic, pot, pic.vertical(floorY - 110 * k, floorY, "#ffc2d6", "#f08fb4"));
    drawn(pic, roundRect(x - 60 * k, floorY - 124 * k, 120 * k, 26 * k, 8 * k), "#ffd6e4");
    pic.fill(heart(x, floorY - 58 * k, 30 * k, 26 * k), "#ffffff", 0.7);
}

// Everything is measured down from the hook at top and scaled by k. The skirt reaches about 235 k
// below it and is 140 k wide, which decides the room a dress needs on a rack.
void dress(Pic& pic, double cx, double top, double k, const Tone& t) {
    pic.line("M" + P(cx, top + 18 * k) + "Q" + P(cx, top) + " " + P(cx + 10 * k, top + 4 * k), kLine, 4);
    pic.line("M" + P(cx - 44 * k, top + 40 * k) + "L" + P(cx, top + 18 * k) + "L" + P(cx + 44 * k, top + 40 * k),
             "#d9b38c", 7 * k);
    const std::string body = "M" + P(cx - 30 * k, top + 34 * k) + "Q" + P(cx, top + 46 * k) + " " +
                             P(cx + 30 * k, top + 34 * k) + "L" + P(cx + 26 * k, top + 104 * k) + "L" +
                             P(cx + 70 * k, top + 226 * k) + "Q" + P(cx, top + 244 * k) + " " +
                             P(cx - 70 * k, top + 226 * k) + "L" + P(cx - 26 * k, top + 104 * k) + "Z";
    shadowOf(pic, body, 8, 0.12);
    drawn(pic, body, pic.vertical(top + 30 * k, top + 240 * k, t.light, t.mid));
    // The belt lies across the corner where bodice and skirt meet, at 104 k.
    pic.svg().rect(cx - 27 * k, top + 96 * k, 54 * k, 14 * k, 6 * k, t.dark, kLine, 3);
    pic.fill(circle(cx, top + 103 * k, 7 * k), "#ffffff", 0.85);
    pic.line("M" + P(cx - 36 * k, top + 180 * k) + "Q" + P(cx, top + 192 * k) + " " + P(cx + 36 * k, top + 180 * k),
             "#ffffff", 4 * k, 0.6);
    pic.fill(ellipse(cx - 12 * k, top + 64 * k, 7 * k, 18 * k), "#ffffff", 0.45);
}

void clothesRack(Pic& pic, double x, double floorY, double w, double h, double dressScale) {
    const double top = floorY - h;
    pic.fill(ellipse(x + w / 2, floorY, w * 0.55, 14), kOutline, 0.14);
    for (double px : {x + 10, x + w - 22}) drawn(pic, roundRect(px, top, 12, h - 10, 6), "#f3d8a8");
    drawn(pic, roundRect(x - 6, top - 8, w + 12, 16, 8), "#f7e2b8");
    for (double px : {x - 10, x + w - 50}) drawn(pic, roundRect(px, floorY - 16, 70, 16, 8), "#e9c790");
    const Tone* tones[4] = {&tone::lilac, &tone::mint, &tone::pink, &tone::yellow};
    const int n = 4;
    // Dresses hang at 0.18, 0.40, 0.62 and 0.84 of the width, painted after the bar so the hooks
    // lie over it. They overlap once 140 x dressScale exceeds 0.22 w, for example above a scale of
    // about 0.63 on a rack 400 wide.
    for (int i = 0; i < n; ++i) dress(pic, x + w * (0.18 + 0.22 * i), top - 4, dressScale, *tones[i]);
}

void shelf(Pic& pic, double x, double y, double w) {
    shadowOf(pic, roundRect(x, y, w, 22, 8), 10);
    drawn(pic, roundRect(x, y, w, 22, 8), pic.vertical(y, y + 22, "#ffffff", "#f2d6e4"));
    // Triangular brackets, each set in 24 from its end of the board.
    for (double bx : {x + 24, x + w - 48}) drawn(pic, polygon({bx, y + 22, bx + 24, y + 22, bx + 24, y + 52}), "#f2d6e4", 3);
}

void shoeBox(Pic& pic, double x, double y, double w, double h, const Tone& t) {
    drawn(pic, roundRect(x, y + 12, w, h - 12, 6), pic.vertical(y, y + h, t.mid, t.dark));
    // The lid overlaps the box by 12 and must come second. It stands out 6 on both sides, so the
    // whole is w + 12 wide, while h includes the lid.
    drawn(pic, roundRect(x - 6, y, w + 12, 24, 6), pic.vertical(y, y + 24, t.light, t.mid));
    pic.fill(heart(x + w / 2, y + h * 0.6, h * 0.32, h * 0.28), "#ffffff", 0.75);
}

void handbag(Pic& pic, double cx, double bottom, double k, const Tone& t) {
    // The handle is stroked twice, first wide in the line colour and then narrower in the bag's
    // own, which leaves a 2.5 k outline on each side. Its ends lie below the upper edge of the
    // body, which covers them.
    pic.line("M" + P(cx - 24 * k, bottom - 60 * k) + "Q" + P(cx, bottom - 110 * k) + " " + P(cx + 24 * k, bottom - 60 * k),
             kLine, 11 * k);
    pic.line("M" + P(cx - 24 * k, bottom - 60 * k) + "Q" + P(cx, bottom - 110 * k) + " " + P(cx + 24 * k, bottom - 60 * k),
             t.dark, 6 * k);
    const std::string body = "M" + P(cx - 44 * k, bottom - 66 * k) + "L" + P(cx + 44 * k, bottom - 66 * k) + "L" +
                             P(cx + 56 * k, bottom - 6 * k) + "Q" + P(cx + 56 * k, bottom) + " " +
                             P(cx + 48 * k, bottom) + "L" + P(cx - 48 * k, bottom) + "Q" + P(cx - 56 * k, bottom) + " " +
                             P(cx - 56 * k, bottom - 6 * k) + "Z";
    drawn(pic, body, pic.vertical(bottom - 66 * k, bottom, t.light, t.mid));
    drawn(pic, "M" + P(cx - 44 * k, bottom - 66 * k) + "L" + P(cx + 44 * k, bottom - 66 * k) + "L" +
                   P(cx + 30 * k, bottom - 36 * k) + "L" + P(cx - 30 * k, bottom - 36 * k) + "Z",
          t.mid, 3);
    pic.outlined(circle(cx, bottom - 36 * k, 7 * k), "#ffd451", 3, kLine);
}

void hatBox(Pic& pic, double cx, double bottom, double k, const Tone& t) {
    const double rx = 62 * k, h = 90 * k;
    // The lower edge bulges downwards, so the box reaches 18 k below bottom. The straight upper
    // edge is hidden by the lid, painted last.
    drawn(pic, "M" + P(cx - rx, bottom - h) + "L" + P(cx - rx, bottom) + "A" + fmt(rx) + " " + fmt(18 * k) +
                   " 0 0 0 " + P(cx + rx, bottom) + "L" + P(cx + rx, bottom - h) + "Z",
          pic.vertical(bottom - h, bottom, t.light, t.mid));
    pic.svg().rect(cx - rx, bottom - h * 0.55, rx * 2, 16 * k, 0, t.dark);
    drawn(pic, ellipse(cx, bottom - h, rx + 6 * k, 20 * k), t.light);
}

void bunting(Pic& pic, double x0, double x1, double y, double sag, int flags) {
    // The control point lies twice the sag below the ends, because the curve passes halfway to it:
    // the middle hangs exactly sag below y.
    pic.line("M" + P(x0, y) + "Q" + P((x0 + x1) / 2, y + sag * 2) + " " + P(x1, y), kLine, 4);
    static const char* colours[5] = {"#ff9cc8", "#8fe8cf", "#fff09a", "#c7a8f5", "#9fd4ff"};
    for (int i = 0; i < flags; ++i) {
        // Flags sit in the middle of equal shares of the string; five of them fall at 0.1, 0.3,
        // 0.5, 0.7 and 0.9. The next two values evaluate the same curve as the string, so both
        // must change together.
        const double t = (i + 0.5) / flags;
        const double fx = (1 - t) * (1 - t) * x0 + 2 * t * (1 - t) * (x0 + x1) / 2 + t * t * x1;
        const double fy = (1 - t) * (1 - t) * y + 2 * t * (1 - t) * (y + sag * 2) + t * t * y;
        // Half a flag's width. At 0.42 of a share, five flags on 500 units are 84 wide with gaps
        // of 16.
        const double s = (x1 - x0) / flags * 0.42;
        drawn(pic, polygon({fx - s, fy - 2, fx + s, fy - 2, fx, fy + s * 1.5}), colours[i % 5], 3.5);
        pic.fill(circle(fx, fy + s * 0.4, s * 0.18), "#ffffff", 0.8);
    }
}

// Declared here because chandelier uses it ahead of its definition.
std::string drop(double x, double y, double r);

void chandelier(Pic& pic, double cx, double y, double k) {
    pic.line("M" + P(cx, y) + "V" + fmt(y + 80 * k), kLine, 4);
    pic.fill(circle(cx, y + 150 * k, 170 * k), pic.radial(cx, y + 150 * k, 170 * k, "#fff6c8", "#fff6c8", 0.7, 0));
    // Painted with no fill, so just the curved arm shows; the thinner gold stroke over it leaves a
    // dark edge.
    drawn(pic, "M" + P(cx - 120 * k, y + 120 * k) + "Q" + P(cx, y + 220 * k) + " " + P(cx + 120 * k, y + 120 * k),
          "none", 7 * k);
    pic.line("M" + P(cx - 120 * k, y + 120 * k) + "Q" + P(cx, y + 220 * k) + " " + P(cx + 120 * k, y + 120 * k),
             "#ffd96b", 4 * k);
    drawn(pic, ellipse(cx, y + 92 * k, 26 * k, 16 * k), "#ffd96b");
    for (double dx : {-120.0, -60.0, 0.0, 60.0, 120.0}) {
        // The offsets follow the sag of the arm, which is 50 k in the middle and 37.5 k at the
        // inner candles, so 46 and 34 seat them just above it. dx is compared before scaling, so
        // the choice does not depend on k.
        const double bx = cx + dx * k, by = y + 120 * k + (dx == 0 ? 46 : std::abs(dx) < 100 ? 34 : 0) * k;
        pic.line("M" + P(bx, by + 12 * k) + "V" + fmt(by + 40 * k), kLine, 2.5);
        pic.outlined(drop(bx, by + 48 * k, 9 * k), "#e8f7ff", 2.5, kLine);
        pic.outlined(roundRect(bx - 9 * k, by - 26 * k, 18 * k, 30 * k, 5 * k), "#fffdf2", 3, kLine);
        pic.fill(ellipse(bx, by - 38 * k, 8 * k, 12 * k), "#ffcf5a");
        pic.fill(ellipse(bx, by - 36 * k, 4 * k, 7 * k), "#fffbe8");
    }
}

std::string drop(double x, double y, double r) {
    // The tip stands 1.6 r above y and the round end r below it.
    return "M" + P(x, y - r * 1.6) + "Q" + P(x + r * 1.2, y) + " " + P(x, y + r) + "Q" + P(x - r * 1.2, y) + " " +
           P(x, y - r * 1.6) + "Z";
}

void fairyLights(Pic& pic, double x0, double x1, double y, double sag, int bulbs) {
    pic.line("M" + P(x0, y) + "Q" + P((x0 + x1) / 2, y + sag * 2) + " " + P(x1, y), kLine, 3);
    static const char* colours[4] = {"#fff2a0", "#ffc2dc", "#c8f5e4", "#dccbff"};
    for (int i = 0; i < bulbs; ++i) {
        const double t = (i + 0.5) / bulbs;
        // Same curve as the cord above, so the bulbs follow it at any sag.
        const double fx = (1 - t) * (1 - t) * x0 + 2 * t * (1 - t) * (x0 + x1) / 2 + t * t * x1;
        const double fy = (1 - t) * (1 - t) * y + 2 * t * (1 - t) * (y + sag * 2) + t * t * y;
        // Each bulb needs a gradient of its own, since the glow is centred on the bulb's position.
        // The glow goes first, behind the bulb, 14 below the cord.
        pic.fill(circle(fx, fy + 14, 26), pic.radial(fx, fy + 14, 26, colours[i % 4], colours[i % 4], 0.8, 0));
        pic.outlined(ellipse(fx, fy + 14, 8, 11), colours[i % 4], 2.5, kLine);
    }
}

void wardrobe(Pic& pic, double x, double floorY, double w, double h) {
    const double top = floorY - h;
    // The body stops 30 above the floor to leave the feet visible. The crown rises from top + 60
    // at the sides to top + 25 in the middle.
    const std::string body = "M" + P(x, floorY - 30) + "L" + P(x, top + 60) + "Q" + P(x + w / 2, top - 10) + " " +
                             P(x + w, top + 60) + "L" + P(x + w, floorY - 30) + "Z";
    shadowOf(pic, body, 14);
    // The feet are 40 high and painted before the body, which covers their upper 10.
    for (double lx : {x + 16, x + w - 40}) drawn(pic, roundRect(lx, floorY - 40, 24, 40, 8), "#e9c0d3");
    drawn(pic, body, pic.vertical(top, floorY, "#ffffff", "#f6dbe8"), 5);
    pic.outlined(heart(x + w / 2, top + 52, 40, 34), "#ff9cc8", 3, kLine);
    // The 250 is what crown, drawer and feet take, so h must be larger than that: a height of 760
    // leaves doors of 510.
    const double dTop = top + 96, dH = h - 250;
    for (int i = 0; i < 2; ++i) {
        // Each door gets half of the inner width less a gap of 6; for w 300 the doors are 124 wide
        // and start 130 apart.
        const double dx = x + 20 + i * (w - 40) / 2;
        drawn(pic, roundRect(dx, dTop, (w - 40) / 2 - 6, dH, 12), pic.vertical(dTop, dTop + dH, "#fff7fb", "#fbe3ee"), 3.5);
        pic.outlined(roundRect(dx + 18, dTop + 24, (w - 40) / 2 - 42, dH * 0.42, 10), "none", 3, "#f0c2d7");
        pic.outlined(roundRect(dx + 18, dTop + dH * 0.52, (w - 40) / 2 - 42, dH * 0.42, 10), "none", 3, "#f0c2d7");
        // The knobs mirror each other, 18 from the edge where the doors meet.
        pic.outlined(circle(i == 0 ? dx + (w - 40) / 2 - 24 : dx + 18, dTop + dH / 2, 8), "#ffd451", 3, kLine);
    }
    // Works out to floorY - 140 for any h, so the drawer is 96 high whatever the wardrobe's size.
    const double drY = dTop + dH + 14;
    drawn(pic, roundRect(x + 20, drY, w - 40, floorY - 44 - drY, 10), pic.vertical(drY, floorY, "#fff7fb", "#f6d6e6"), 3.5);
    pic.outlined(pill(x + w / 2 - 40, drY + (floorY - 44 - drY) / 2 - 7, 80, 14), "#ffd451", 3, kLine);
    pic.fill(roundRect(x + 30, top + 80, 22, h - 200, 11), "#ffffff", 0.5);
}

void vanityMirror(Pic& pic, double x, double floorY, double w, double h) {
    // Heights are shares of h: the table stands at 0.36, and the glass spans 0.4 to 1.0. The frame
    // adds 20 all round, so the piece is slightly taller than h.
    const double tableTop = floorY - h * 0.36;
    const double mcx = x + w / 2, mcy = floorY - h * 0.7, mrx = w * 0.36, mry = h * 0.3;
    shadowOf(pic, ellipse(mcx, mcy, mrx + 20, mry + 20), 12);
    drawn(pic, ellipse(mcx, mcy, mrx + 20, mry + 20), pic.vertical(mcy - mry, mcy + mry, "#ffe9a8", "#f2b94a"), 5);
    drawn(pic, ellipse(mcx, mcy, mrx, mry), pic.vertical(mcy - mry, mcy + mry, "#eaf7ff", "#c9def5"), 4);
    pic.fill(polygon({mcx - mrx * 0.5, mcy + mry * 0.5, mcx - mrx * 0.1, mcy - mry * 0.7, mcx + mrx * 0.12,
                      mcy - mry * 0.7, mcx - mrx * 0.28, mcy + mry * 0.5}),
             "#ffffff", 0.55);
    for (int i = 0; i < 10; ++i) {
        // Ten bulbs, 36 degrees apart from the top, set on the outer edge of the frame by using
        // its radii.
        const double a = (-90 + i * 36) * M_PI / 180;
        const double bx = mcx + (mrx + 20) * std::cos(a), by = mcy + (mry + 20) * std::sin(a);
        pic.fill(circle(bx, by, 22), pic.radial(bx, by, 22, "#fff6c0", "#fff6c0", 0.9, 0));
        pic.outlined(circle(bx, by, 9), "#fffbe6", 3, kLine);
    }
    shadowOf(pic, roundRect(x, tableTop, w, 40, 12), 10);
    for (double lx : {x + 20, x + w - 44})
        drawn(pic, "M" + P(lx, tableTop + 30) + "L" + P(lx + 24, tableTop + 30) + "L" + P(lx + 18, floorY) + "L" +
                       P(lx + 6, floorY) + "Z",
              "#f6dbe8");
    drawn(pic, roundRect(x + 30, tableTop + 36, w - 60, 90, 10), pic.vertical(tableTop, tableTop + 126, "#ffffff", "#f6dbe8"), 3.5);
    pic.outlined(pill(x + w / 2 - 30, tableTop + 74, 60, 14), "#ffd451", 3, kLine);
    // The table top comes after legs and drawer, which start 30 and 36 below its upper edge, and
    // so hides their ends.
    drawn(pic, roundRect(x, tableTop, w, 40, 12), pic.vertical(tableTop, tableTop + 40, "#ffffff", "#f2d0e0"));
    // Perfume bottles and a jewellery box on the table.
    drawn(pic, roundRect(x + 40, tableTop - 70, 48, 70, 14), pic.vertical(tableTop - 70, tableTop, "#ffd6f0", "#c994f0"), 3.5);
    drawn(pic, roundRect(x + 54, tableTop - 90, 20, 22, 5), "#ffd451", 3);
    drawn(pic, circle(x + 120, tableTop - 30, 28), pic.vertical(tableTop - 58, tableTop, "#d8fff3", "#8fe8cf"), 3.5);
    drawn(pic, roundRect(x + 112, tableTop - 70, 16, 16, 4), "#ff9cc8", 3);
    // Placed from the right edge while the bottles are placed from the left, in fixed units: they
    // stay apart as long as w is above 278.
    drawn(pic, roundRect(x + w - 130, tableTop - 56, 96, 56, 10), pic.vertical(tableTop - 56, tableTop, "#ffc6df", "#ff8cc0"), 3.5);
    pic.fill(heart(x + w - 82, tableTop - 28, 26, 22), "#ffffff", 0.8);
}

void floorLamp(Pic& pic, double cx, double floorY, double h) {
    const double top = floorY - h;
    pic.fill(circle(cx, top + 60, 190), pic.radial(cx, top + 60, 190, "#fff3c4", "#fff3c4", 0.75, 0));
    // The pole starts 10 above the lower edge of the shade and ends within the base, so both of
    // its ends are covered by what follows.
    drawn(pic, roundRect(cx - 6, top + 90, 12, h - 100, 6), "#f3d8a8");
    drawn(pic, ellipse(cx, floorY - 6, 50, 12), "#f3d8a8");
    drawn(pic, "M" + P(cx - 50, top) + "L" + P(cx + 50, top) + "L" + P(cx + 80, top + 100) + "L" + P(cx - 80, top + 100) +
                   "Z",
          pic.vertical(top, top + 100, "#fff4f9", "#ffc6df"), 4);
    pic.line("M" + P(cx - 80, top + 100) + "L" + P(cx + 80, top + 100), "#ff9cc8", 8);
}

void pictureFrame(Pic& pic, double x, double y, double w, double h, const Tone& t) {
    shadowOf(pic, roundRect(x, y, w, h, 10), 10);
    drawn(pic, roundRect(x, y, w, h, 10), pic.vertical(y, y + h, "#ffe9a8", "#f2b94a"));
    // The picture is set in by 14 on each side, which is the visible width of the gold frame.
    drawn(pic, roundRect(x + 14, y + 14, w - 28, h - 28, 6), pic.vertical(y, y + h, t.light, "#ffffff"), 3);
    pic.fill(heart(x + w / 2, y + h / 2 + 4, w * 0.4, h * 0.36), t.mid);
    pic.fill(heart(x + w / 2 - w * 0.05, y + h / 2, w * 0.12, h * 0.1), "#ffffff", 0.7);
}

void lightSpot(Pic& pic, double cx, double cy, double r, double opacity) {
    // Both stops are white and only the opacity falls to zero, so the light fades out without a
    // visible rim.
    pic.fill(circle(cx, cy, r), pic.radial(cx, cy, r, "#ffffff", "#ffffff", opacity, 0));
}

}  // namespace uikit::room

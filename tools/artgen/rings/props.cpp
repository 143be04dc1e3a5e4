// The ring game's props: balls (tinted by the game) with their shine, the key and its slot, the lock,
// the bubble, the present, the aiming arrow, the wrong-hit explosion and the two pop-ups.
#include <cmath>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/rings/rings.h"

namespace artgen::rings {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;

namespace {
constexpr double kBallR = 43;  // the collider's edge on the 100 x 100 ball picture
const char* const kPale = "#c9c2cd";

// Path data for a polygon of 60 sides, not a true curve. arcPoints returns both ends, so the start
// point appears twice. At the largest radius used here, 94, the sides stray from the circle by
// only about 0.13.
std::string circle(double cx, double cy, double r) {
    return closedPath(arcPoints(cx, cy, r, 0, 360, 6));
}

// A pale ball the game tints; the pattern differs per picture.
void ball(const std::filesystem::path& file, int pattern) {
    Svg s(100, 100);
    s.path(circle(50, 50, kBallR), s.radialGradient(38, 36, 58, {{0, "#ffffff"}, {1, "#cfc8d3"}}));
    // props passes 1 to 4, so picture 1 gets the plain ring of the default case.
    switch (pattern) {
        case 2:
            // Each band's lower edge is its upper edge moved down by 9, control point included, so
            // the band is equally thick all along. A control point 14 lower makes the middle sag
            // by half of that, 7.
            for (double y : {34.0, 60.0})
                s.path("M9 " + fmt(y) + " Q50 " + fmt(y + 14) + " 91 " + fmt(y) + " L91 " + fmt(y + 9) + " Q50 " +
                           fmt(y + 23) + " 9 " + fmt(y + 9) + " Z",
                       kPale, "none", 0, 0.8);
            break;
        case 3:
            s.path(artgen::doll::starPath(50, 52, 27, 12, 5), "#ffffff", kPale, 2.5);
            break;
        case 4:
            // Only the first point names std::pair: the list's element type is deduced from it,
            // and the bare braces after it rely on that.
            for (auto [x, y] : {std::pair{50.0, 50.0}, {28.0, 38.0}, {72.0, 38.0}, {34.0, 70.0}, {66.0, 70.0},
                                {50.0, 22.0}, {50.0, 80.0}})
                s.path(circle(x, y, 6.5), kPale, "none", 0, 0.9);
            break;
        default:
            s.path(circle(50, 50, 24), "none", kPale, 4, 0.7);
            break;
    }
    s.save(file);
}

// Kept apart from the ball pictures so that a tint on them leaves the shine and outline alone. It
// shares their canvas size and kBallR, and must go on doing so for the outline to meet the ball's
// edge.
void ballShine(const std::filesystem::path& file) {
    Svg s(100, 100);
    s.ellipse(36, 31, 14, 8, pal::shine, "none", 0, 0.65);
    s.ellipse(62, 76, 8, 4, pal::shine, "none", 0, 0.3);
    s.path(circle(50, 50, kBallR), "none", pal::outline, 3.5);
    s.save(file);
}

// The key's outline pieces: bow with its hole, shaft, teeth.
void keyShapes(Svg& s, const std::string& fill, const std::string& stroke, double width, double opacity) {
    // The shaft begins at x = 78, inside the bow's edge at 90 but short of the hole's edge at 67,
    // so the bow painted next covers the joint and the hole stays open.
    s.path("M78 46 L186 46 Q192 46 192 52 L192 60 Q192 66 186 66 L182 66 L182 88 L166 88 L166 66 L158 66 L158 80 "
           "L146 80 L146 66 L78 66 Z",
           fill, stroke, width, opacity);
    // Both circles go into one path, and the even-odd rule leaves the inner one unfilled because
    // it lies within two outlines.
    std::vector<P> outer = arcPoints(52, 56, 38, 0, 360, 6), hole = arcPoints(52, 56, 15, 360, 0, 6);
    std::string d = closedPath(outer) + " " + closedPath(hole);
    s.add("<path d='" + d + "' fill='" + fill + "' fill-rule='evenodd' fill-opacity='" + fmt(opacity) +
          "' stroke='" + stroke + "' stroke-width='" + fmt(width) + "' stroke-opacity='" + fmt(opacity) +
          "' stroke-linejoin='round' stroke-linecap='round'/>");
}

void key(const std::filesystem::path& file) {
    Svg s(200, 112);
    keyShapes(s, s.linearGradient(0, 18, 0, 96, {{0, lighter(pal::gold, 0.35)}, {1, pal::goldShade}}), pal::outline,
              4, 1);
    s.ellipse(40, 40, 10, 5, pal::shine, "none", 0, 0.6);
    s.rect(96, 50, 70, 4, 2, pal::shine, "none", 0, 0.5);
    s.save(file);
}

// Uses the key's canvas size and shapes, so the two pictures match when laid over each other.
// Change the canvas size in both.
void keySlot(const std::filesystem::path& file) {
    Svg s(200, 112);
    keyShapes(s, pal::outline, pal::outline, 4, 0.3);
    s.save(file);
}

void lock(const std::filesystem::path& file) {
    Svg s(124, 148);
    // The shackle's ends stop at y = 70, inside the body that starts at 62, so the body has to be
    // painted after it.
    const std::string shackle = "M34 70 L34 46 Q34 14 62 14 Q90 14 90 46 L90 70";
    s.add("<path d='" + shackle + "' fill='none' stroke='" + std::string(pal::outline) +
          "' stroke-width='24' stroke-linecap='round'/>");
    // A stroke of 15 over one of 24 leaves a dark rim of 4.5 on each side.
    s.add("<path d='" + shackle + "' fill='none' stroke='" + std::string(pal::silver) +
          "' stroke-width='15' stroke-linecap='round'/>");
    s.rect(12, 62, 100, 80, 18, s.linearGradient(0, 62, 0, 142, {{0, lighter(pal::gold, 0.3)}, {1, pal::goldShade}}),
           pal::outline, 4);
    s.rect(24, 70, 40, 7, 3.5, pal::shine, "none", 0, 0.55);
    s.path(circle(62, 96, 10) + " M55 100 L69 100 L66 124 L58 124 Z", pal::ink);
    s.save(file);
}

void bubble(const std::filesystem::path& file) {
    Svg s(200, 200);
    // Opacity rises from 0.05 in the middle to 0.55 at the rim, so whatever is behind the bubble
    // shows through its centre.
    s.path(circle(100, 100, 94), s.radialGradient(100, 100, 94, {{0, "#ffffff", 0.05}, {0.72, pal::sky, 0.18},
                                                                 {1, "#73bff5", 0.55}}));
    s.path(circle(100, 100, 94), "none", "#5aa7e0", 3, 0.8);
    s.ellipse(62, 50, 24, 12, pal::shine, "none", 0, 0.75);
    s.ellipse(150, 148, 9, 6, pal::shine, "none", 0, 0.45);
    s.save(file);
}

void present(const std::filesystem::path& file) {
    Svg s(230, 240);
    const std::string pinkG =
        s.linearGradient(20, 100, 210, 230, {{0, lighter(pal::pink, 0.3)}, {1, darker(pal::pink, 0.15)}});
    const std::string lidG = s.linearGradient(10, 70, 220, 112, {{0, lighter(pal::rose, 0.3)}, {1, pal::rose}});
    const std::string ribbonG =
        s.linearGradient(0, 40, 0, 230, {{0, lighter(pal::lavender, 0.3)}, {1, darker(pal::violet, 0.1)}});
    s.rect(22, 104, 186, 126, 14, pinkG, pal::outline, 4);
    s.rect(100, 104, 30, 126, 0, ribbonG, pal::outline, 3);
    // The lid reaches down to 112, over the box's top edge at 104, and is 10 wider on each side,
    // so it must follow the box and its ribbon.
    s.rect(12, 72, 206, 40, 12, lidG, pal::outline, 4);
    s.rect(98, 72, 34, 40, 0, ribbonG, pal::outline, 3);
    s.ellipse(80, 52, 36, 22, ribbonG, pal::outline, 4);
    s.ellipse(150, 52, 36, 22, ribbonG, pal::outline, 4);
    s.ellipse(80, 52, 14, 8, darker(pal::violet, 0.2), "none", 0, 0.5);
    s.ellipse(150, 52, 14, 8, darker(pal::violet, 0.2), "none", 0, 0.5);
    // The bow's loops end at 116 and 114, meeting around x = 115; the knot is centred there and
    // hides the join.
    s.path(circle(115, 60, 17), ribbonG, pal::outline, 4);
    s.rect(34, 82, 60, 8, 4, pal::shine, "none", 0, 0.5);
    s.rect(36, 120, 10, 60, 5, pal::shine, "none", 0, 0.4);
    for (auto [x, y] : {std::pair{60.0, 200.0}, {170.0, 140.0}, {160.0, 205.0}, {55.0, 140.0}})
        s.path(artgen::doll::starPath(x, y, 9, 4, 5), pal::lemon, pal::outline, 1.8);
    s.save(file);
}

void arrow(const std::filesystem::path& file) {
    Svg s(100, 124);
    s.path(closedPath({{50, 6}, {94, 58}, {66, 58}, {66, 118}, {34, 118}, {34, 58}, {6, 58}}),
           s.linearGradient(0, 6, 0, 118, {{0, "#ffffff"}, {1, lighter(pal::lavender, 0.4)}}), pal::outline, 4, 0.9);
    s.save(file);
}

void explosion(const std::filesystem::path& file) {
    Svg s(160, 160);
    // Painted from the largest shape to the smallest, as each would hide the next in the opposite
    // order.
    s.path(artgen::doll::starPath(80, 80, 76, 44, 12), s.radialGradient(80, 80, 76, {{0, pal::lemon}, {1, pal::coral}}),
           pal::outline, 4);
    s.path(artgen::doll::starPath(80, 80, 44, 26, 9, -70), pal::lemon, "none", 0);
    s.path(circle(80, 80, 18), "#ffffff", "none", 0, 0.9);
    s.save(file);
}

// A spiky comic cloud with a small worried face: the "oops" of a wrong hit.
void oops(const std::filesystem::path& file) {
    Svg s(260, 170);
    std::vector<P> pts;
    // Even points lie on the full ellipse and odd ones at 0.78 of it, which makes 14 spikes: i = 0
    // gives (252, 85), i = 1 about (223, 99). The count must stay even, or two full points would
    // meet where the path closes.
    for (int i = 0; i < 28; ++i) {
        double a = i * 2 * M_PI / 28, k = i % 2 ? 0.78 : 1.0;
        pts.push_back({130 + 122 * k * std::cos(a), 85 + 78 * k * std::sin(a)});
    }
    s.path(closedPath(pts), s.radialGradient(130, 85, 122, {{0, "#ffffff"}, {1, lighter(pal::pink, 0.2)}}), pal::rose,
           5);
    s.ellipse(104, 74, 8, 11, pal::ink);
    s.ellipse(156, 74, 8, 11, pal::ink);
    s.ellipse(101, 70, 3, 3.5, pal::shine);
    s.ellipse(153, 70, 3, 3.5, pal::shine);
    // The control point is above the two ends, which turns the mouth down.
    s.add("<path d='M108 116 Q130 98 152 116' fill='none' stroke='" + std::string(pal::ink) +
          "' stroke-width='5' stroke-linecap='round'/>");
    s.ellipse(82, 98, 12, 7, pal::blush, "none", 0, 0.45);
    s.ellipse(178, 98, 12, 7, pal::blush, "none", 0, 0.45);
    s.path("M196 40 Q206 58 196 66 Q186 58 196 40 Z", pal::tear, pal::outline, 2.5);
    s.save(file);
}

void plusOne(const std::filesystem::path& file) {
    Svg s(120, 90);
    const std::string g = s.linearGradient(0, 10, 0, 80, {{0, lighter(pal::lemon, 0.3)}, {1, pal::gold}});
    // Sign and digit are polygons rather than text, so the picture depends on no font.
    s.path(closedPath({{28, 30}, {42, 30}, {42, 44}, {56, 44}, {56, 58}, {42, 58}, {42, 72}, {28, 72}, {28, 58},
                       {14, 58}, {14, 44}, {28, 44}}),
           g, pal::outline, 4);
    s.path(closedPath({{70, 26}, {90, 12}, {104, 12}, {104, 80}, {88, 80}, {88, 34}, {76, 40}}), g, pal::outline, 4);
    s.save(file);
}
}  // namespace

// Each call writes a picture of its own, so their order is free. The ball's number is both its
// file name and its pattern.
void props(const std::filesystem::path& dir) {
    for (int i = 1; i <= 4; ++i) ball(dir / "ball" / (std::to_string(i) + ".svg"), i);
    ballShine(dir / "ball" / "shine.svg");
    key(dir / "key.svg");
    keySlot(dir / "key_slot.svg");
    lock(dir / "lock.svg");
    bubble(dir / "bubble.svg");
    present(dir / "present.svg");
    arrow(dir / "arrow.svg");
    explosion(dir / "explosion.svg");
    oops(dir / "oops.svg");
    plusOne(dir / "plus_one.svg");
}

}  // namespace artgen::rings

// The photo shoot's props: the pink camera thrown up to be tapped, the cartoon bomb, the flash, the
// "+1", the cross of a missed photo, the bang of a bomb, the lives, the studio lights' glow, the crown.
#include <cmath>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/fotoset/fotoset.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::fotoset {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {

// Top to bottom wash for one shape: 30% lighter than c at y0, 12% darker at y1. Both are picture
// coordinates, so pass the shape's own top and bottom, as the camera body does with Y(46) and
// Y(194).
std::string shade(Svg& s, const std::string& c, double y0, double y1) {
    return s.linearGradient(0, y0, 0, y1, {{0, lighter(c, 0.3)}, {1, darker(c, 0.12)}});
}

// A cute instant camera: body, top with the flash window, big lens with a shine, a heart sticker.
void cameraArt(Svg& s, double ox, double oy, double k, bool grey) {
    // The art is laid out in a 250 x 200 box: X and Y scale and shift a position, R scales a
    // length without the shift. Stroke widths do not go through R, so lines keep their thickness
    // whatever k is.
    auto X = [&](double v) { return ox + v * k; };
    auto Y = [&](double v) { return oy + v * k; };
    auto R = [&](double v) { return v * k; };
    const std::string body = grey ? "#cfc8d6" : pal::pink;
    const std::string top = grey ? "#e2dde8" : pal::cream;
    const std::string lineCol = grey ? "#9d94a8" : pal::outline;
    const double w = grey ? 3 : 4;
    // Shutter button and the flash on top.
    s.rect(X(150), Y(22), R(46), R(26), R(8), grey ? "#bdb5c6" : pal::rose, lineCol, w);
    s.rect(X(40), Y(26), R(62), R(30), R(9), top, lineCol, w);
    s.rect(X(49), Y(33), R(44), R(16), R(5), grey ? "#f0edf3" : "#fffbe8", lineCol, w * 0.6);
    // Body.
    s.rect(X(14), Y(46), R(222), R(148), R(34), shade(s, body, Y(46), Y(194)), lineCol, w);
    // The band runs to the body's very edge and tints the inner half of its contour, so the
    // contour is stroked again right after it, with no fill.
    s.rect(X(14), Y(142), R(222), R(20), 0, grey ? "#bdb5c6" : pal::rose, "none", 0, 0.55);
    s.rect(X(14), Y(46), R(222), R(148), R(34), "none", lineCol, w);
    s.ellipse(X(52), Y(70), R(22), R(9), pal::shine, "none", 0, 0.5);
    // Lens.
    s.ellipse(X(125), Y(112), R(58), R(58), grey ? "#e9e5ee" : pal::silver, lineCol, w);
    // The gradient's centre sits 13 left of and 14 above the lens centre, which puts the glow at
    // the upper left, on the same side as the larger shine.
    s.ellipse(X(125), Y(112), R(42), R(42),
              s.radialGradient(X(112), Y(98), R(52), {{0, grey ? "#9d94a8" : "#7a6fd8"}, {0.7, grey ? "#6f6779" : "#3b2a6e"},
                                                      {1, grey ? "#5c5566" : pal::ink}}),
              lineCol, w * 0.7);
    s.ellipse(X(125), Y(112), R(18), R(18), grey ? "#4d4756" : "#22183f");
    s.ellipse(X(110), Y(96), R(11), R(8), pal::shine, "none", 0, 0.85);
    s.ellipse(X(140), Y(128), R(5), R(4), pal::shine, "none", 0, 0.55);
    // The grey camera ends here: the sticker and viewfinder below have no grey colours.
    if (grey) return;
    // A heart sticker and the viewfinder.
    s.path("M200 84 C200 74 214 72 214 84 C214 72 228 74 228 84 C228 96 214 104 214 108 C214 104 200 96 200 84 Z",
           pal::rose, pal::outline, 2.5);
    s.rect(X(24), Y(88), R(28), R(20), R(6), "#3a2f5a", pal::outline, 2.5);
}

void camera(const std::filesystem::path& file) {
    Svg s(250, 200);
    cameraArt(s, 0, 0, 1, false);
    s.save(file);
}

// With empty false this gives the same picture as camera, on the same 250 x 200 canvas. Full and
// empty lives therefore line up, and a change in cameraArt shows in all three files.
void life(const std::filesystem::path& file, bool empty) {
    Svg s(250, 200);
    cameraArt(s, 0, 0, 1, empty);
    s.save(file);
}

void bomb(const std::filesystem::path& file) {
    Svg s(220, 242);
    // Fuse from the cap, curling up to the right (its tip is where the spark fizzes).
    s.path("M126 70 Q140 30 170 36", "none", pal::outline, 13);
    // The same curve again, 7 wide over 13, which leaves a dark rim of 3 on each side.
    s.path("M126 70 Q140 30 170 36", "none", "#e8c99a", 7);
    s.ellipse(171, 30, 14, 14, s.radialGradient(171, 30, 14, {{0, "#fff7c2"}, {0.5, pal::lemon}, {1, pal::coral}}));
    s.path(starPath(171, 30, 22, 8, 6), pal::lemon, "none", 0, 0.8);
    // Cap and body.
    s.rect(100, 60, 46, 34, 8, s.linearGradient(100, 0, 146, 0, {{0, "#8b83a0"}, {1, "#4f4862"}}), pal::outline, 4);
    // Painted after the cap, so the ball hides the cap's lower part: the ball's top edge is at y
    // 64 (150 - 86), while the cap spans 60 to 94.
    s.ellipse(104, 150, 86, 86, s.radialGradient(78, 118, 120, {{0, "#6f6688"}, {0.55, "#3d3650"}, {1, "#241e33"}}),
              pal::outline, 4);
    s.ellipse(72, 112, 24, 15, pal::shine, "none", 0, 0.45);
    s.ellipse(60, 140, 7, 7, pal::shine, "none", 0, 0.35);
    // A cheeky face: bombs are part of the show too.
    s.ellipse(84, 160, 9, 12, "#ffffff");
    s.ellipse(124, 160, 9, 12, "#ffffff");
    // The pupils sit 2 nearer the middle and 3 lower than the whites, for a slightly crossed look.
    s.ellipse(86, 163, 5, 7, pal::ink);
    s.ellipse(122, 163, 5, 7, pal::ink);
    s.path("M70 140 L96 148", "none", "#ffffff", 5);
    s.path("M138 140 L112 148", "none", "#ffffff", 5);
    // The control point lies above both ends, so the mouth arches upward in the middle.
    s.path("M92 192 Q104 184 116 192", "none", "#ffffff", 4.5);
    s.save(file);
}

// A white flash that spreads from its lower right (where the camera is) toward the upper left.
void flash(const std::filesystem::path& file) {
    Svg s(260, 200);
    // Both beams start at (250, 190) and fade to zero opacity along their gradients, so they thin
    // out over whatever lies behind the flash.
    s.path("M250 190 L10 10 L40 150 Z", s.linearGradient(250, 190, 30, 60, {{0, "#ffffff", 0.9}, {1, "#fff6c8", 0}}));
    s.path("M250 190 L60 0 L200 40 Z", s.linearGradient(250, 190, 120, 20, {{0, "#ffffff", 0.7}, {1, "#ffe9f4", 0}}));
    s.ellipse(210, 160, 60, 50, s.radialGradient(210, 160, 60, {{0, "#ffffff", 1}, {0.5, "#fffbe0", 0.7},
                                                                  {1, "#fff3c0", 0}}));
    s.path(starPath(210, 160, 48, 10, 4, -90), "#ffffff", "none", 0, 0.95);
    s.path(starPath(210, 160, 30, 7, 4, -45), "#fffbe0", "none", 0, 0.9);
    s.path(starPath(92, 64, 16, 5, 4, -90), "#ffffff", "none", 0, 0.85);
    s.path(starPath(60, 120, 10, 3, 4, -90), "#ffffff", "none", 0, 0.7);
    s.save(file);
}

void plusOne(const std::filesystem::path& file) {
    Svg s(120, 90);
    // One gradient in picture coordinates serves both signs, so at equal height the plus and the 1
    // have the same tint.
    const std::string g = s.linearGradient(0, 10, 0, 80, {{0, "#ffffff"}, {1, lighter(pal::pink, 0.2)}});
    s.path("M28 30 L42 30 L42 44 L56 44 L56 58 L42 58 L42 72 L28 72 L28 58 L14 58 L14 44 L28 44 Z", g, pal::rose, 5);
    s.path("M70 26 L90 12 L104 12 L104 80 L88 80 L88 34 L76 40 Z", g, pal::rose, 5);
    s.ellipse(96, 22, 3, 5, pal::shine, "none", 0, 0.8);
    s.save(file);
}

// Rounded X of a missed photo.
void cross(const std::filesystem::path& file) {
    Svg s(170, 170);
    const char* d = "M35 35 L135 135 M135 35 L35 135";
    // Both bars are one path, and the dark stroke is finished before the pink one starts; drawn
    // bar by bar, the second bar's rim would cut across the first. Strokes of 40 and 28 leave a
    // rim of 6, and the round ends reach from 15 to 155 on the 170 canvas.
    s.add("<path d='" + std::string(d) + "' fill='none' stroke='" + pal::outline +
          "' stroke-width='40' stroke-linecap='round'/>");
    s.add("<path d='" + std::string(d) + "' fill='none' stroke='#ff5d7a' stroke-width='28' stroke-linecap='round'/>");
    s.add("<path d='M40 36 L70 66 M130 36 L112 54' fill='none' stroke='#ffffff' stroke-opacity='0.5' "
          "stroke-width='7' stroke-linecap='round'/>");
    s.save(file);
}

// The comic bang of a tapped bomb.
void boom(const std::filesystem::path& file) {
    Svg s(240, 240);
    // Radius 116 around 120 leaves 4 units to the canvas edge for the outline.
    s.path(starPath(120, 120, 116, 70, 12), s.radialGradient(120, 120, 116, {{0, pal::lemon}, {1, pal::coral}}),
           pal::outline, 4);
    s.path(starPath(120, 120, 78, 46, 10, -70), s.radialGradient(120, 120, 78, {{0, "#ffffff"}, {1, pal::lemon}}));
    // The first row names std::tuple and so fixes the loop's element type; the bare rows convert
    // to it.
    for (auto [x, y, r] : {std::tuple{70.0, 70.0, 14.0}, {172.0, 84.0, 10.0}, {160.0, 170.0, 16.0}, {76.0, 168.0, 9.0}})
        s.ellipse(x, y, r, r, "#6b6380", pal::outline, 2.5, 0.9);
    s.ellipse(120, 120, 22, 22, "#ffffff", "none", 0, 0.9);
    s.save(file);
}

// The glow of a studio light as it fires: a bright core and rays.
void lightGlow(const std::filesystem::path& file) {
    Svg s(300, 300);
    // The halo reaches zero opacity at radius 148, just inside the 300 canvas, so it ends without
    // a visible edge.
    s.ellipse(150, 150, 148, 148, s.radialGradient(150, 150, 148, {{0, "#ffffff", 0.95}, {0.3, "#fff6d0", 0.7},
                                                                     {1, "#ffe6f3", 0}}));
    s.path(starPath(150, 150, 140, 14, 8, -90), "#ffffff", "none", 0, 0.55);
    // Turned by 22.5 degrees against the star before it, half the 45 between eight points, so the
    // short rays fall between the long ones.
    s.path(starPath(150, 150, 90, 10, 8, -67.5), "#fffbe8", "none", 0, 0.6);
    s.ellipse(150, 150, 34, 34, "#ffffff");
    s.save(file);
}

void crown(const std::filesystem::path& file) {
    Svg s(220, 150);
    const std::string g = s.linearGradient(0, 10, 0, 140, {{0, lighter(pal::gold, 0.45)}, {1, pal::goldShade}});
    s.path("M24 128 L14 40 L62 82 L110 16 L158 82 L206 40 L196 128 Z", g, pal::outline, 4);
    // The band covers the crown's lower edge at y 128 and carries the gems, centred at 125, half
    // way down its 26 units.
    s.rect(22, 112, 176, 26, 10, s.linearGradient(0, 112, 0, 138, {{0, pal::gold}, {1, pal::goldShade}}), pal::outline, 4);
    for (auto [x, y, c] : {std::tuple{14.0, 40.0, pal::rose}, {110.0, 16.0, pal::sky}, {206.0, 40.0, pal::rose}})
        s.ellipse(x, y, 11, 11, c, pal::outline, 3);
    s.ellipse(110, 125, 11, 8, pal::sky, pal::outline, 2.5);
    s.ellipse(64, 125, 8, 6, pal::rose, pal::outline, 2.5);
    s.ellipse(156, 125, 8, 6, pal::rose, pal::outline, 2.5);
    s.path("M40 104 L34 56 L60 84", "none", pal::shine, 4, 0.6);
    s.save(file);
}

}  // namespace

// Each function builds and saves its own Svg, so the order of these calls does not matter.
void props(const std::filesystem::path& dir) {
    camera(dir / "camera.svg");
    life(dir / "life.svg", false);
    life(dir / "life_empty.svg", true);
    bomb(dir / "bomb.svg");
    flash(dir / "flash.svg");
    plusOne(dir / "plus_one.svg");
    cross(dir / "cross.svg");
    boom(dir / "boom.svg");
    lightGlow(dir / "light_glow.svg");
    crown(dir / "crown.svg");
}

}  // namespace artgen::fotoset

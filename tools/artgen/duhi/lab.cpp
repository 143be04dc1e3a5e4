// The perfume lab's pieces: the shelf, the belt with its tread and rollers, the press zone and its
// glow, the cauldron (its mouth behind the ingredients, its body in front), the cloud, the flask and
// the press button.
#include <cmath>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/duhi/duhi.h"

namespace artgen::duhi {

namespace {
namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;

const std::string wood = "#e8a7b9";   // painted shelf
const std::string metal = "#b7a6d8";  // the belt's frame
const std::string pot = "#7b5ea8";    // the cauldron
// Shared by the cauldron's mouth and the flask's liquid, so a change here recolours both.
const std::string potion = "#ff8fd0";

// The brackets go first so that the board, whose front reaches down to y = 46, covers their tops
// at y = 40. A bracket narrows from 44 px to 8 px: the left one spans 108 to 152 above and 126 to
// 134 below.
void shelf(const std::filesystem::path& file) {
    Svg s(1040, 80);
    for (double x : {130.0, 910.0})
        s.path("M" + fmt(x - 22) + " 40 L" + fmt(x + 22) + " 40 L" + fmt(x + 4) + " 76 L" + fmt(x - 4) + " 76 Z",
               shade(s, wood, x - 22, 40, x + 22, 76, 0.1, 0.25), pal::outline, 3.5);
    s.rect(6, 10, 1028, 16, 6, lighter(wood, 0.45), pal::outline, 4);
    // The front face begins 4 px above the lower edge of the top surface and hides that edge. Its
    // gradient runs straight down, so the shade is even along the whole length.
    s.rect(6, 22, 1028, 24, 6, shade(s, wood, 0, 22, 0, 46, 0.15, 0.15), pal::outline, 4);
    s.rect(20, 27, 1000, 4, 2, pal::shine, "none", 0, 0.4);
    s.save(file);
}

void belt(const std::filesystem::path& file) {
    Svg s(1140, 70);
    s.rect(2, 4, 1136, 62, 30, shade(s, metal, 0, 4, 0, 66, 0.3, 0.2), pal::outline, 4);
    // The dark running surface lies over the top of the frame and shares its left, top and right
    // edges. The gradient ends at 21, which is 4 + 17, the strip's lower edge.
    s.rect(2, 4, 1136, 17, 8, s.linearGradient(0, 4, 0, 21, {{0, "#7d6a88"}, {1, "#4e3e5a"}}), pal::outline, 4);
    s.rect(20, 24, 1100, 4, 2, pal::shine, "none", 0, 0.45);
    // Rivets run from x = 48 to 48 + 14 * 75.5 = 1105. A change of the belt's width needs a new
    // count or spacing.
    for (int i = 0; i < 15; ++i) s.ellipse(48 + i * 75.5, 60, 3, 3, darker(metal, 0.35), "none", 0, 0.7);
    s.save(file);
}

// A single bar with a clear margin of 2 px at the sides and 1 px above and below.
void tread(const std::filesystem::path& file) {
    Svg s(10, 14);
    s.rect(2, 1, 6, 12, 3, "#a391ad", "none", 0, 0.9);
    s.save(file);
}

void roller(const std::filesystem::path& file) {
    Svg s(40, 40);
    s.path(circle(20, 20, 17), s.radialGradient(15, 14, 22, {{0, "#ffffff"}, {1, pal::silver}}), pal::outline, 3);
    // The arms reach 14 px from the centre, just inside the 17 px rim, and the hub drawn next
    // covers their crossing.
    s.path("M20 6 L20 34 M6 20 L34 20", "none", darker(metal, 0.3), 3);
    s.path(circle(20, 20, 5), pal::grey, pal::outline, 2);
    s.save(file);
}

void zone(const std::filesystem::path& file) {
    Svg s(200, 180);
    // The fill stays between 10% and 35% opaque, so what lies behind the zone remains visible.
    s.rect(8, 8, 184, 164, 30, s.linearGradient(0, 8, 0, 172, {{0, "#ffffff", 0.1}, {1, pal::mint, 0.35}}));
    // The dashed border repeats the rectangle of the fill above, so position, size and corner
    // radius must change in both.
    s.add("<rect x='8' y='8' width='184' height='164' rx='30' fill='none' stroke='#ffffff' stroke-width='6' "
          "stroke-dasharray='22 14' stroke-linecap='round' opacity='0.9'/>");
    // Two chevrons point down; the second sits 14 px lower and fades from 0.85 to 0.55.
    for (int i = 0; i < 2; ++i)
        s.path("M84 " + fmt(140 + i * 14) + " L100 " + fmt(152 + i * 14) + " L116 " + fmt(140 + i * 14), "none",
               "#ffffff", 6, 0.85 - i * 0.3);
    s.save(file);
}

// Canvas and inner rectangle match those of the plain zone, so the two pictures line up when
// placed at the same point.
void zoneGlow(const std::filesystem::path& file) {
    Svg s(200, 180);
    s.rect(6, 6, 188, 168, 32, "none", pal::gold, 14, 0.35);
    // The gradient is clear in the middle and whitest at the rim, which keeps the centre of the
    // zone readable. Its radius of 120 nearly reaches the rectangle's corners, about 123 px from
    // the centre.
    s.rect(8, 8, 184, 164, 30, s.radialGradient(100, 90, 120, {{0, "#ffffff", 0}, {0.7, "#fff6c8", 0.15},
                                                                {1, "#ffffff", 0.55}}),
           "#ffffff", 6);
    for (auto [x, y] : {std::pair{14.0, 14.0}, std::pair{186.0, 14.0}, std::pair{14.0, 166.0}, std::pair{186.0, 166.0}})
        twinkle(s, x, y, 16, "#ffffff");
    s.save(file);
}

// The mouth: the far half of the rim and the glowing potion inside.
void cauldronBack(const std::filesystem::path& file) {
    Svg s(520, 460);
    // This ellipse and the potion's below it have the same centres and radii as the two arcs of
    // the rim in the front picture. With the equal 520 x 460 canvas that makes both halves join,
    // so change them together.
    s.ellipse(260, 30, 216, 30, shade(s, pot, 40, 0, 480, 60, 0.1, 0.35), pal::outline, 5);
    s.ellipse(260, 34, 192, 22, s.radialGradient(260, 30, 200, {{0, lighter(potion, 0.5)}, {0.7, potion},
                                                                 {1, darker(potion, 0.2)}}));
    for (auto [x, r] : {std::pair{190.0, 9.0}, std::pair{300.0, 12.0}, std::pair{360.0, 7.0}, std::pair{240.0, 6.0}})
        s.path(circle(x, 32, r), lighter(potion, 0.55), "#ffffff", 2.5, 0.85);
    s.save(file);
}

// The body with the near half of the rim, so what falls in disappears behind it.
void cauldronFront(const std::filesystem::path& file) {
    Svg s(520, 460);
    s.ellipse(260, 446, 170, 12, pal::outline, "none", 0, 0.2);
    // The feet precede the body, which covers their tops and leaves the lower ends showing.
    for (double x : {170.0, 350.0}) s.rect(x - 20, 404, 40, 44, 12, shade(s, pot, x - 20, 404, x + 20, 448), pal::outline, 4);
    // The top edge is an arc that dips to y = 60 at the middle, following the near side of the
    // rim. That leaves the mouth open for the back picture to show through.
    const std::string body = "M44 30 A216 30 0 0 0 476 30 C540 140 522 320 404 394 Q336 432 260 432 Q184 432 116 394 "
                             "C-2 320 -20 140 44 30 Z";
    s.path(body, s.linearGradient(40, 30, 480, 430, {{0, lighter(pot, 0.3)}, {0.55, pot}, {1, darker(pot, 0.3)}}),
           pal::outline, 5);
    s.path("M34 180 Q260 236 486 180", "none", pal::gold, 16);
    s.path("M34 180 Q260 236 486 180", "none", pal::outline, 2.5, 0.5);
    s.path(heartPath(260, 292, 44), shade(s, pal::pink, 216, 250, 304, 336), pal::outline, 4);
    s.ellipse(240, 278, 10, 6, pal::shine, "none", 0, 0.6);
    s.path("M92 90 Q70 170 100 270", "none", "#ffffff", 14, 0.22);
    // The near half of the rim.
    s.path("M44 30 A216 30 0 0 0 476 30 L452 34 A192 22 0 0 1 68 34 Z", shade(s, pot, 40, 30, 480, 64, 0.45, 0.1),
           pal::outline, 4.5);
    s.path("M90 50 Q260 70 430 50", "none", "#ffffff", 4, 0.4);
    s.save(file);
}

void cloud(const std::filesystem::path& file) {
    Svg s(360, 290);
    // Two shrinking bubbles trail off to the lower right of the cloud.
    s.path(circle(300, 262, 12), "#ffffff", pal::outline, 4);
    s.path(circle(328, 280, 7), "#ffffff", pal::outline, 3.5);
    const std::string d = "M70 232 Q20 230 22 184 Q20 140 62 132 Q58 80 108 66 Q140 30 186 46 Q230 24 262 64 "
                          "Q316 70 318 122 Q350 152 332 196 Q320 236 270 234 Q230 258 180 240 Q120 256 70 232 Z";
    s.path(d, s.linearGradient(0, 30, 0, 250, {{0, "#ffffff"}, {1, lighter(pal::lavender, 0.55)}}), pal::violet, 6);
    // A mostly opaque white oval takes the lavender tint out of the cloud's middle.
    s.ellipse(180, 142, 108, 84, "#ffffff", "none", 0, 0.75);
    twinkle(s, 60, 100, 12, pal::lemon);
    twinkle(s, 300, 96, 9, pal::lemon);
    s.save(file);
}

// Round-bottomed flask: glass over its liquid (the liquid is a separate picture filled from below).
void flask(const std::filesystem::path& file) {
    Svg s(230, 290);
    // The neck ends are 34 px apart, and the large-arc flag sends the 90 px circle the long way
    // round below them; the small arc would give no bulb. The bulb's centre comes out at about
    // (115, 194).
    const std::string d = "M98 36 L98 106 A90 90 0 1 0 132 106 L132 36 Z";
    // Glass and outline are separate passes so that the fill can be 22% opaque, letting the liquid
    // show, while the outline keeps its full strength.
    s.path(d, "#ffffff", "none", 0, 0.22);
    s.path(d, "none", pal::outline, 6);
    s.rect(86, 20, 58, 22, 8, shade(s, pal::gold, 86, 20, 144, 42), pal::outline, 5);
    s.rect(100, 4, 30, 18, 6, shade(s, pal::rose, 100, 4, 130, 22), pal::outline, 4);
    s.path("M58 150 Q40 190 56 232", "none", "#ffffff", 10, 0.6);
    s.path("M108 46 L108 100", "none", "#ffffff", 5, 0.5);
    // Measuring marks at y = 180, 210 and 240, near the bulb's right side.
    for (int i = 1; i <= 3; ++i) s.path("M178 " + fmt(150 + i * 30) + " L196 " + fmt(150 + i * 30), "none", pal::outline, 3, 0.4);
    s.save(file);
}

// The liquid inside the flask's bulb, placed at (25, 112) of the flask.
void flaskFill(const std::filesystem::path& file) {
    Svg s(180, 164);
    // Placed at (25, 112), this circle's centre lands on (115, 196), close to the bulb's own. Its
    // radius of 82 against 90 keeps the liquid off the glass outline.
    s.path(circle(90, 84, 82), s.linearGradient(0, 0, 0, 164, {{0, lighter(potion, 0.35)}, {1, pal::rose}}));
    for (auto [x, y, r] : {std::tuple{60.0, 110.0, 8.0}, std::tuple{110.0, 70.0, 6.0}, std::tuple{126.0, 124.0, 10.0}})
        s.path(circle(x, y, r), "#ffffff", "none", 0, 0.45);
    s.save(file);
}

void pressButton(const std::filesystem::path& file) {
    Svg s(280, 280);
    s.ellipse(140, 256, 118, 20, pal::outline, "none", 0, 0.2);
    // The darker disc is larger and sits 14 px lower than the face. It reaches y = 264 while the
    // face ends at 242, and those 22 px read as the button's thickness.
    s.path(circle(140, 138, 126), darker(pal::rose, 0.25), pal::outline, 5);
    s.path(circle(140, 124, 118), s.radialGradient(110, 80, 170, {{0, lighter(pal::pink, 0.45)}, {0.6, pal::pink},
                                                                   {1, pal::rose}}),
           pal::outline, 5);
    s.ellipse(104, 66, 46, 20, pal::shine, "none", 0, 0.45);
    // A fat arrow down into a drop: press to drop the ingredient into the pot.
    s.path("M112 62 L168 62 L168 118 L198 118 L140 178 L82 118 L112 118 Z", "#ffffff", pal::outline, 6);
    s.path("M140 190 Q156 212 152 222 Q148 234 140 234 Q132 234 128 222 Q124 212 140 190 Z", "#ffffff", pal::outline, 4);
    s.save(file);
}
}  // namespace

// The pieces share no canvas, so the order of these calls is free. Three pairs share geometry and
// need matching edits: zone with its glow, cauldron back with front, and flask with its fill.
void lab(const std::filesystem::path& dir) {
    shelf(dir / "shelf.svg");
    belt(dir / "belt.svg");
    tread(dir / "tread.svg");
    roller(dir / "roller.svg");
    zone(dir / "zone.svg");
    zoneGlow(dir / "zone_glow.svg");
    cauldronBack(dir / "cauldron_back.svg");
    cauldronFront(dir / "cauldron_front.svg");
    cloud(dir / "cloud.svg");
    flask(dir / "flask.svg");
    flaskFill(dir / "flask_fill.svg");
    pressButton(dir / "press_button.svg");
}

}  // namespace artgen::duhi

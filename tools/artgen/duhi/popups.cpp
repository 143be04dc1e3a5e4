// Pop-ups of the perfume game: the "+1" of a right ingredient, the worried cloud of an error, the burst
// where a heart is lost, the splash drop, and three praise emblems for a finished perfume (pictures
// only: words are game text).
#include <cmath>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/duhi/duhi.h"

namespace artgen::duhi {

namespace {
namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

// Builds a closed, straight-edged path: the first point gets a move, later ones a line, and the
// closing Z adds the last edge, so callers don't repeat the first point. An empty list gives just
// the Z, with no start point.
std::string poly(const std::vector<std::pair<double, double>>& pts) {
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i) d += (i ? " L" : "M") + fmt(pts[i].first) + " " + fmt(pts[i].second);
    return d + " Z";
}

void plusOne(const std::filesystem::path& file) {
    Svg s(120, 90);
    // One gradient serves both shapes. It runs down the picture from 10 to 80, so the plus and the
    // digit have the same tone at the same height.
    const std::string g = s.linearGradient(0, 10, 0, 80, {{0, lighter(pal::pink, 0.4)}, {1, pal::rose}});
    // Twelve corners make a plus with arms 14 px thick, centred on (35, 51).
    s.path(poly({{28, 30}, {42, 30}, {42, 44}, {56, 44}, {56, 58}, {42, 58}, {42, 72}, {28, 72}, {28, 58}, {14, 58},
                 {14, 44}, {28, 44}}),
           g, pal::outline, 4);
    s.path(poly({{70, 26}, {90, 12}, {104, 12}, {104, 80}, {88, 80}, {88, 34}, {76, 40}}), g, pal::outline, 4);
    twinkle(s, 108, 14, 9);
    s.save(file);
}

// A puffy grey-lilac cloud, worried, with a little drop of sweat.
void oops(const std::filesystem::path& file) {
    Svg s(260, 170);
    std::string d = "M40 130";
    // Each row holds x, y and radius for one puff of the outline, listed from left to right.
    const double bumps[][3] = {{30, 96, 26}, {70, 52, 36}, {130, 38, 42}, {190, 54, 36}, {228, 96, 26}};
    // An arc starts where the previous one ended and finishes at (x + 0.7 * radius, y - 10), so
    // the first puff ends at about (48, 86). Sweep flag 1 bulges the puffs outward on this
    // left-to-right run; reversing the list would turn them inward.
    for (auto& b : bumps) d += " A" + fmt(b[2]) + " " + fmt(b[2]) + " 0 0 1 " + fmt(b[0] + b[2] * 0.7) + " " + fmt(b[1] - 10);
    d += " Q246 140 214 146 L48 146 Q14 142 40 130 Z";
    s.path(d, s.linearGradient(0, 10, 0, 150, {{0, "#ffffff"}, {1, lighter(pal::lavender, 0.35)}}), pal::outline, 5);
    for (double side : {-1.0, 1.0}) {
        s.ellipse(130 + side * 30, 92, 7, 10, pal::ink);
        // The shine sits 3 px left of the eye's centre on both sides instead of being mirrored, so
        // both eyes catch light from the same direction.
        s.ellipse(127 + side * 30, 88, 2.6, 3.2, pal::shine);
        s.add("<path d='M" + fmt(130 + side * 42) + " 70 L" + fmt(130 + side * 20) + " 76' stroke='" +
              std::string(pal::ink) + "' stroke-width='4' stroke-linecap='round'/>");
        s.ellipse(130 + side * 56, 112, 12, 7, pal::blush, "none", 0, 0.45);
    }
    // The control point lies above the two ends, which turns the mouth down at its corners.
    s.add("<path d='M112 128 Q130 112 148 128' fill='none' stroke='" + std::string(pal::ink) +
          "' stroke-width='5' stroke-linecap='round'/>");
    s.path("M214 46 Q226 66 214 74 Q202 66 214 46 Z", pal::tear, pal::outline, 2.5);
    s.save(file);
}

void heartBurst(const std::filesystem::path& file) {
    Svg s(150, 150);
    // The gradient's radius equals the star's outer radius of 72 and its last stop is fully clear,
    // so the points of the burst fade away without a hard edge.
    s.path(starPath(75, 75, 72, 40, 10, -90), s.radialGradient(75, 75, 72, {{0, "#ffffff", 0.95}, {0.5, pal::pink, 0.8},
                                                                            {1, pal::rose, 0}}),
           "none");
    // The heart broken in two halves, drifting apart.
    s.path("M70 58 C62 44 36 44 36 66 C36 84 56 96 70 106 L62 86 L72 76 Z", shade(s, pal::rose, 30, 40, 80, 110),
           pal::outline, 4);
    // The lobe mirrors the left one about x = 75, for example 36 becomes 114. The halves start at
    // x = 70 and x = 80, which leaves the gap between them.
    s.path("M80 58 C88 44 114 44 114 66 C114 84 94 96 80 106 L86 88 L76 78 Z", shade(s, pal::rose, 70, 40, 120, 110),
           pal::outline, 4);
    twinkle(s, 28, 30, 10);
    twinkle(s, 124, 118, 8);
    s.save(file);
}

void drop(const std::filesystem::path& file) {
    Svg s(48, 48);
    s.path("M24 4 Q40 26 38 32 Q34 44 24 44 Q14 44 10 32 Q8 26 24 4 Z", "#ffffff");
    s.ellipse(19, 28, 4, 7, "#ffffff", "none", 0, 0.5);
    s.save(file);
}

// Laurel sprigs either side of an emblem.
void laurels(Svg& s, double cx, double cy, double reach) {
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i) {
            // Four leaf bases at 200, 228, 256 and 284 degrees climb an ellipse that is 0.8 as
            // tall as it is wide, and side mirrors them about cx. With centre (250, 160) and reach
            // 150, the first base for side 1 is near (391, 119), the next at y = 71.
            const double a = (200 + i * 28) * M_PI / 180;
            const double x = cx + side * reach * std::cos(a) * -1, y = cy - reach * 0.8 * std::sin(a) * -1;
            const double tx = x + side * 42 * std::cos(a + side * 0.9), ty = y - 30;
            s.path(leafPath(x, y, tx, ty, 14), shade(s, pal::mint, x, ty, tx, y), pal::outline, 3.5);
        }
}

// The common ground of the three emblems, laid out for their 500 x 290 canvas. It has to run
// before the main shape, which is painted over the glow and the laurels.
void emblemBase(Svg& s) {
    s.ellipse(250, 150, 200, 130, s.radialGradient(250, 150, 200, {{0, "#ffffff", 0.9}, {1, "#ffffff", 0}}));
    laurels(s, 250, 160, 150);
    for (auto [x, y, r] : {std::tuple{70.0, 50.0, 18.0}, std::tuple{430.0, 64.0, 22.0}, std::tuple{410.0, 240.0, 14.0},
                           std::tuple{96.0, 236.0, 16.0}})
        twinkle(s, x, y, r, pal::lemon);
}

void coolStar(const std::filesystem::path& file) {
    Svg s(500, 290);
    emblemBase(s);
    s.path(starPath(250, 152, 128, 62, 5), shade(s, pal::gold, 150, 30, 350, 270, 0.3, 0.1), pal::outline, 7);
    // A thin inner line about three quarters the size of the star follows its edge; both need the
    // same centre.
    s.path(starPath(250, 152, 98, 48, 5), "none", "#ffffff", 4, 0.5);
    happyFace(s, 250, 150, 56);
    s.save(file);
}

void coolHeart(const std::filesystem::path& file) {
    Svg s(500, 290);
    emblemBase(s);
    s.path(heartPath(250, 148, 120), shade(s, pal::pink, 140, 30, 360, 270, 0.35, 0.12), pal::outline, 7);
    s.ellipse(196, 96, 26, 14, pal::shine, "none", 0, 0.6);
    happyFace(s, 250, 150, 56);
    s.save(file);
}

void coolFlower(const std::filesystem::path& file) {
    Svg s(500, 290);
    emblemBase(s);
    for (int i = 0; i < 6; ++i) {
        // Petals stand 60 degrees apart with the first at the top, (250, 78). Their centres are 72
        // px from the middle and from their neighbours, so circles of radius 56 overlap. They
        // reach 128 px out, as far as the star's points.
        const double a = i * M_PI / 3 - M_PI / 2, x = 250 + 72 * std::cos(a), y = 150 + 72 * std::sin(a);
        s.path(circle(x, y, 56), shade(s, pal::lavender, x - 56, y - 56, x + 56, y + 56), pal::outline, 6);
    }
    // Petals come within 16 px of the middle, so this 70 px disc must follow them to cover their
    // inner overlaps and give the face a plain ground.
    s.path(circle(250, 150, 70), shade(s, pal::lemon, 180, 80, 320, 220, 0.4, 0.1), pal::outline, 7);
    happyFace(s, 250, 146, 52);
    s.save(file);
}
}  // namespace

// Single pop-ups go straight into dir, the praise emblems into its cool folder under numbers.
// Swapping those calls' file names changes which emblem a number stands for.
void popups(const std::filesystem::path& dir) {
    plusOne(dir / "plus_one.svg");
    oops(dir / "oops.svg");
    heartBurst(dir / "heart_burst.svg");
    drop(dir / "drop.svg");
    coolStar(dir / "cool" / "1.svg");
    coolHeart(dir / "cool" / "2.svg");
    coolFlower(dir / "cool" / "3.svg");
}

}  // namespace artgen::duhi

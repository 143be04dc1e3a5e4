/*
 * Draws the doll's eyes and lips at fixed places on the canvas. An eye style is a row of colours,
 * sizes and lash settings; drawEyes picks the row, builds one frame for each eye and draws the
 * brow, then the open or closed eye. The eye shapes are written once, in units local to the eye,
 * and the frame mirrors and scales them onto the canvas. Mood swaps the point lists and lowers the
 * outer corner, and the lashes follow that corner. Lips skip the frame and use canvas coordinates
 * with the colours of a body's look.
 */
#include "tools/artgen/doll/face.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/doll/body.h"
#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"

namespace artgen::doll {
namespace pal = artgen::palette;

namespace {

enum class Sparkle { Round, Star, Heart };

struct EyeStyle {
    std::string irisDark, irisLight;
    std::string shadow;  // eyeshadow colour, empty for none
    double size;
    int lashes;
    double lashLength;
    bool lowerLashes;
    bool wing;
    Sparkle sparkle;
    double lift;  // how far the outer corner turns up
    std::string brow;
};

// Styles count from 1 and wrap after the last row, so 7 gives the first style again. The generator
// loops up to kEyeStyles, so a new row is drawn only once that constant is raised too.
const EyeStyle& eyeStyle(int n) {
    static const std::vector<EyeStyle> styles{
        {"#6b3f2a", "#c98a5a", "", 1.0, 2, 7, false, false, Sparkle::Round, 0, "#8a5a48"},
        {"#2f5fb3", "#8cc8ff", "", 1.02, 3, 8, false, false, Sparkle::Round, 1, "#7a4e3e"},
        {"#2f8a52", "#a6e88f", "#b9e6c9", 0.98, 3, 9, false, true, Sparkle::Round, 5, "#6a4636"},
        {"#6a3fb0", "#d2b0ff", "#e2cdfc", 1.08, 3, 9, true, false, Sparkle::Star, 1, "#7a4e3e"},
        {"#a0571f", "#ffcf6b", "#ffc1a1", 1.04, 4, 10, true, false, Sparkle::Round, 2, "#6e4230"},
        {"#238f9c", "#ffa8d0", "#d9b8ff", 1.1, 5, 12, true, true, Sparkle::Heart, 3, "#6a4038"},
    };
    return styles[(n - 1) % styles.size()];
}

// Maps eye-local units (u outward from the nose, v down) onto the canvas for one eye.
struct EyeFrame {
    double cx, cy, out, size;
    // out is -1 for the eye at the left of the canvas and 1 for the other, which turns one point
    // list into two mirrored eyes. With size 1.06, u = 20 lands at 222 - 21.2 = 200.8 on the left
    // and at 290 + 21.2 = 311.2 on the right.
    Pt at(double u, double v, bool sharp = false) const { return {cx + out * u * size, cy + v * size, sharp}; }
    std::vector<Pt> all(const std::vector<Pt>& local) const {
        std::vector<Pt> points;
        for (const auto& p : local) points.push_back(at(p.x, p.y, p.corner));
        return points;
    }
};

std::string triangle(Pt a, Pt b, Pt c) { return polyline({a, b, c}, true); }

void brows(Svg& s, const EyeFrame& f, const EyeStyle& st, Mood mood) {
    std::vector<Pt> b = mood == Mood::Happy ? std::vector<Pt>{{-18, -37}, {0, -43}, {19, -39}}
                                             : std::vector<Pt>{{-18, -47}, {0, -42}, {19, -34}};
    s.path(smoothOpen(f.all(b)), "none", st.brow, 5 * f.size, 0.9);
}

void lashes(Svg& s, const EyeFrame& f, const EyeStyle& st, double outerV, double sad) {
    for (int k = 0; k < st.lashes; ++k) {
        // A single lash goes to the outer corner; without this case the division would be 0 / 0.
        const double t = st.lashes == 1 ? 1 : static_cast<double>(k) / (st.lashes - 1);
        // Lashes run from above the iris to the outer corner, turning flatter and growing longer
        // on the way. Happy style 1 has two: the first at (8, -20), angle -60 and length 4.9, the
        // second at (22, -8), angle -5 and length 7.7. A sad mood adds 35 degrees, which makes
        // them droop.
        const double u = 8 + 14 * t, v = -20 + (outerV + 20) * t * t;
        const double ang = (-60 + 55 * t + sad * 35) * M_PI / 180;
        const double len = st.lashLength * (0.7 + 0.4 * t);
        Pt tip = f.at(u + std::cos(ang) * len, v + std::sin(ang) * len);
        s.path(triangle(f.at(u - 2.5, v + 1), tip, f.at(u + 2.5, v + 1)), pal::ink, pal::ink, 1.2);
    }
    if (st.wing) {
        Pt tip = f.at(31, outerV - 7 + sad * 9);
        s.path(triangle(f.at(16, outerV - 3), tip, f.at(20, outerV + 2)), pal::ink, pal::ink, 1.2);
    }
}

void sparkles(Svg& s, double x, double y, const EyeStyle& st, double size) {
    // The offsets are in canvas directions and ignore the mirroring, so both eyes catch the light
    // from the upper left.
    const double bx = x - 6 * size, by = y - 8 * size;
    if (st.sparkle == Sparkle::Star) {
        s.path(starPath(bx, by, 8 * size, 3 * size, 4, -90), pal::white);
    } else if (st.sparkle == Sparkle::Heart) {
        const double k = 6.5 * size;
        s.path("M" + fmt(bx) + "," + fmt(by + k) + " C" + fmt(bx - k * 1.6) + "," + fmt(by - k * 0.2) + " " +
                   fmt(bx - k * 0.6) + "," + fmt(by - k * 1.3) + " " + fmt(bx) + "," + fmt(by - k * 0.35) + " C" +
                   fmt(bx + k * 0.6) + "," + fmt(by - k * 1.3) + " " + fmt(bx + k * 1.6) + "," + fmt(by - k * 0.2) +
                   " " + fmt(bx) + "," + fmt(by + k) + "Z",
               pal::white);
    } else {
        s.ellipse(bx, by, 6.5 * size, 7 * size, pal::white);
    }
    s.ellipse(x + 6 * size, y + 9 * size, 3 * size, 3 * size, pal::white, "none", 0, 0.9);
}

void openEye(Svg& s, const EyeFrame& f, const EyeStyle& st, Mood mood) {
    const bool sad = mood == Mood::Sad;
    // The sad mood replaces the style's own lift. The outer corner then lies at v = 1 + 3 = 4,
    // while a happy eye with lift 0 has it at -8.
    const double lift = sad ? -6 : st.lift;
    const std::vector<Pt> top = sad ? std::vector<Pt>{corner(-20, 1), {-13, -17}, {0, -20}, {12, -14}, corner(21, 1 - lift * 0.5)}
                                    : std::vector<Pt>{corner(-20, 3), {-14, -16}, {-1, -23}, {12, -21}, corner(22, -8 - lift)};
    // Listed from the outer side back to the inner one, so that appending it to the upper lid
    // gives a loop that doesn't cross itself.
    const std::vector<Pt> bottom{{19, 9}, {8, 22}, {-6, 23}, {-16, 14}};
    if (!st.shadow.empty()) {
        std::vector<Pt> lid = f.all(top);
        std::vector<Pt> above = f.all({{-16, -22}, {0, -33}, {16, -28}});
        // Both lists run outward from the nose, so one must be reversed before they can form a
        // closed band.
        s.path(smoothClosed(joined(lid, reversed(above))), st.shadow, "none", 0, 0.7);
    }
    const auto opening = f.all(joined(top, bottom));
    auto white = s.linearGradient(0, f.cy - 24, 0, f.cy + 20, {{0, "#e7d9e8"}, {0.45, pal::eyeWhite}});
    s.path(smoothClosed(opening), white, pal::outline, pal::fine);
    const Pt irisAt = f.at(1, sad ? 5 : 2);
    // The iris ends at v = 22 in both moods (2 + 20 or 5 + 17), so a sad eye loses iris height
    // only at the top.
    const double rx = 14 * f.size, ry = (sad ? 17 : 20) * f.size;
    auto iris = s.linearGradient(0, irisAt.y - ry, 0, irisAt.y + ry,
                                 {{0, darker(st.irisDark, 0.25)}, {0.45, st.irisDark}, {1, st.irisLight}});
    s.ellipse(irisAt.x, irisAt.y, rx, ry, iris, darker(st.irisDark, 0.45), 2);
    s.ellipse(irisAt.x, irisAt.y + 2 * f.size, 6.5 * f.size, 9 * f.size, darker(st.irisDark, 0.7));
    s.ellipse(irisAt.x, irisAt.y + ry * 0.55, rx * 0.6, ry * 0.25, lighter(st.irisLight, 0.3), "none", 0, 0.55);
    sparkles(s, irisAt.x, irisAt.y, st, f.size);
    if (sad) s.path(smoothOpen(f.all({{-12, 17}, {0, 21}, {12, 15}})), "none", pal::tear, 2.5, 0.9);
    // The lid line is stroked after the white and the iris, so it stays unbroken on top of them.
    s.path(smoothOpen(f.all(top)), "none", pal::ink, 5.5 * f.size);
    s.path(smoothOpen(f.all({{4, 21}, {14, 15}, {19, 9}})), "none", pal::ink, 2, 0.7);
    if (st.lowerLashes)
        for (double u : {10.0, 16.0}) {
            Pt base = f.at(u, u < 12 ? 19 : 14);
            s.path(triangle({base.x - 1.5, base.y}, f.at(u + 4, (u < 12 ? 19 : 14) + 6), {base.x + 1.5, base.y}),
                   pal::ink, pal::ink, 1);
        }
    // Passing the last lid point keeps the lashes and the wing attached to the outer corner
    // whatever the mood and lift.
    lashes(s, f, st, top.back().y, sad ? 1 : 0);
}

void closedEye(Svg& s, const EyeFrame& f, const EyeStyle& st, Mood mood) {
    const bool sad = mood == Mood::Sad;
    const std::vector<Pt> lid = sad ? std::vector<Pt>{{-20, 0}, {-6, 9}, {8, 10}, {21, 7}}
                                    : std::vector<Pt>{{-20, -1}, {-6, 8}, {8, 9}, {21, -2 - st.lift * 0.5}};
    if (!st.shadow.empty()) {
        // These points already run from the outer side inward, so they follow the lid without
        // being reversed.
        std::vector<Pt> above = f.all({{21, -6}, {4, -12}, {-18, -8}});
        s.path(smoothClosed(joined(f.all(lid), above)), st.shadow, "none", 0, 0.6);
    }
    s.path(smoothOpen(f.all(lid)), "none", pal::ink, 5 * f.size);
    // One lash fewer than on the open eye, but at least two, because the spacing below divides by
    // count - 1. Style 1 gets two, at u = 6 and u = 20.
    const int count = std::max(2, st.lashes - 1);
    for (int k = 0; k < count; ++k) {
        const double u = 6 + 14.0 * k / (count - 1);
        const double v = sad ? 9 - 2 * k / (count - 1.0) : 8.5 - 6.5 * k * k / ((count - 1.0) * (count - 1.0));
        Pt tip = f.at(u + 4, v + st.lashLength * 0.75);
        s.path(triangle(f.at(u - 2, v), tip, f.at(u + 2, v)), pal::ink, pal::ink, 1);
    }
    if (sad) s.ellipse(f.at(16, 16).x, f.at(16, 16).y, 3, 4, pal::tear, pal::outline, 1.2, 0.9);
}

}  // namespace

void drawEyes(Svg& s, int style, Mood mood, bool closed) {
    const EyeStyle& st = eyeStyle(style);
    for (double out : {-1.0, 1.0}) {
        // The extra 1.06 enlarges each eye about its own centre. The centres stay 34 units either
        // side of the middle line at 256.
        const EyeFrame f{out < 0 ? 222.0 : 290.0, 210, out, st.size * 1.06};
        brows(s, f, st, mood);
        if (closed)
            closedEye(s, f, st, mood);
        else
            openEye(s, f, st, mood);
    }
}

void drawLips(Svg& s, Mood mood, int lookNumber) {
    const Look& lk = look(lookNumber);
    if (mood == Mood::Happy) {
        auto fill = s.linearGradient(0, 257, 0, 278, {{0, darker(lk.lipDeep, 0.35)}, {0.5, lk.lipDeep}, {1, lk.lip}});
        s.path("M239,257 Q256,264 273,257 Q268,281 256,281 Q244,281 239,257Z", fill, pal::outline, pal::detail);
        s.path("M247,274 Q256,268 265,274 Q256,281 247,274Z", lighter(lk.lip, 0.25));
        s.ellipse(264, 261, 3, 1.5, pal::white, "none", 0, 0.8);
    } else {
        // The corners sit at 272 and the curve is pulled up towards 258 between them, which turns
        // the mouth down.
        s.path("M243,272 Q256,258 269,272 Q256,268 243,272Z", lk.lipDeep, pal::outline, pal::detail);
        s.path("M237,268 Q240,272 243,272", "none", pal::outline, 1.8, 0.6);
    }
}

}  // namespace artgen::doll

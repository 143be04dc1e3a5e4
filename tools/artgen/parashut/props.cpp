// The parachute (a striped canopy with its strings), the wooden crate that falls, the burst where a
// crate hits her, and the flowery meadow she lands on.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/parashut/parashut.h"

namespace artgen::parashut {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {

struct P {
    double x, y;
};

std::string pathThrough(const std::vector<P>& pts) {
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i) d += (i ? " L" : "M") + fmt(pts[i].x) + " " + fmt(pts[i].y);
    return d;
}

// The canopy is a dome seen from the side: centre (240, 190), half-width 220, height 170. Its gores
// are bounded by meridians, which a sphere shows as these curves.
constexpr double kCx = 240, kRimY = 190, kRx = 220, kRy = 170;
constexpr int kGores = 6;

std::vector<P> meridian(double u) {
    std::vector<P> pts;
    for (int i = 0; i <= 16; ++i) {
        const double phi = M_PI / 2 * i / 16;
        pts.push_back({kCx + kRx * u * std::sin(phi), kRimY - kRy * std::cos(phi)});
    }
    return pts;
}

double boundaryU(int i) { return std::sin(-M_PI / 2 + M_PI * i / kGores); }

}  // namespace

void parachute(const std::filesystem::path& dir) {
    Svg s(480, 500);
    // Strings first, behind the canopy: from each gore corner to her two hands.
    for (int i = 0; i <= kGores; ++i) {
        const double bx = kCx + kRx * boundaryU(i);
        const double hx = i < kGores / 2 ? 212 : (i > kGores / 2 ? 268 : 240);
        s.path("M" + fmt(bx) + " " + fmt(kRimY - 4) + " L" + fmt(hx) + " 482", "none", pal::outline, 3, 0.85);
    }
    const std::string colours[] = {pal::rose, "#fff6fa", pal::pink, "#fff6fa", pal::rose, "#fff6fa"};
    for (int g = 0; g < kGores; ++g) {
        std::vector<P> left = meridian(boundaryU(g)), right = meridian(boundaryU(g + 1));
        std::string d = pathThrough(left);  // apex to rim on the left
        const P a = left.back(), b = right.back();
        d += " Q" + fmt((a.x + b.x) / 2) + " " + fmt(kRimY - 34) + " " + fmt(b.x) + " " + fmt(b.y);  // scallop
        for (auto it = right.rbegin() + 1; it != right.rend(); ++it) d += " L" + fmt(it->x) + " " + fmt(it->y);
        d += " Z";
        const std::string& c = colours[g];
        s.path(d, s.linearGradient(40, 20, 440, 200, {{0, lighter(c, 0.3)}, {0.6, c}, {1, darker(c, 0.15)}}),
               pal::outline, 4);
    }
    // Shine over the lit side, a vent ring at the top, a heart on the front gore.
    s.path("M70 150 Q90 70 190 40", "none", "#ffffff", 9, 0.55);
    s.ellipse(kCx, kRimY - kRy + 6, 26, 9, lighter(pal::pink, 0.4), pal::outline, 3);
    s.path("M240 122 C224 104 200 116 212 136 L240 160 L268 136 C280 116 256 104 240 122 Z", pal::lemon,
           pal::outline, 3);
    // The harness bar she holds.
    s.rect(196, 474, 88, 14, 7, s.linearGradient(0, 474, 0, 488, {{0, pal::gold}, {1, pal::goldShade}}),
           pal::outline, 3);
    s.save(dir / "parachute.svg");
}

void crate(const std::filesystem::path& dir) {
    Svg s(160, 160);
    const std::string wood = "#d8a067";
    s.rect(10, 10, 140, 140, 14, s.linearGradient(10, 10, 150, 150, {{0, lighter(wood, 0.3)}, {1, darker(wood, 0.2)}}),
           pal::outline, 5);
    for (double y : {52.0, 92.0}) s.path("M14 " + fmt(y) + " L146 " + fmt(y), "none", darker(wood, 0.35), 3, 0.7);
    // The cross brace and its frame.
    s.path("M30 32 L128 130", "none", darker(wood, 0.3), 16, 1);
    s.path("M30 32 L128 130", "none", lighter(wood, 0.15), 9, 1);
    s.rect(10, 10, 140, 22, 10, lighter(wood, 0.1), pal::outline, 4);
    s.rect(10, 128, 140, 22, 10, darker(wood, 0.08), pal::outline, 4);
    for (auto [x, y] : {std::pair{22.0, 21.0}, {138.0, 21.0}, {22.0, 139.0}, {138.0, 139.0}})
        s.ellipse(x, y, 4, 4, pal::silver, pal::outline, 2);
    s.path("M22 46 Q24 30 40 26", "none", "#ffffff", 5, 0.45);
    s.save(dir / "box.svg");
}

void burst(const std::filesystem::path& dir) {
    Svg s(300, 300);
    s.path(starPath(150, 150, 140, 80, 11, -90), s.radialGradient(150, 150, 140, {{0, "#fff6c2"}, {1, pal::coral}}),
           pal::outline, 5);
    s.path(starPath(150, 150, 92, 52, 9, -70), s.radialGradient(150, 150, 92, {{0, "#ffffff"}, {1, pal::lemon}}),
           pal::outline, 3.5);
    for (auto [x, y] : {std::pair{60.0, 70.0}, {240.0, 90.0}, {230.0, 230.0}, {80.0, 240.0}})
        s.path(starPath(x, y, 16, 6, 4, 0), "#ffffff", pal::outline, 2);
    s.save(dir / "explosion.svg");
}

void meadow(const std::filesystem::path& dir) {
    Svg s(1080, 660);
    // A soft hill edge across the top, then grass down to the bottom edge.
    const std::string hill = "M0 70 Q270 20 540 40 Q810 60 1080 26 L1080 660 L0 660 Z";
    s.path(hill, s.linearGradient(0, 20, 0, 660, {{0, "#a6ec9a"}, {0.35, "#7fd98a"}, {1, "#52b97a"}}));
    s.path("M0 70 Q270 20 540 40 Q810 60 1080 26", "none", pal::outline, 5);
    s.path("M0 300 Q300 250 600 290 Q860 320 1080 280 L1080 660 L0 660 Z", "#5cc283", "none", 0, 0.55);
    s.path("M40 66 Q270 24 520 42", "none", "#ffffff", 8, 0.45);
    // The landing mark in the middle.
    s.ellipse(540, 118, 250, 48, "#ffffff", pal::outline, 4, 0.9);
    s.ellipse(540, 118, 170, 32, pal::pink, pal::outline, 3);
    s.ellipse(540, 118, 90, 17, "#ffffff", pal::outline, 3);
    std::mt19937 r(12);
    std::uniform_real_distribution<double> x(20, 1060), y(190, 640), tilt(-20, 20);
    // Tufts of grass.
    for (int i = 0; i < 34; ++i) {
        const double tx = x(r), ty = y(r);
        s.path("M" + fmt(tx - 12) + " " + fmt(ty) + " Q" + fmt(tx - 8) + " " + fmt(ty - 22) + " " + fmt(tx - 2) + " " +
                   fmt(ty - 30) + " M" + fmt(tx) + " " + fmt(ty) + " Q" + fmt(tx + 4) + " " + fmt(ty - 26) + " " +
                   fmt(tx + 12) + " " + fmt(ty - 34),
               "none", "#3f9e66", 4, 0.7);
    }
    // Flowers.
    const std::string petals[] = {pal::pink, pal::lemon, "#ffffff", pal::lavender, pal::coral};
    for (int i = 0; i < 26; ++i) {
        const double fx = x(r), fy = y(r) - 40, fr = 14 + (i % 3) * 4;
        if (std::fabs(fx - 540) < 260 && fy < 180) continue;  // keep the mark clear
        for (int k = 0; k < 5; ++k) {
            const double a = (tilt(r) * 0.2 + k * 72) * M_PI / 180;
            const double px = fx + std::cos(a) * fr * 0.62, py = fy + std::sin(a) * fr * 0.62;
            s.path(artgen::doll::smoothClosed(artgen::doll::ellipsePts(px, py, fr * 0.5, fr * 0.34, k * 72 + tilt(r) * 0.2)),
                   petals[i % 5], pal::outline, 2.2);
        }
        s.ellipse(fx, fy, fr * 0.32, fr * 0.32, pal::gold, pal::outline, 1.8);
    }
    s.save(dir / "ground.svg");
}

}  // namespace artgen::parashut

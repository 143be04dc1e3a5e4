// The ring game's room: a lilac-to-pink sky with a soft glow where the ring turns, floating bokeh and
// twinkles, and a rosy floor with a rug where the girl and the present stand.
#include <random>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/rings/rings.h"

namespace artgen::rings {

void background(const std::filesystem::path& dir) {
    namespace pal = artgen::palette;
    Svg s(1080, 1920);
    s.rect(0, 0, 1080, 1920, 0,
           s.linearGradient(0, 0, 0, 1920, {{0, "#e4d6ff"}, {0.45, "#ffe6f2"}, {1, "#ffd3e6"}}));
    s.ellipse(540, 768, 520, 520, s.radialGradient(540, 768, 520, {{0, "#ffffff", 0.75}, {0.6, "#ffffff", 0.3},
                                                                     {1, "#ffffff", 0}}));
    std::mt19937 r(4);
    std::uniform_real_distribution<double> x(30, 1050), y(260, 1500), size(18, 60), op(0.15, 0.35);
    for (int i = 0; i < 22; ++i) {
        double cx = x(r), cy = y(r), rr = size(r);
        s.ellipse(cx, cy, rr, rr, "#ffffff", "none", 0, op(r));
    }
    for (int i = 0; i < 16; ++i) {
        double cx = x(r), cy = y(r), rr = size(r) * 0.35;
        s.path(artgen::doll::starPath(cx, cy, rr, rr * 0.3, 4, 0), "#ffffff", "none", 0, 0.8);
    }
    s.path("M0 1540 Q540 1470 1080 1540 L1080 1920 L0 1920 Z",
           s.linearGradient(0, 1480, 0, 1920, {{0, "#f9c1da"}, {1, "#eb9dc2"}}));
    s.path("M0 1540 Q540 1470 1080 1540", "none", pal::outline, 3, 0.25);
    s.ellipse(540, 1790, 470, 78, s.linearGradient(0, 1712, 0, 1868, {{0, pal::lavender}, {1, pal::violet}}),
              pal::outline, 3, 0.55);
    s.ellipse(540, 1790, 400, 56, "none", "#ffffff", 3, 0.45);
    s.save(dir / "background.svg");
}

}  // namespace artgen::rings

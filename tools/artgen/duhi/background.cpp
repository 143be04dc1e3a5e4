// The perfume lab behind the game: a striped lilac wall with bunting and a soft glow over the shelf, a
// tiled lower wall behind the belt with the belt's legs, and a checked floor where the cauldron stands.
#include <random>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/duhi/duhi.h"

namespace artgen::duhi {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;

void background(const std::filesystem::path& dir) {
    Svg s(1080, 1920);
    // The wall, stripes and dots.
    s.rect(0, 0, 1080, 1480, 0, s.linearGradient(0, 0, 0, 1480, {{0, "#e2d2ff"}, {0.5, "#f4dcf2"}, {1, "#ffe3ee"}}));
    for (int i = 0; i < 14; ++i) s.rect(i * 80 + 20, 0, 40, 880, 0, "#ffffff", "none", 0, 0.16);
    std::mt19937 r(8);
    std::uniform_real_distribution<double> x(20, 1060), y(260, 860);
    for (int i = 0; i < 26; ++i) s.path(heartPath(x(r), y(r), 9), "#ffffff", "none", 0, 0.4);
    s.ellipse(540, 600, 560, 260, s.radialGradient(540, 600, 560, {{0, "#ffffff", 0.55}, {1, "#ffffff", 0}}));
    // Bunting under the top band.
    s.path("M0 380 Q270 440 540 392 Q810 440 1080 380", "none", pal::outline, 3, 0.6);
    const char* flags[] = {pal::pink, pal::lemon, pal::mint, pal::sky, pal::lavender};
    for (int i = 0; i < 11; ++i) {
        const double fx = 40 + i * 100, t = (fx < 540 ? fx : fx - 540) / 540;
        const double fy = 380 + 4 * t * (1 - t) * 40 + (fx < 540 ? 12 * t : 12 * (1 - t));
        s.path("M" + fmt(fx - 26) + " " + fmt(fy) + " L" + fmt(fx + 26) + " " + fmt(fy) + " L" + fmt(fx) + " " +
                   fmt(fy + 50) + " Z",
               shade(s, flags[i % 5], fx - 26, fy, fx + 26, fy + 50), pal::outline, 3);
    }
    // Lower wall: tiles behind the belt and the cauldron.
    s.rect(0, 880, 1080, 600, 0, s.linearGradient(0, 880, 0, 1480, {{0, "#fff6fb"}, {1, "#f6e3f1"}}));
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 10; ++col)
            s.rect(col * 108 + (row % 2) * 54 - 50, 896 + row * 74, 100, 66, 10, lighter(pal::mint, 0.55), "none", 0,
                   0.55);
    s.rect(0, 866, 1080, 24, 0, shade(s, "#e8a7b9", 0, 866, 0, 890, 0.3, 0.15), pal::outline, 3);
    // The belt's legs.
    for (double lx : {70.0, 1010.0}) {
        s.rect(lx - 16, 950, 32, 540, 10, shade(s, "#b7a6d8", lx - 16, 0, lx + 16, 0, 0.3, 0.2), pal::outline, 4);
        s.rect(lx - 34, 1476, 68, 22, 8, darker("#b7a6d8", 0.2), pal::outline, 4);
    }
    // The floor, checked, with a rug where the cauldron stands.
    s.rect(0, 1480, 1080, 440, 0, s.linearGradient(0, 1480, 0, 1920, {{0, "#ffd6e6"}, {1, "#f7b9d2"}}));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 12; ++col)
            if ((row + col) % 2 == 0) s.rect(col * 90, 1480 + row * 74, 90, 74, 0, "#ffffff", "none", 0, 0.28);
    s.path("M0 1480 L1080 1480", "none", pal::outline, 4, 0.45);
    s.ellipse(540, 1500, 330, 56, s.linearGradient(0, 1444, 0, 1556, {{0, pal::lavender}, {1, pal::violet}}),
              pal::outline, 3, 0.75);
    s.ellipse(540, 1500, 280, 40, "none", "#ffffff", 3, 0.5);
    s.save(dir / "background.svg");
}

}  // namespace artgen::duhi

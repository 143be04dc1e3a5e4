// Foam and water: a soap bubble with its rainbow sheen and a water drop.
#include "tools/artgen/bath/bath.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::bath {

namespace pal = artgen::palette;

void foam(const std::filesystem::path& dir) {
    {
        // The 46 radius plus half of the 3 wide outline reaches from 2.5 to 97.5, so the bubble
        // just fits its 100 square canvas.
        Svg s(100, 100);
        s.path(circlePath(50, 50, 46), s.radialGradient(42, 40, 56, {{0, "#ffffff"}, {0.7, "#f4fbff"}, {1, "#d6ecfa"}}),
               "#9fcbe6", 3);
        // The two sheen arcs and the highlights come after the filled circle, which would
        // otherwise cover them.
        s.path("M18 62 Q30 86 60 88", "none", pal::lavender, 4, 0.45);
        s.path("M70 18 Q84 28 88 44", "none", pal::pink, 4, 0.45);
        s.ellipse(34, 32, 12, 8, "#ffffff");
        s.ellipse(62, 74, 5, 3, "#ffffff", "none", 0, 0.8);
        s.save(dir / "bubble.svg");
    }
    {
        Svg s(60, 80);
        // The tip at y 4 and the base at y 76 are also the ends of the gradient, so change them
        // together.
        s.path("M30 4 Q52 36 52 52 Q52 76 30 76 Q8 76 8 52 Q8 36 30 4 Z",
               s.linearGradient(0, 4, 0, 76, {{0, "#e6f6ff"}, {1, pal::tear}}), "#5a8ec0", 3.5);
        s.ellipse(22, 50, 5, 10, "#ffffff", "none", 0, 0.85);
        s.ellipse(38, 64, 3, 2, "#ffffff", "none", 0, 0.7);
        s.save(dir / "drop.svg");
    }
}

}  // namespace artgen::bath

// The parachute course's obstacles: one soft candy bar in six colours; every obstacle kind stretches it
// to its own size. Canvas 256 x 64.
#include <string>
#include <vector>

#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"

namespace artgen::wear {

namespace {

void bar(Art& art, const std::string& color) {
    Shape body = smooth({{14, 8, true}, {242, 8, true}, {250, 16, true}, {250, 48, true}, {242, 56, true}, {14, 56, true},
                         {6, 48, true}, {6, 16, true}});
    art.fill(body, art.linear(0, 6, 0, 58, {{0, lighter(color, 0.45)}, {0.5, color}, {1, darker(color, 0.25)}}));
    for (double x = 10; x < 246; x += 28) {
        Shape stripe = smooth({{x, 10, true}, {x + 12, 10, true}, {x + 24, 54, true}, {x + 12, 54, true}});
        if (x + 24 < 248) art.fill(stripe, "#ffffff", 0.22);
    }
    art.outline(body, 4);
    art.shine({{20, 18}, {236, 18}}, 5, 0.6);
    for (double x : {40.0, 128.0, 216.0}) star(art, x, 38, 7, "#ffffff", false);
}

}  // namespace

void writeObstacles(const Writer& w) {
    const std::vector<std::string> colors{"#ff9cc2", "#8cc8ff", "#8fe3c4", "#ffe27a", "#c6aaff", "#ff8f7a"};
    for (size_t i = 0; i < colors.size(); ++i)
        w.picture("_BlockParashut/" + std::to_string(i + 1) + "b", 256, 64, [&](Art& a) { bar(a, colors[i]); });
}

}  // namespace artgen::wear

// Earrings (hanging below the lobes) and their ear pieces (the part worn on the lobe, over the hair).
#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"

namespace artgen::wear {

namespace {

constexpr double kLobeY = 236;
// The lobes lie 90 units either side of the centre line at 256.
constexpr double kLobes[] = {166, 346};

// The gradient runs from a pale top left to the full colour at bottom right, and the white dot
// sits on the pale side to match.
void gem(Art& art, double x, double y, double r, const std::string& color) {
    art.fill(ellipseShape(x, y, r, r), art.linear(x - r, y - r, x + r, y + r, {{0, lighter(color, 0.7)}, {1, color}}));
    art.outline(ellipseShape(x, y, r, r), kDetail);
    art.dot(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", 0.9);
}

void stud(Art& art, int n, double x) {
    const double y = kLobeY;
    switch (n) {
        case 1: gem(art, x, y, 7, "#fff3df"); break;
        case 2: gem(art, x, y, 5, "#ffc94d"); break;
        case 3: heart(art, x, y, 6, "#f25c8a"); break;
        case 4: star(art, x, y, 8, "#ffc94d"); break;
        // Number 5 lands here, as would any number without a case of its own.
        default: flower(art, x, y, 13, "#c6aaff", "#ffc94d"); break;
    }
}

void drop(Art& art, int n, double x) {
    const double y = kLobeY;
    switch (n) {
        case 1: gem(art, x, y + 2, 8, "#fff3df"); break;
        case 2: {
            Shape ring = ellipseShape(x, y + 22, 17, 20);
            // The dark stroke of 8 lies under a gold one of 4.5, which leaves a rim of 1.75 on
            // both sides of the gold.
            art.stroke(ring, kInk, 8);
            art.stroke(ring, "#ffc94d", 4.5);
            art.shine({{x - 12, y + 14}, {x - 8, y + 8}}, 2, 0.8);
            break;
        }
        case 3:
            art.line({{x, y}, {x, y + 22}}, "#d9962e", 2.5);
            heart(art, x, y + 34, 12, "#f25c8a");
            art.dot(x - 5, y + 30, 2.5, "#ffffff", 0.9);
            break;
        case 4:
            art.line({{x, y}, {x, y + 40}}, "#d9962e", 2.5);
            star(art, x, y + 22, 8, "#ffe27a");
            star(art, x, y + 48, 12, "#ffc94d");
            break;
        default:
            // The middle chain hangs lower and carries a larger gem. Its line ends at y + 38 and
            // its gem's top is at y + 37, so they overlap by 1 unit; the side chains do the same
            // at 26 and 25.
            for (double dx : {-10.0, 0.0, 10.0}) {
                art.line({{x, y + 6}, {x + dx, y + 26 + (dx == 0 ? 12 : 0)}}, "#d9962e", 2);
                gem(art, x + dx, y + 30 + (dx == 0 ? 14 : 0), dx == 0 ? 7 : 5, dx == 0 ? "#8cc8ff" : "#ffd3e2");
            }
            gem(art, x, y + 62, 5, "#fff3df");
            break;
    }
}

void earrings(Art& art, int n) {
    for (double x : kLobes) drop(art, n, x);
}

void earPieces(Art& art, int n) {
    for (double x : kLobes) stud(art, n, x);
}

}  // namespace

void writeEarrings(const Writer& w) {
    for (int n = 1; n <= 5; ++n) {
        // The tile shows the left earring, large: its own bounds, squared, never smaller than a small stud.
        Art probe("p");
        // Drawn only to measure the left earring together with its stud.
        drop(probe, n, kLobes[0]);
        stud(probe, n, kLobes[0]);
        const Box& b = probe.bounds();
        // The factor 0.58 instead of 0.5 leaves a margin: bounds 30 wide and 60 high give a half
        // side of 34.8, a square of 69.6.
        const double half = std::max({b.width(), b.height(), 44.0}) * 0.58;
        Box frame;
        frame.add((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, half);
        w.doll("ukras/" + std::to_string(n), [n](Art& a) { earrings(a, n); });
        w.doll("ukras/ear/" + std::to_string(n), [n](Art& a) { earPieces(a, n); });
        // Ear pieces go on after the earrings, so a stud covers the top of its drop.
        w.tile("PICTURE/ukras/" + std::to_string(n), [n](Art& a) {
            earrings(a, n);
            earPieces(a, n);
        }, &frame);
    }
}

}  // namespace artgen::wear

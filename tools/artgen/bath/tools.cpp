// The washing tools: a frilly bath puff, a striped towel, the chrome shower head and its hose, and the
// cloud the step picture sits in.
#include <cmath>

#include "tools/artgen/bath/bath.h"
#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::bath {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;

namespace {

// A ball of ruffles with its loop of cord: 200 x 172.
void washcloth(const std::filesystem::path& file) {
    Svg s(200, 172);
    s.path("M100 40 Q84 6 100 4 Q116 6 100 40", "none", pal::outline, 9);
    s.path("M100 40 Q84 6 100 4 Q116 6 100 40", "none", pal::lavender, 5);
    const std::string ruffle = s.radialGradient(80, 70, 110, {{0, lighter(pal::pink, 0.45)}, {0.6, pal::pink}, {1, pal::rose}});
    struct R {
        double x, y, r;
    };
    const R ruffles[] = {{62, 72, 36}, {138, 72, 36}, {100, 56, 38}, {50, 114, 36}, {150, 114, 36},
                         {76, 140, 30}, {124, 140, 30}, {100, 100, 44}};
    for (const R& f : ruffles) {
        s.path(circlePath(f.x, f.y, f.r), ruffle, pal::outline, 4);
        // The mesh: two soft arcs across each ruffle.
        s.path("M" + fmt(f.x - f.r * 0.7) + " " + fmt(f.y - f.r * 0.1) + " Q" + fmt(f.x) + " " + fmt(f.y + f.r * 0.5) +
                   " " + fmt(f.x + f.r * 0.7) + " " + fmt(f.y - f.r * 0.1),
               "none", darker(pal::rose, 0.15), 2.5, 0.4);
        s.path("M" + fmt(f.x - f.r * 0.5) + " " + fmt(f.y - f.r * 0.45) + " Q" + fmt(f.x) + " " + fmt(f.y - f.r * 0.05) +
                   " " + fmt(f.x + f.r * 0.5) + " " + fmt(f.y - f.r * 0.45),
               "none", "#ffffff", 2.5, 0.45);
    }
    s.ellipse(78, 78, 12, 7, "#ffffff", "none", 0, 0.6);
    s.ellipse(116, 60, 7, 4, "#ffffff", "none", 0, 0.5);
    s.save(file);
}

// A towel hanging from its loop, with stripes and a fringe: 230 x 260.
void towel(const std::filesystem::path& file) {
    Svg s(230, 260);
    const std::string cloth = s.linearGradient(20, 0, 210, 0, {{0, lighter(pal::mint, 0.35)}, {1, darker(pal::mint, 0.12)}});
    s.path("M115 8 Q104 8 104 20 L126 20 Q126 8 115 8 Z", "none", pal::outline, 4);
    // The back half hangs a little lower than the front fold.
    s.path("M28 30 Q115 18 202 30 L210 232 Q115 244 20 232 Z", darker(pal::mint, 0.1), pal::outline, 4);
    s.path("M22 26 Q115 12 208 26 L204 214 Q115 226 26 214 Z", cloth, pal::outline, 4);
    const std::string stripe = s.linearGradient(0, 150, 0, 190, {{0, lighter(pal::pink, 0.2)}, {1, pal::rose}});
    s.path("M25 160 Q115 172 205 160 L205 176 Q115 188 25 176 Z", stripe, pal::outline, 2.5);
    s.path("M26 188 Q115 200 204 188 L204 196 Q115 208 26 196 Z", pal::lemon, pal::outline, 2);
    for (double x = 32; x <= 198; x += 12) s.path("M" + fmt(x) + " 230 L" + fmt(x - 1) + " 250", "none", pal::outline, 2.5);
    for (double x : {70.0, 115.0, 160.0})
        s.path("M" + fmt(x) + " 40 Q" + fmt(x - 6) + " 100 " + fmt(x + 2) + " 150", "none", darker(pal::mint, 0.35), 2.5, 0.35);
    s.path("M40 36 Q90 28 140 32", "none", "#ffffff", 6, 0.55);
    s.rect(98, 16, 34, 16, 6, pal::lavender, pal::outline, 3);
    s.save(file);
}

// A plain chrome tube, as tall as it is stretched: 264 x 130 (the tube 34 wide in the middle).
void hose(const std::filesystem::path& file) {
    Svg s(264, 130);
    s.rect(115, 0, 34, 130, 0,
           s.linearGradient(115, 0, 149, 0, {{0, "#8f9bb0"}, {0.35, "#ffffff"}, {0.7, "#c9d2e0"}, {1, "#7d889c"}}));
    s.path("M115 0 L115 130 M149 0 L149 130", "none", pal::outline, 4);
    s.rect(124, 0, 5, 130, 0, "#ffffff", "none", 0, 0.7);
    s.save(file);
}

// The head: a collar, a chrome dome and a face of holes facing down: 200 x 120.
void head(const std::filesystem::path& file) {
    Svg s(200, 120);
    s.rect(84, 2, 32, 26, 6, s.linearGradient(84, 0, 116, 0, {{0, "#9aa6ba"}, {0.4, "#ffffff"}, {1, "#8793a8"}}),
           pal::outline, 4);
    s.path("M78 26 L122 26 Q182 40 188 92 L12 92 Q18 40 78 26 Z",
           s.linearGradient(10, 0, 190, 0, {{0, "#a7b2c4"}, {0.3, "#ffffff"}, {0.65, "#d9e0ea"}, {1, "#8c97ab"}}),
           pal::outline, 4);
    s.path("M8 90 L192 90 Q196 90 196 96 Q196 110 180 112 L20 112 Q4 110 4 96 Q4 90 8 90 Z",
           s.linearGradient(0, 90, 0, 114, {{0, "#e6f4ff"}, {1, lighter(pal::sky, 0.1)}}), pal::outline, 4);
    for (double x = 26; x <= 174; x += 18) s.ellipse(x, 101, 3.4, 3.4, darker(pal::sky, 0.35));
    s.path("M44 48 Q70 34 100 33", "none", "#ffffff", 7, 0.75);
    s.path(artgen::doll::starPath(150, 60, 8, 3, 4, 0), "#ffffff", "none", 0, 0.9);
    s.save(file);
}

// The thought cloud for the step picture, its little puffs trailing down to the right: 380 x 320.
void cloud(const std::filesystem::path& file) {
    Svg s(380, 320);
    const std::string body =
        "M70 224 Q20 222 24 176 Q28 134 72 132 Q74 80 128 72 Q158 28 210 42 Q256 26 290 70 Q350 78 352 134 "
        "Q374 172 342 202 Q326 230 282 224 Z";
    s.add("<g transform='translate(0 8)'><path d='" + body + "' fill='#5a3a4a' opacity='0.16'/></g>");
    s.path(body, s.linearGradient(0, 40, 0, 230, {{0, "#ffffff"}, {1, "#eaf6ff"}}), pal::outline, 5);
    s.path("M90 196 Q60 190 62 160", "none", lighter(pal::sky, 0.4), 5, 0.9);
    s.path(circlePath(300, 262, 20), "#ffffff", pal::outline, 4);
    s.path(circlePath(334, 298, 12), "#ffffff", pal::outline, 4);
    s.ellipse(142, 92, 30, 12, "#ffffff", "none", 0, 0.9);
    s.save(file);
}

}  // namespace

void tools(const std::filesystem::path& dir) {
    washcloth(dir / "washcloth.svg");
    towel(dir / "towel.svg");
    hose(dir / "hose.svg");
    head(dir / "head.svg");
    cloud(dir / "cloud.svg");
}

}  // namespace artgen::bath

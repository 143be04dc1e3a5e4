// The praise stickers that fly up when the girl is clean: a smiling star, a shining heart, a rainbow.
#include "tools/artgen/bath/bath.h"
#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::bath {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {

// Drawn after the main shape by each sticker, so the sparkles stay on top where they touch it.
void twinkles(Svg& s, std::initializer_list<std::pair<double, double>> at) {
    for (auto [x, y] : at) s.path(starPath(x, y, 16, 5, 4, 0), "#ffffff", pal::outline, 2.5);
}

// The face is laid out around (cx, cy), and k scales offsets, radii and the mouth's stroke alike.
// With k 0.9 and cx 120, the eyes sit 23.4 to either side, at 96.6 and 143.4.
void smile(Svg& s, double cx, double cy, double k) {
    s.ellipse(cx - 26 * k, cy - 8 * k, 7 * k, 10 * k, pal::ink);
    s.ellipse(cx + 26 * k, cy - 8 * k, 7 * k, 10 * k, pal::ink);
    // Both glints sit 2 * k left of their eye's centre instead of being mirrored, so the light
    // seems to come from one side.
    s.ellipse(cx - 28 * k, cy - 12 * k, 2.5 * k, 3 * k, "#ffffff");
    s.ellipse(cx + 24 * k, cy - 12 * k, 2.5 * k, 3 * k, "#ffffff");
    s.path("M" + fmt(cx - 16 * k) + " " + fmt(cy + 10 * k) + " Q" + fmt(cx) + " " + fmt(cy + 28 * k) + " " +
               fmt(cx + 16 * k) + " " + fmt(cy + 10 * k),
           "none", pal::ink, 4 * k);
    s.ellipse(cx - 44 * k, cy + 10 * k, 10 * k, 6 * k, pal::blush, "none", 0, 0.6);
    s.ellipse(cx + 44 * k, cy + 10 * k, 10 * k, 6 * k, pal::blush, "none", 0, 0.6);
}

void star(const std::filesystem::path& file) {
    Svg s(240, 240);
    const std::string d = starPath(120, 128, 104, 52, 5);
    // The shadow is the same outline moved down by 8. It has to be added first so that the star
    // covers all but its lower rim.
    s.add("<g transform='translate(0 8)'><path d='" + d + "' fill='#5a3a4a' opacity='0.18'/></g>");
    // The gradient runs from 24 to 232, which is the centre 128 minus and plus 104. Moving or
    // resizing the star means changing these too.
    s.path(d, s.linearGradient(0, 24, 0, 232, {{0, lighter(pal::gold, 0.45)}, {1, pal::goldShade}}), pal::outline, 6);
    s.path(starPath(120, 128, 70, 36, 5), "none", "#ffffff", 4, 0.45);
    smile(s, 120, 134, 1.0);
    twinkles(s, {{30, 40}, {214, 64}, {206, 206}});
    s.save(file);
}

void heart(const std::filesystem::path& file) {
    Svg s(240, 240);
    // The outline is symmetric about x 120: each x on the left has its partner at 240 - x, such as
    // 22 and 218. Keep the pairs in step when reshaping it.
    const std::string d = "M120 214 Q24 150 22 92 Q22 38 72 34 Q106 32 120 66 Q134 32 168 34 Q218 38 218 92 Q216 150 120 214 Z";
    s.add("<g transform='translate(0 8)'><path d='" + d + "' fill='#5a3a4a' opacity='0.18'/></g>");
    s.path(d, s.linearGradient(0, 30, 0, 214, {{0, lighter(pal::pink, 0.35)}, {1, pal::rose}}), pal::outline, 6);
    s.path("M54 66 Q64 50 86 52", "none", "#ffffff", 9, 0.75);
    smile(s, 120, 118, 0.9);
    twinkles(s, {{28, 190}, {212, 180}, {120, 18}});
    s.save(file);
}

void rainbow(const std::filesystem::path& file) {
    Svg s(240, 240);
    const char* bands[] = {pal::rose, pal::coral, pal::lemon, pal::mint, pal::sky, pal::lavender};
    // The radius shrinks from the outermost band inwards: 100, 87, 74, 61, 48, 35.
    double r = 100;
    for (const char* c : bands) {
        // Each band is a wide dark arc under a narrower coloured one, which leaves a 3 wide rim on
        // both sides.
        s.path("M" + fmt(120 - r) + " 160 A" + fmt(r) + " " + fmt(r) + " 0 0 1 " + fmt(120 + r) + " 160", "none",
               pal::outline, 19);
        s.path("M" + fmt(120 - r) + " 160 A" + fmt(r) + " " + fmt(r) + " 0 0 1 " + fmt(120 + r) + " 160", "none", c, 13);
        // The step equals the coloured width, so the next band's rim overlaps this colour by 3.
        // The first colour spans radii 93.5 to 106.5 and the second rim reaches out to 96.5,
        // leaving one thin dark line between them.
        r -= 13;
    }
    // The clouds follow the bands so that they overlap the ends at y 160. Their centres lie 76
    // either side of 120, but the puff itself is shifted, not mirrored.
    for (double cx : {44.0, 196.0}) {
        const std::string puff = "M" + fmt(cx - 42) + " 182 Q" + fmt(cx - 50) + " 150 " + fmt(cx - 20) + " 150 Q" +
                                 fmt(cx - 10) + " 124 " + fmt(cx + 16) + " 138 Q" + fmt(cx + 46) + " 136 " + fmt(cx + 42) +
                                 " 168 Q" + fmt(cx + 50) + " 190 " + fmt(cx + 24) + " 192 L" + fmt(cx - 30) + " 192 Q" +
                                 fmt(cx - 46) + " 192 " + fmt(cx - 42) + " 182 Z";
        s.path(puff, s.linearGradient(0, 130, 0, 192, {{0, "#ffffff"}, {1, "#e3f1ff"}}), pal::outline, 5);
    }
    twinkles(s, {{120, 40}, {30, 100}, {210, 100}});
    s.save(file);
}

}  // namespace

void stickers(const std::filesystem::path& dir) {
    star(dir / "praise_1.svg");
    heart(dir / "praise_2.svg");
    rainbow(dir / "praise_3.svg");
}

}  // namespace artgen::bath

// The five bottle designs a finished perfume shows on the shelf (150 x 180, standing on the bottom
// edge), the empty place's outline, and the small bottle of the perfume counters.
#include <cmath>
#include <functional>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/duhi/duhi.h"

namespace artgen::duhi {

namespace {
namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

constexpr double kLine = 5;

// Glass with the perfume inside: the liquid fills the lower part of the shape, a shine runs down the left.
void glass(Svg& s, const std::string& d, const std::string& liquid, double top, double bottom) {
    s.path(d, s.linearGradient(0, top, 0, bottom, {{0, "#ffffff", 0.85}, {0.35, lighter(liquid, 0.55)},
                                                    {0.36, lighter(liquid, 0.15)}, {1, darker(liquid, 0.12)}}),
           pal::outline, kLine);
}

void cap(Svg& s, double cx, double top, double w, double h, const std::string& colour) {
    s.rect(cx - w / 2, top, w, h, w * 0.22, shade(s, colour, cx - w / 2, top, cx + w / 2, top + h), pal::outline,
           kLine * 0.9);
    s.rect(cx - w / 2 + 5, top + 4, w * 0.22, h - 8, 3, pal::shine, "none", 0, 0.55);
}

void roundPink(Svg& s) {
    glass(s, artgen::doll::smoothClosed(artgen::doll::ellipsePts(75, 118, 62, 56, 0, 12)), pal::pink, 62, 176);
    s.rect(60, 46, 30, 22, 4, lighter(pal::pink, 0.5), pal::outline, kLine);
    s.path(heartPath(75, 28, 22), shade(s, pal::gold, 50, 6, 100, 50), pal::outline, kLine);
    s.path(heartPath(75, 124, 16), pal::white, "none", 0, 0.8);
    s.ellipse(44, 100, 9, 20, pal::shine, "none", 0, 0.6);
}

void tallLilac(Svg& s) {
    glass(s, "M30 70 Q30 60 40 60 L110 60 Q120 60 120 70 L120 164 Q120 176 108 176 L42 176 Q30 176 30 164 Z",
          pal::lavender, 60, 176);
    s.rect(62, 44, 26, 18, 3, lighter(pal::lavender, 0.5), pal::outline, kLine);
    s.path("M75 2 L100 26 L75 48 L50 26 Z", s.linearGradient(50, 2, 100, 48, {{0, "#ffffff"}, {1, pal::sky}}),
           pal::outline, kLine);
    s.path("M75 2 L75 48 M50 26 L100 26", "none", pal::outline, 2, 0.35);
    s.rect(44, 110, 62, 34, 6, pal::cream, pal::outline, 3);
    s.path(starPath(75, 127, 11, 5, 5), pal::violet, "none");
    s.rect(38, 70, 8, 90, 4, pal::shine, "none", 0, 0.55);
}

void heartRed(Svg& s) {
    glass(s, heartPath(75, 116, 64), pal::rose, 60, 178);
    s.rect(62, 40, 26, 24, 4, lighter(pal::rose, 0.5), pal::outline, kLine);
    cap(s, 75, 14, 40, 30, pal::gold);
    s.ellipse(42, 96, 8, 16, pal::shine, "none", 0, 0.6);
    s.path(starPath(98, 142, 8, 3, 4, 0), pal::white, "none", 0, 0.9);
}

void dropMint(Svg& s) {
    glass(s, "M75 58 Q132 118 118 150 Q104 178 75 178 Q46 178 32 150 Q18 118 75 58 Z", pal::mint, 58, 178);
    s.rect(64, 40, 22, 22, 4, lighter(pal::mint, 0.5), pal::outline, kLine);
    cap(s, 75, 14, 34, 30, pal::teal);
    // A bow round the neck.
    for (double side : {-1.0, 1.0})
        s.path("M75 58 Q" + fmt(75 + side * 34) + " 42 " + fmt(75 + side * 36) + " 62 Q" + fmt(75 + side * 30) +
                   " 74 75 60 Z",
               shade(s, pal::pink, 40, 40, 110, 76), pal::outline, 3.5);
    s.path(circle(75, 59, 7), pal::rose, pal::outline, 3);
    s.ellipse(52, 128, 7, 18, pal::shine, "none", 0, 0.6);
}

void starGold(Svg& s) {
    glass(s, "M75 64 L124 96 L116 170 L34 170 L26 96 Z", pal::sky, 64, 172);
    s.path("M75 64 L75 170 M26 96 L124 96 M75 96 L34 170 M75 96 L116 170", "none", "#ffffff", 2.5, 0.45);
    s.rect(64, 48, 22, 18, 3, lighter(pal::sky, 0.5), pal::outline, kLine);
    cap(s, 75, 30, 30, 20, pal::gold);
    // The atomiser bulb on its tube.
    s.path("M90 38 Q110 24 118 34", "none", pal::outline, 4);
    s.path(circle(124, 40, 14), shade(s, pal::rose, 110, 26, 138, 54), pal::outline, 4);
    s.path(starPath(75, 130, 18, 8, 5), shade(s, pal::gold, 57, 112, 93, 148), pal::outline, 3);
}

void slot(const std::filesystem::path& file) {
    Svg s(150, 180);
    s.ellipse(75, 172, 50, 8, pal::outline, "none", 0, 0.16);
    s.add("<path d='M40 78 Q40 66 52 66 L98 66 Q110 66 110 78 L110 160 Q110 172 98 172 L52 172 Q40 172 40 160 Z "
          "M64 46 L86 46 L86 66 L64 66 Z' fill='#ffffff' fill-opacity='0.22' stroke='#ffffff' stroke-width='4' "
          "stroke-dasharray='10 9' stroke-linejoin='round' stroke-linecap='round' opacity='0.8'/>");
    s.save(file);
}

void icon(const std::filesystem::path& file) {
    Svg s(84, 100);
    s.path("M18 48 Q18 40 26 40 L58 40 Q66 40 66 48 L66 88 Q66 96 58 96 L26 96 Q18 96 18 88 Z",
           s.linearGradient(0, 40, 0, 96, {{0, "#ffffff"}, {0.3, lighter(pal::pink, 0.5)}, {0.31, pal::pink},
                                            {1, darker(pal::rose, 0.05)}}),
           pal::outline, 4);
    s.rect(33, 26, 18, 15, 3, lighter(pal::pink, 0.6), pal::outline, 4);
    s.path(heartPath(42, 14, 12), shade(s, pal::gold, 28, 2, 56, 26), pal::outline, 3.5);
    s.rect(25, 50, 6, 36, 3, pal::shine, "none", 0, 0.6);
    s.save(file);
}
}  // namespace

void bottles(const std::filesystem::path& dir) {
    const std::function<void(Svg&)> draw[] = {roundPink, tallLilac, heartRed, dropMint, starGold};
    for (int i = 0; i < 5; ++i) {
        Svg s(150, 180);
        s.ellipse(75, 174, 48, 6, pal::outline, "none", 0, 0.18);
        draw[i](s);
        s.save(dir / "bottle" / (std::to_string(i + 1) + ".svg"));
    }
    slot(dir / "bottle_slot.svg");
    icon(dir / "bottle_icon.svg");
}

}  // namespace artgen::duhi

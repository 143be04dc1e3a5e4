// The card back (quilted rose with a heart medallion), the empty slot and the ten faces (a light sheet in the
// picture's own colour, the picture in the middle, twinkles in the corners).
#include <string>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/para/para.h"

namespace artgen::para {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {

constexpr double kInset = 8, kRadius = 30;

void cardBody(Svg& s, const std::string& fill) {
    // A soft shadow under the card, then the card with its contour.
    s.rect(kInset + 2, kInset + 8, kCardW - 2 * kInset, kCardH - 2 * kInset, kRadius, pal::outline, "none", 0, 0.18);
    s.rect(kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, kRadius, fill, pal::outline, 5);
}

void twinkle(Svg& s, double x, double y, double r, double opacity = 0.9) {
    s.path(starPath(x, y, r, r * 0.3, 4, 0), pal::white, "none", 0, opacity);
}

void back(const std::filesystem::path& file) {
    Svg s(kCardW, kCardH);
    cardBody(s, s.linearGradient(0, 0, kCardW, kCardH, {{0, "#ff8fbd"}, {0.55, pal::rose}, {1, "#d9477a"}}));
    // Quilting: a grid of small diamonds inside the gold frame, with a heart at each crossing.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            const double x = 50 + col * 50, y = 50 + row * 50;
            if (x > 80 && x < 220 && y > 120 && y < 280) continue;  // the medallion
            if ((row + col) % 2) s.path(heartPath(x, y, 7), pal::white, "none", 0, 0.4);
            else s.path(starPath(x, y, 7, 2.5, 4, 0), pal::white, "none", 0, 0.45);
        }
    s.rect(24, 24, kCardW - 48, kCardH - 48, 18, "none", pal::goldShade, 7);
    s.rect(24, 24, kCardW - 48, kCardH - 48, 18, "none", pal::gold, 4);
    s.rect(34, 34, kCardW - 68, kCardH - 68, 12, "none", pal::white, 2, 0.5);

    const double cx = 150, cy = 200;
    s.ellipse(cx, cy + 5, 68, 68, pal::outline, "none", 0, 0.2);
    s.ellipse(cx, cy, 66, 66, s.linearGradient(cx, cy - 66, cx, cy + 66, {{0, lighter(pal::gold, 0.4)},
                                                                           {1, pal::goldShade}}),
              pal::outline, 4);
    s.ellipse(cx, cy, 52, 52, s.radialGradient(cx - 14, cy - 16, 70, {{0, pal::white}, {1, "#ffe3ef"}}),
              pal::outline, 3);
    s.path(heartPath(cx, cy + 2, 30), shade(s, pal::rose, cx - 30, cy - 30, cx + 30, cy + 30), pal::outline, 4);
    s.ellipse(cx - 14, cy - 10, 8, 5, pal::shine, "none", 0, 0.7);
    twinkle(s, 236, 70, 11);
    twinkle(s, 64, 336, 9, 0.7);
    s.save(file);
}

void face(const std::filesystem::path& file, int n) {
    Svg s(kCardW, kCardH);
    cardBody(s, s.linearGradient(0, 0, 0, kCardH, {{0, pal::white}, {1, pal::cream}}));
    const std::string tint = itemTint(n);
    s.rect(24, 24, kCardW - 48, kCardH - 48, 20,
           s.radialGradient(150, 190, 230, {{0, lighter(tint, 0.55)}, {1, tint}}), darker(tint, 0.2), 3);
    s.ellipse(150, 322, 92, 16, darker(tint, 0.35), "none", 0, 0.25);  // where the picture stands
    drawItem(s, n);
    twinkle(s, 52, 56, 12);
    twinkle(s, 250, 346, 10, 0.8);
    twinkle(s, 246, 64, 6, 0.7);
    s.save(file);
}

// Where a card lay before its pair left: a faint dotted outline on the board.
void slot(const std::filesystem::path& file) {
    Svg s(kCardW, kCardH);
    s.rect(kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, kRadius, "#ffd6e8", "none", 0, 0.55);
    const double x0 = kInset + kRadius, x1 = kCardW - kInset - kRadius, y0 = kInset + kRadius,
                 y1 = kCardH - kInset - kRadius;
    for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 6) {
        s.ellipse(x, kInset + 4, 4, 4, "#f7a8c9");
        s.ellipse(x, kCardH - kInset - 4, 4, 4, "#f7a8c9");
    }
    for (double y = y0; y <= y1 + 0.1; y += (y1 - y0) / 9) {
        s.ellipse(kInset + 4, y, 4, 4, "#f7a8c9");
        s.ellipse(kCardW - kInset - 4, y, 4, 4, "#f7a8c9");
    }
    s.path(heartPath(150, 200, 30), "#f7a8c9", "none", 0, 0.45);
    s.save(file);
}

}  // namespace

void cards(const std::filesystem::path& dir) {
    back(dir / "back.svg");
    slot(dir / "slot.svg");
    for (int n = 1; n <= 10; ++n) face(dir / "face" / (std::to_string(n) + ".svg"), n);
}

}  // namespace artgen::para

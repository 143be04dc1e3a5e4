// Accessories: bows, headbands, glasses, hats, scarves, a flower crown and a tiara.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

void hairBow(Art& art) {
    bow(art, 196, 124, 40, "#f25c8a");
    // The dots go on after the bow and are kept to a small ellipse spanning x 154 to 186, left of
    // the bow's centre at 196.
    dots(art, ellipseShape(170, 112, 16, 12), 9, 2.2, "#ffffff");
}

void headband(Art& art) {
    // Follows the crown a little inside the slimmest hair cap, so it rests on every style.
    const std::vector<Pt> arc{{168, 192}, {174, 146}, {204, 112}, {256, 100}, {308, 112}, {338, 146}, {344, 192}};
    // Dark line first, colour on top: 16 under 10 leaves a rim of 3 on each side.
    art.line(arc, kInk, 16);
    art.line(arc, "#8cc8ff", 10);
    art.shine({{184, 136}, {210, 114}}, 3, 0.7);
    bow(art, 304, 112, 20, "#ffe27a");
}

void roundGlasses(Art& art) {
    for (double x : {222.0, 290.0}) {
        Shape lens = ellipseShape(x, 212, 28, 25);
        // The low opacity keeps the eyes visible through the lens.
        art.fill(lens, "#cfe8ff", 0.35);
        art.stroke(lens, kInk, 8);
        art.stroke(lens, "#a66a4a", 4.5);
        art.shine({{x - 14, 204}, {x - 6, 196}}, 3, 0.8);
    }
    // Bridge and arms start exactly on the lens edges: 222 + 28 = 250 and 290 - 28 = 262 inside,
    // 194 and 318 outside. A new lens radius or centre means moving these points too.
    art.line({{250, 206}, {256, 202}, {262, 206}}, "#a66a4a", 4);
    art.line({{194, 208}, {166, 204}}, "#a66a4a", 4);
    art.line({{318, 208}, {346, 204}}, "#a66a4a", 4);
}

void sunHat(Art& art) {
    // The crown is as wide as the fullest hair and tall enough to hide the high buns under it.
    Shape brim = ellipseShape(256, 126, 172, 36);
    // The brim is painted first and the crown's base at y 130 lies within it, so the front of the
    // brim stays visible down to 162.
    art.piece(brim, "#ffe0a0");
    Shape crown = smooth({{146, 130, true}, {150, 92}, {174, 54}, {214, 34}, {256, 29}, {298, 34}, {338, 54}, {362, 92},
                          {366, 130, true}});
    art.piece(crown, "#ffd27a");
    // Gives four folds, at y 52, 65, 78 and 91, with their ends 14 lower. They come before the
    // ribbon, which is painted over the end of the lowest one.
    for (double y = 52; y < 104; y += 13) fold(art, {{166, y + 14}, {256, y}, {346, y + 14}}, "#ffd27a", 0.35);
    Shape ribbon = slice(crown, 104, 128);
    panel(art, ribbon, Fabric{"#f25c8a"});
    flower(art, 332, 114, 22, "#ffffff", "#ffc94d");
    art.shine({{110, 122}, {140, 106}}, 4, 0.6);
    art.shine({{190, 66}, {218, 48}}, 4, 0.45);
}

void heartShades(Art& art) {
    for (double x : {222.0, 290.0}) {
        heart(art, x, 212, 30, "#f25c8a");
        // The dark heart is smaller and 2 higher, so the pink one behind it shows as the frame.
        heart(art, x, 210, 22, "#4a3b4d", false);
        art.shine({{x - 14, 200}, {x - 6, 194}}, 3, 0.7);
    }
    art.line({{250, 204}, {262, 204}}, "#f25c8a", 5);
    art.line({{193, 204}, {166, 200}}, "#f25c8a", 4);
    art.line({{319, 204}, {346, 200}}, "#f25c8a", 4);
}

void scarf(Art& art) {
    const Fabric knit{"#e4485a", Print::Stripes, "#fff3df", 0.6};
    // Both ends of the half outline lie on x 256, where mirrored leaves out their copies; the four
    // points between them are reflected, giving ten in all.
    Shape wrap = mirrored({{256, 352}, {228, 346}, {206, 332}, {212, 310}, {236, 304}, {256, 308}});
    panel(art, wrap, knit);
    Shape tail = smooth({{276, 330, true}, {306, 334}, {312, 430, true}, {282, 430, true}, {280, 360}});
    panel(art, tail, knit);
    // Four fringes, at x 285, 292, 299 and 306, hang from the tail's lower edge at y 430.
    for (double x = 285; x < 312; x += 7) art.line({{x, 430}, {x, 446}}, "#e4485a", 4);
}

void flowerCrown(Art& art) {
    // A ring over the crown that stops above the temples, so no flower reaches the eyes.
    auto onRing = [](double deg) {
        // Degrees run anticlockwise from the right; the sine is subtracted because y grows
        // downward. So 90 gives the top of the ring, (256, 94).
        const double a = deg * M_PI / 180;
        return Pt{256 + 90 * std::cos(a), 170 - 76 * std::sin(a)};
    };
    std::vector<Pt> vine;
    for (double deg = 166; deg >= 14; deg -= 19) vine.push_back(onRing(deg));
    art.line(vine, "#4f8a3c", 5);
    const std::vector<std::string> colors{"#ff9cc2", "#ffe27a", "#c6aaff", "#fbf7f2", "#ff8f7a"};
    for (int i = 0; i < 7; ++i) {
        // Seven flowers go from 160 to 20 degrees, the fourth at exactly 90. The end ones are the
        // lowest, at about y 144, and are drawn smaller.
        const Pt p = onRing(160 - 140.0 * i / 6);
        art.fill(ellipseShape(p.x + 8, p.y + 6, 8, 4), "#79c76a");
        // Five colours for seven flowers: the index wraps, so the last two repeat the first two.
        flower(art, p.x, p.y, i == 0 || i == 6 ? 17 : 20, colors[size_t(i) % colors.size()], "#ffc94d");
    }
}

void tiara(Art& art) {
    Shape band = smooth({{180, 120, true}, {204, 72}, {226, 98}, {256, 46, true}, {286, 98}, {308, 72}, {332, 120, true},
                         {256, 104}});
    // Filled and outlined in two steps because piece shades from a single base colour, while the
    // gold needs its own three stops.
    art.fill(band, art.linear(180, 50, 330, 120, {{0, "#fff6d0"}, {0.5, "#ffc94d"}, {1, "#d9962e"}}));
    art.outline(band);
    for (auto [x, y, c] : std::vector<std::tuple<double, double, const char*>>{
             {256, 76, "#f25c8a"}, {206, 96, "#8cc8ff"}, {306, 96, "#8cc8ff"}, {230, 104, "#c6aaff"}, {282, 104, "#c6aaff"}}) {
        art.circle(x, y, 7, c);
        art.dot(x - 2, y - 2, 2, "#ffffff", 0.9);
    }
    art.circle(256, 46, 5, "#fff3df");
    star(art, 340, 70, 9, "#fff6d0");
}

void draw(Art& art, int n) {
    switch (n) {
        case 1: hairBow(art); break;
        case 2: headband(art); break;
        case 3: roundGlasses(art); break;
        case 4: sunHat(art); break;
        case 5: heartShades(art); break;
        case 6: scarf(art); break;
        case 7: flowerCrown(art); break;
        // Number 8 lands here, and so would any number without a case. A new accessory needs both
        // a case and a higher loop limit in writeAccessories.
        default: tiara(art); break;
    }
}

}  // namespace

void writeAccessories(const Writer& w) {
    for (int n = 1; n <= 8; ++n) w.garment("access", n, [n](Art& a) { draw(a, n); });
}

}  // namespace artgen::wear

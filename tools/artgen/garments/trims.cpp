/*
 * Draws garment trims onto an Art canvas 512 units wide, where x = 256 is the centre line that
 * mirrored halves share. Most pieces start as point lists that are smoothed or mirrored into a
 * shape and handed to panel, while creases, straps and stripes are plain strokes. ruffleBand only
 * computes a shape, which ruffle then paints and creases through fold. Calls stack in the order
 * they are made, so bases go down before the details on top of them.
 */
#include "tools/artgen/garments/trims.h"

#include <cmath>

#include "tools/artgen/garments/patterns.h"

namespace artgen::wear {

namespace {
void wings(Art& art, const std::vector<Pt>& left, const Fabric& f) {
    panel(art, smooth(left), f);
    panel(art, smooth(mirrorPts(left)), f);
}

// The colours swap roles here: collar() passes the trim fabric as f and the garment's own colour
// as trim, so the stripe matches the cloth.
void sailor(Art& art, const Fabric& f, const std::string& trim) {
    std::vector<Pt> left{{239, 318}, {190, 338, true}, {256, 420, true}, {256, 402, true}, {236, 338}};
    wings(art, left, f);
    for (double side : {1.0, -1.0}) {
        // Side -1 reflects across the centre, so 200 becomes 312 and 254 becomes 258.
        auto x = [&](double v) { return side > 0 ? v : 512 - v; };
        art.line({{x(200), 343}, {x(254), 410}}, trim, 4);
    }
}

void ruffleCollar(Art& art, const std::string& trim) {
    lace(art, {{226, 318}, {236, 342}, {256, 356}, {276, 342}, {286, 318}}, 8, trim);
    lace(art, {{234, 314}, {242, 334}, {256, 344}, {270, 334}, {278, 314}}, 7, trim);
}
}  // namespace

void collar(Art& art, Collar c, const Fabric& f, const std::string& trim) {
    Fabric t{trim};
    switch (c) {
        case Collar::None: break;
        case Collar::Shirt:
            wings(art, {{241, 304}, {228, 314}, {214, 334}, {221, 374, true}, {253, 355, true}, {246, 330}}, t);
            break;
        case Collar::PeterPan:
            wings(art, {{243, 312}, {222, 322}, {212, 342}, {228, 364}, {254, 360, true}, {248, 334}}, t);
            break;
        case Collar::Polo:
            wings(art, {{241, 306}, {226, 316}, {218, 336}, {226, 360, true}, {252, 346, true}, {246, 326}}, t);
            break;
        case Collar::Sailor: sailor(art, t, f.color); break;
        case Collar::Ruffle: ruffleCollar(art, trim); break;
        case Collar::Lace:
            lace(art, {{232, 324}, {238, 348}, {256, 358}}, 8, trim);
            lace(art, {{256, 358}, {274, 348}, {280, 324}}, 8, trim);
            break;
        case Collar::Mandarin:
            panel(art, mirrored({{256, 302}, {238, 300}, {234, 320, true}, {256, 332}}), t);
            break;
        case Collar::Turtle: {
            Shape neck = mirrored({{256, 304}, {235, 302, true}, {230, 326}, {240, 336}, {256, 338}});
            panel(art, neck, f);
            // Steps of 9 land exactly on 274, giving five ribs with the middle one at 256.
            for (double x = 238; x <= 274; x += 9) fold(art, {{x, 308}, {x, 332}}, f.color, 0.5);
            break;
        }
    }
}

Shape ruffleBand(double x0, double yTop, double x1, double yBottom, int waves, double depth) {
    std::vector<Pt> p{{x0, yTop, true}, {512 - x0, yTop, true}};
    // The hem runs right to left, from 512 - x1 back to x1, so it carries on from the top edge's
    // right end without the outline crossing itself. With waves = 3 it has seven points: four tips
    // at yBottom and three notches raised by depth. waves must be at least 1, because t divides by
    // n.
    const int n = waves * 2;
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n;
        double x = (512 - x1) + (2 * x1 - 512) * t;
        bool tip = i % 2 == 0;
        p.push_back({x, yBottom - (tip ? 0 : depth), tip && (i == 0 || i == n)});
    }
    return smooth(p, true, 0.9);
}

void ruffle(Art& art, double x0, double yTop, double x1, double yBottom, int waves, const Fabric& f) {
    Shape r = ruffleBand(x0, yTop, x1, yBottom, waves);
    panel(art, r, f);
    for (int i = 1; i < waves; ++i) {
        double t = double(i) / waves, xt = x0 + (512 - 2 * x0) * t, xb = x1 + (512 - 2 * x1) * t;
        // Creases share the fractions of the inner hem tips and stop 9 above yBottom, just above
        // the default notches at 7.
        fold(art, {{xt, yTop + 4}, {xb, yBottom - 9}}, f.color, 0.4);
    }
}

void placket(Art& art, double y0, double y1, int buttons, const std::string& cloth, const std::string& buttonColor) {
    art.line({{256, y0}, {256, y1}}, darker(cloth, 0.35), 2, 0.7);
    if (buttons < 1) return;
    // The end buttons sit 12 inside the placket: from 300 to 400, three buttons land at 312, 350
    // and 388. A single button stays at y0 + 12.
    double step = buttons > 1 ? (y1 - y0 - 24) / (buttons - 1) : 0;
    for (int i = 0; i < buttons; ++i) button(art, 256, y0 + 12 + i * step, 5, buttonColor);
}

void jabot(Art& art, double y0, double y1, const std::string& color) {
    // Tiers that flare into a wavy hem, drawn from the lowest up so each one falls over the next.
    std::vector<double> tiers;
    // y1 limits where a tier starts, not where it ends: 330 to 400 gives tiers at 330, 352, 374
    // and 396, and the last one's hem points reach 433.
    for (double y = y0; y < y1; y += 22) tiers.push_back(y);
    for (auto it = tiers.rbegin(); it != tiers.rend(); ++it) {
        const double y = *it;
        std::vector<Pt> frill{{251, y, true}, {261, y, true}, {274, y + 16}, {284, y + 30}};
        for (int k = 0; k < 4; ++k) {
            const double x = 284 - 14 * (k + 0.5);
            frill.push_back({x, y + 37});
            if (k < 3) frill.push_back({x - 7, y + 32});
        }
        frill.push_back({228, y + 30});
        frill.push_back({238, y + 16});
        Shape piece = smooth(frill, true, 0.8);
        art.fill(piece, art.shade(piece.box, color));
        art.outline(piece, kDetail);
        for (double x : {243.5, 256.0, 268.5}) fold(art, {{256 + (x - 256) * 0.3, y + 8}, {x, y + 29}}, color, 0.4);
    }
}

void straps(Art& art, const std::string& color) {
    for (bool right : {false, true}) {
        std::vector<Pt> s{{212, 384}, {220, 329}};
        if (right) s = mirrorPts(s);
        // The wider ink stroke goes first, leaving a 3 unit outline on each side of the colour.
        art.line(s, kInk, 16);
        art.line(s, color, 10);
    }
}

void rib(Art& art, const Shape& s, double y0, double y1, const std::string& color) {
    Shape band = slice(s, y0, y1);
    if (band.poly.empty()) return;
    panel(art, band, Fabric{color, Print::Pinstripes, darker(color, 0.3), 0.5});
}

void fold(Art& art, const std::vector<Pt>& pts, const std::string& cloth, double opacity) {
    art.line(pts, darker(cloth, 0.4), 2.2, opacity);
}

}  // namespace artgen::wear

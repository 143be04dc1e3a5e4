/*
 * Builds left-half outlines for garments below the waist, and draws the waistbands and pleats that
 * go on them. Both outlines start on the centre line at x 256, go out to the side, down to the hem
 * and back to the centre, ready to be mirrored. Their widths come from the body's own measurements
 * at each height, loosened by ease and flare.
 */
#include "tools/artgen/garments/lower.h"

#include <algorithm>

#include "tools/artgen/garments/body.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

using namespace body;

std::vector<Pt> legsHalf(double top, double hemY, double e, double flare) {
    std::vector<Pt> p{{256, top}, {torso(top) - e * 0.6, top, true}, {torso(kHips) - e, kHips}};
    // A point on the leg is added only if the hem lies more than 20 units below it; otherwise the
    // outline would crowd or double back.
    if (hemY > 720) p.push_back({legOuter(700) - e, 700});
    if (hemY > 820) p.push_back({legOuter(800) - e - flare * 0.4, 800});
    p.push_back({legOuter(hemY) - e - flare, hemY, true});
    p.push_back({(legOuter(hemY) + legInner(hemY)) / 2, hemY + 3});
    if (hemY <= 720) {
        // The cap of 247 keeps short legs at least 18 units apart at the hem once mirrored.
        p.push_back({std::min(247.0, legInner(hemY) + e * 0.6 + flare * 0.3), hemY + 1, true});
        p.push_back({254, 640});
        p.push_back({256, 636, true});
        return p;
    }
    // Long legs keep their inseam close to the leg, so the two legs stay apart from the crotch down.
    auto inseam = [&](double y) { return std::min(252.5, legInner(y) + 1.5 + e * 0.1); };
    p.push_back({std::min(249.0, legInner(hemY) + 1.5 + flare * 0.15), hemY + 1, true});
    // The inseam climbs from the hem, skipping heights too near it: a hem at 860 drops 850 and
    // keeps 770, 700 and 660.
    for (double y : {850.0, 770.0, 700.0, 660.0})
        if (y < hemY - 30) p.push_back({inseam(y), y});
    p.push_back({256, 634, true});
    return p;
}

std::vector<Pt> skirtHalf(double top, double hemY, double e, double flare, int waves, double depth) {
    std::vector<Pt> p{{256, top}, {torso(top) - e * 0.6, top, true}, {torso(kHips) - e - flare * 0.15, kHips}};
    const double hemX = torso(kHips) - e - flare;
    if (hemY > 700) p.push_back({(hemX + torso(kHips) - e) / 2 - flare * 0.1, (hemY + kHips) / 2});
    if (waves <= 0) {
        p.push_back({hemX, hemY, true});
        p.push_back({(hemX + 256) / 2, hemY + 6});
        p.push_back({256, hemY + 8});
        return p;
    }
    // Even points lie on the hem and odd ones are raised by depth, while the whole line sinks 6
    // units towards the centre.
    const int n = waves * 2;
    for (int i = 0; i <= n; ++i) {
        double x = hemX + (256 - hemX) * i / n;
        p.push_back({x, hemY + (i % 2 ? -depth : 0) + 6.0 * i / n, i == 0});
    }
    return p;
}

void waistband(Art& art, const Shape& s, double top, double h, const Fabric& f) {
    panel(art, slice(s, top - 2, top + h), f);
}

void pleats(Art& art, double y0, double y1, double spreadTop, double spreadBottom, int count, const std::string& cloth) {
    for (int i = 1; i < count; ++i) {
        // The outermost positions are left out: a count of 4 gives t of -0.25, 0 and 0.25.
        double t = double(i) / count - 0.5;
        fold(art, {{256 + t * spreadTop * 2, y0}, {256 + t * spreadBottom * 2, y1}}, cloth, 0.5);
    }
}

}  // namespace artgen::wear

/*
 * Turns a choice of neck, sleeve and fit into outlines around the doll's body. Each outline takes
 * body edges at chosen heights and moves them outwards by the ease. bodiceHalf starts with a
 * neckline, adds the armhole that suits the sleeve and lets addSides finish down to the hem
 * centre; bodiceShape mirrors that half, while openFrontHalf trims it into one side of an open
 * garment. Sleeves are separate closed outlines. Nothing is stored between calls, but the order of
 * the points matters throughout.
 */
#include "tools/artgen/garments/cut.h"

#include "tools/artgen/garments/body.h"

namespace artgen::wear {

using namespace body;

// The height at which the sleeve stops. Zero means there is no sleeve, which is what hasSleeves
// tests.
double sleeveEnd(Sleeve s) {
    switch (s) {
        case Sleeve::None:
        case Sleeve::Strap: return 0;
        case Sleeve::Cap: return 378;
        case Sleeve::Short: return 412;
        case Sleeve::Puff: return 405;
        case Sleeve::Flutter: return 418;
        case Sleeve::Elbow: return 470;
        case Sleeve::Long: return kWrist;
        case Sleeve::Bishop: return kWrist;
        case Sleeve::Outer: return 560;
    }
    return 0;
}

bool hasSleeves(Sleeve s) { return sleeveEnd(s) > 0; }

// Goes from the shoulder down the outer arm, across the cuff and back up the inner arm to the
// armpit. Ease is subtracted outside and added inside, so it widens both sides. Check hasSleeves
// first: an end of 0 would still produce points here.
std::vector<Pt> sleevePts(Sleeve s, double e) {
    const double end = sleeveEnd(s);
    std::vector<Pt> p{{214, shoulder(214) + 8}};
    switch (s) {
        case Sleeve::Puff:
            p.push_back({176, 322});
            p.push_back({152 - e, 348});
            p.push_back({armOuter(end) - e - 4, end - 6});
            p.push_back({armOuter(end) - e + 2, end, true});
            p.push_back({armInner(end) + e - 1, end + 2, true});
            break;
        case Sleeve::Flutter:
            p.push_back({174 - e, 332});
            p.push_back({armOuter(end) - e - 18, end + 6, true});
            p.push_back({armOuter(end) + 6, end + 2});
            p.push_back({armInner(end) + e + 2, end + 8, true});
            break;
        case Sleeve::Bishop:
            p.push_back({172 - e, 338});
            p.push_back({armOuter(470) - e - 4, 470});
            // The cloth balloons at 548 and is drawn in again at the wrist: with ease 7 the outer
            // edge goes from about 121 back to 134.
            p.push_back({armOuter(548) - e - 12, 548});
            p.push_back({armOuter(end) - e + 2, end + 2, true});
            p.push_back({armInner(end) + e, end + 4, true});
            p.push_back({armInner(540) + e + 6, 540});
            break;
        default:
            p.push_back({171 - e * 0.6, 345});
            // The points at 430 are added only for sleeves that end below them, or the outline
            // would double back. Elbow, long and outer sleeves get both; cap and short ones get
            // neither.
            if (end > 420) p.push_back({armOuter(430) - e, 430});
            p.push_back({armOuter(end) - e, end, true});
            p.push_back({(armOuter(end) + armInner(end)) / 2, end + 3});
            p.push_back({armInner(end) + e, end + 1, true});
            if (end > 450) p.push_back({armInner(430) + e, 430});
            break;
    }
    p.push_back({armInner(kArmpit + 6) + e, kArmpit + 6});
    p.push_back({222, 404, true});
    return p;
}

Shape sleeveShape(Sleeve s, double ease, bool right) {
    auto pts = sleevePts(s, ease);
    return smooth(right ? mirrorPts(pts) : pts, true);
}

// The first point lies on the centre line and the last at the side of the neck; necklineDepth,
// bodiceHalf and openFrontHalf rely on that order. Halter, tube and off-shoulder give an empty
// list, because bodiceHalf draws those tops itself.
std::vector<Pt> necklineHalf(Neck n) {
    switch (n) {
        case Neck::Crew: return {{256, 344}, {241, 338}, {232, 324}};
        case Neck::Vee: return {{256, 398, true}, {231, 325, true}};
        case Neck::Scoop: return {{256, 376}, {236, 368}, {223, 330}};
        case Neck::Square: return {{256, 374}, {228, 374, true}, {226, 331, true}};
        case Neck::Boat: return {{256, 338}, {236, 335}, {208, 332}};
        case Neck::Collar: return {{256, 358, true}, {240, 334}, {234, 322}};
        case Neck::High: return {{256, 330}, {240, 326}, {236, 322}};
        default: return {};
    }
}

double necklineDepth(Neck n) {
    auto h = necklineHalf(n);
    return h.empty() ? 380 : h.front().y;
}

namespace {
void addSides(std::vector<Pt>& p, const Bodice& b) {
    const double e = b.ease;
    p.push_back({torso(430) - e, 430});
    // Waist and hip points join only when the hem is low enough. With ease 7 and no flare the
    // waist is at x 201.8 when fitted and 194 when loose. Flare comes in gradually: a fifth at the
    // waist, 0.6 at the hip, all of it at the hem.
    if (b.hemY > 480) p.push_back({torso(kWaist) - (b.fitted ? e * 0.6 : e + 5) - b.flare * 0.2, kWaist});
    if (b.hemY > 540) p.push_back({torso(535) - e - b.flare * 0.6, 535});
    p.push_back({torso(b.hemY) - e - b.flare, b.hemY, true});
    p.push_back({218, b.hemY + 4});
    p.push_back({256, b.hemY + 5});
}
}  // namespace

std::vector<Pt> bodiceHalf(const Bodice& b) {
    const double e = b.ease;
    std::vector<Pt> p;
    switch (b.neck) {
        case Neck::Halter:
            p = {{256, 314}, {244, 298, true}, {228, 336}, {torso(400) - e + 6, 398, true}};
            break;
        case Neck::Tube: p = {{256, 384}, {222, 378}, {torso(384) - e, 376, true}}; break;
        case Neck::OffShoulder: p = {{256, 380}, {214, 374}, {torso(392) - e, 380, true}}; break;
        default:
            p = necklineHalf(b.neck);
            if (b.sleeve == Sleeve::Strap) {
                // The strap is 16 wide, measured from the end of the neckline: a square neck
                // ending at (226, 331) gives (210, 333).
                p.push_back({p.back().x - 16, p.back().y + 2, true});
                p.push_back({206, 366});
                p.push_back({torso(402) - e, 402, true});
            } else if (b.sleeve == Sleeve::None) {
                p.push_back({198, 334, true});
                p.push_back({torso(398) - e, 396, true});
            } else {
                p.push_back({179 - e * 0.5, 339, true});
                p.push_back({185 - e * 0.6, 366});
                p.push_back({torso(kArmpit) - e, kArmpit + 6, true});
            }
            break;
    }
    addSides(p, b);
    return p;
}

Shape bodiceShape(const Bodice& b) { return mirrored(bodiceHalf(b)); }

std::vector<Pt> openFrontHalf(const Bodice& b, double gap, double openTo) {
    auto all = bodiceHalf(b);
    // Index of the point at the side of the neck, which is 2 for a crew neck. The points before it
    // and the hem centre at the end are dropped, and the straight front edge replaces them. A gap
    // below 38 keeps that edge to the right of the hem point at x 218.
    const size_t neckSide = necklineHalf(b.neck).empty() ? 1 : necklineHalf(b.neck).size() - 1;
    std::vector<Pt> p(all.begin() + long(neckSide), all.end() - 1);
    p.front().sharp = true;
    p.push_back({kMid - gap, b.hemY + 5, true});
    p.push_back({kMid - gap, openTo, true});
    return p;
}

}  // namespace artgen::wear

// Trousers, shorts and skirts.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/garments/body.h"
#include "tools/artgen/garments/cut.h"
#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/lower.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

using body::legInner;
using body::legOuter;

enum class Trim { None, Jeans, Cuffs, Stripe, Patches, Belt, Drawstring, Lace, Buttons, Bow };

// Rows in trousers() and shorts() fill these fields by position, so their order matters. At the
// hem, flare is added on top of ease and may be negative to taper the leg, as the -4 in the fourth
// trousers row. The accent colours the stripe, belt and bow.
struct Legs {
    double hemY, ease, flare;
    Fabric cloth;
    std::string band;
    std::vector<Trim> trims;
    std::string accent = "#f25c8a";
};

bool has(const std::vector<Trim>& v, Trim t) {
    for (auto x : v)
        if (x == t) return true;
    return false;
}

// Gives the hem as two points, outer first and then inner, for both legs. The inner x is capped at
// 247 on short hems and 251 on long ones so that the legs do not meet at x = 256. For the first
// shorts (hem 668, ease 8, flare 6) the inner edge works out at about 260 and is cut back to 247.
std::vector<Pt> hemLine(const Legs& l, bool right) {
    std::vector<Pt> p{{legOuter(l.hemY) - l.ease - l.flare, l.hemY},
                      {std::min(l.hemY < 720 ? 247.0 : 251.0, legInner(l.hemY) + l.ease * 0.6 + l.flare * 0.3), l.hemY + 1}};
    return right ? mirrorPts(p) : p;
}

// Trims are painted in the order of these blocks, not the order in a row's list, so a bow lands on
// top of a belt buckle however the row is written. Here s is the full outline of both legs, needed
// to cut the belt to the garment's width.
void legTrims(Art& art, const Legs& l, const Shape& s) {
    const double top = kWaistTop;
    if (has(l.trims, Trim::Jeans)) {
        for (bool right : {false, true}) {
            auto side = [&](std::vector<Pt> p) { return right ? mirrorPts(p) : p; };
            art.line(side({{214, 500}, {230, 512}, {240, 500}}), "#ffd98a", 1.8, 0.9);  // front pocket
            stitches(art, side({{210, 498}, {228, 514}, {244, 498}}), "#ffd98a");
        }
        art.line({{256, 500}, {258, 560}, {252, 600}}, darker(l.cloth.color, 0.35), 2, 0.6);
        button(art, 256, top + 10, 5, "#ffc94d");
    }
    if (has(l.trims, Trim::Cuffs))
        for (bool right : {false, true}) {
            // On both legs h[0] is the outer end and h[1] the inner one, so the sign of the inner
            // overhang flips with the side to keep pointing at the centre. The cuff runs from 18
            // above the hem points to 4 below them.
            auto h = hemLine(l, right);
            Shape cuff = smooth({{h[0].x - 3, h[0].y - 18, true}, {h[1].x + (right ? -3 : 3), h[1].y - 18, true},
                                 {h[1].x + (right ? -3 : 3), h[1].y + 4, true}, {h[0].x - 3 + (right ? 6 : 0), h[0].y + 4, true}});
            panel(art, cuff, Fabric{lighter(l.cloth.color, 0.15)});
        }
    if (has(l.trims, Trim::Stripe))
        for (bool right : {false, true}) {
            // Runs a few units inside the outer edge, through hip and hem. For the third trousers
            // (hem 935, ease 8, flare 22) the points are (203, 500), (188, 565) and (196, 929).
            std::vector<Pt> p{{body::torso(500) - l.ease + 6, 500}, {body::torso(565) - l.ease + 6, 565},
                              {legOuter(l.hemY - 10) - l.ease - l.flare + 7, l.hemY - 6}};
            art.line(right ? mirrorPts(p) : p, l.accent, 6);
        }
    // These patches sit at fixed heights from about 640 to 786, so they suit only legs that reach
    // past the knee; the one row that uses them has its hem at 890.
    if (has(l.trims, Trim::Patches)) {
        heart(art, 226, 700, 14, "#f25c8a");
        star(art, 288, 640, 14, "#ffe27a");
        art.line({{214, 780}, {240, 778}}, "#fbf7f2", 4);
        art.line({{274, 786}, {298, 782}}, "#fbf7f2", 4);
    }
    if (has(l.trims, Trim::Drawstring)) {
        art.line({{250, top + 10}, {244, top + 40}}, "#fbf7f2", 3);
        art.line({{262, top + 10}, {268, top + 42}}, "#fbf7f2", 3);
    }
    if (has(l.trims, Trim::Lace))
        for (bool right : {false, true}) {
            auto h = hemLine(l, right);
            // The mirrored hem runs from right to left, so its ends are swapped to hand the lace
            // over from left to right on both legs.
            if (right) std::swap(h[0], h[1]);
            lace(art, {{h[0].x, h[0].y + 2}, {h[1].x, h[1].y + 2}}, 7, "#fffaf0");
        }
    if (has(l.trims, Trim::Buttons))
        for (double x : {232.0, 280.0}) button(art, x, top + 12, 5, "#ffc94d");
    if (has(l.trims, Trim::Belt)) {
        // The belt is sliced out of the garment's own outline, so it follows the waist exactly.
        // The buckle comes after it and overlaps it by one unit above and below.
        panel(art, slice(s, top + 2, top + 16), Fabric{darker(l.accent, 0.1)});
        art.flat(smooth({{248, top + 1, true}, {264, top + 1, true}, {264, top + 17, true}, {248, top + 17, true}}), "#ffc94d");
    }
    if (has(l.trims, Trim::Bow)) bow(art, 256, top + 10, 18, l.accent);
}

// Paints from the bottom up: cloth, waistband, folds, trims, then the shine. The trims have to
// follow the waistband, because buttons, belt and bow all sit on it.
void drawLegs(Art& art, const Legs& l) {
    Shape s = mirrored(legsHalf(kWaistTop, l.hemY, l.ease, l.flare));
    panel(art, s, l.cloth);
    waistband(art, s, kWaistTop, 16, Fabric{l.band});
    // Folds stay above the hem: on shorts they would otherwise run down her thighs.
    const double foldEnd = std::min(700.0, l.hemY - 14), foldStart = std::min(640.0, foldEnd - 44);
    fold(art, {{232, foldStart}, {238, foldEnd}}, l.cloth.color, 0.4);
    fold(art, {{280, foldStart}, {274, foldEnd}}, l.cloth.color, 0.4);
    // Knee creases and inseam shadows are for long legs only; shorts end well above 760.
    if (l.hemY > 760) {
        fold(art, {{212, 760}, {232, 768}}, l.cloth.color, 0.5);
        fold(art, {{300, 760}, {280, 768}}, l.cloth.color, 0.5);
        // A soft shadow down each inseam sets the two legs apart.
        for (bool right : {false, true}) {
            std::vector<Pt> seam;
            // Follows the inner leg 3 units in, a point every 40, and stops 14 above the hem. The
            // cap at 247 keeps the 8-wide stroke at or left of x = 251, so the two shadows stay
            // apart at the centre. With a hem at 880 the loop gives points from 652 to 852 and the
            // last one is added at 866.
            for (double y = 652; y < l.hemY - 14; y += 40) seam.push_back({std::min(247.0, legInner(y) - 3), y});
            seam.push_back({std::min(245.0, legInner(l.hemY) - 3 + l.flare * 0.1), l.hemY - 14});
            art.line(right ? mirrorPts(seam) : seam, darker(l.cloth.color, 0.35), 8, 0.38);
        }
    }
    legTrims(art, l, s);
    art.shine({{204, 520}, {200, 600}}, 5, 0.35);
}

// A row's place in the list becomes its garment number in writeTrousers, so add new rows at the
// end; inserting or reordering renumbers the rest. Rows without a last value keep the default
// accent.
std::vector<Legs> trousers() {
    return {
        {928, 6, 2, {"#6f8fc9", Print::Denim}, "#5d7cb6", {Trim::Jeans}},
        {880, 4, 0, {"#ff9cc2", Print::Denim}, "#f07aa6", {Trim::Jeans, Trim::Cuffs}},
        {935, 8, 22, {"#c6aaff", Print::Plain}, "#b08ff0", {Trim::Buttons, Trim::Stripe}, "#fff3df"},
        {915, 9, -4, {"#8fe3c4", Print::Plain}, "#6fcfae", {Trim::Stripe, Trim::Drawstring}, "#fbf7f2"},
        {890, 10, 0, {"#8cc8ff", Print::Denim}, "#7ab2ec", {Trim::Jeans, Trim::Patches, Trim::Cuffs}},
        {935, 8, 26, {"#fff3df", Print::Stars, "#ffc94d", 0.7}, "#f25c8a", {Trim::Belt, Trim::Bow, Trim::Stripe}, "#f25c8a"},
    };
}

// Numbers follow the row order here too, and writeShorts gives 7 to the dungarees. A seventh row
// would claim the same number unless that one is moved.
std::vector<Legs> shorts() {
    return {
        {668, 8, 6, {"#6f8fc9", Print::Denim}, "#5d7cb6", {Trim::Jeans, Trim::Cuffs}},
        {660, 10, 8, {"#ffe27a", Print::Plain}, "#fbf7f2", {Trim::Stripe, Trim::Drawstring}, "#5a8de8"},
        {664, 9, 12, {"#ff9cc2", Print::Plain}, "#f07aa6", {Trim::Belt, Trim::Buttons}, "#fbf7f2"},
        {660, 9, 10, {"#fbf7f2", Print::Checks, "#45bfc0"}, "#45bfc0", {Trim::Bow, Trim::Cuffs}, "#45bfc0"},
        {672, 10, 12, {"#8cc8ff", Print::Plain}, "#8cc8ff", {Trim::Belt, Trim::Bow, Trim::Cuffs}, "#fff3df"},
        {660, 9, 10, {"#c6aaff", Print::Sequins, "#fff3df"}, "#9a6fe0", {Trim::Lace, Trim::Bow}, "#ffc94d"},
    };
}

// Shorts 7: dungarees with a striped tee built in, a whole outfit on its own.
void dungarees(Art& art) {
    // The tee goes down first so that the legs, bib and straps can cover it. The sleeves come
    // before its body, as in drawDress, so the bodice overlaps their inner ends.
    const Fabric tee{"#fff3df", Print::Stripes, "#f25c8a", 0.7};
    for (bool right : {false, true}) panel(art, sleeveShape(Sleeve::Short, 9, right), tee);
    panel(art, bodiceShape(Bodice{Neck::Crew, Sleeve::Short, 540, 9, 0, false}), tee);
    // Only the cuffs are left to legTrims; the pockets, buttons and stitching of the bib are
    // placed by hand below. The band has the same colour as the cloth, so the waist does not read
    // as a separate belt.
    Legs l{662, 9, 8, {"#6f8fc9", Print::Denim}, "#6f8fc9", {Trim::Cuffs}};
    drawLegs(art, l);
    // Painted after drawLegs so that its lower edge at y 486 lies over what is already there. The
    // straps follow and start at y 406, just inside the bib's top edge at 404, and the buttons
    // cover that join.
    Shape bib = smooth({{218, 404, true}, {294, 404, true}, {296, 486}, {216, 486}});
    panel(art, bib, l.cloth);
    for (bool right : {false, true}) {
        std::vector<Pt> strap{{222, 406}, {214, 340}};
        art.line(right ? mirrorPts(strap) : strap, "#5d7cb6", 12);
        button(art, right ? 290 : 222, 412, 5, "#ffc94d");
    }
    Shape pocket = smooth({{238, 424, true}, {274, 424, true}, {274, 452}, {256, 458}, {238, 452}});
    panel(art, pocket, l.cloth);
    heart(art, 256, 440, 8, "#f25c8a");
    stitches(art, {{222, 410}, {222, 482}}, "#ffd98a");
    stitches(art, {{290, 410}, {290, 482}}, "#ffd98a");
}

enum class Skirt { Plain, Pleated, Tutu, Tiered, Ballgown };

// Rows are filled by position, so one that sets waves must also spell out accent, even where
// nothing uses it, as in the sixth skirt. waves shapes only the outline built in drawSkirt; tiers
// and tutu pass their own counts.
struct SkirtSpec {
    Skirt kind;
    double hemY, ease, flare;
    Fabric cloth;
    std::string band;
    std::vector<Trim> trims;
    std::string accent = "#f25c8a";
    int waves = 0;
};

void tiers(Art& art, const SkirtSpec& k) {
    const int n = 3;
    // Goes from the longest tier to the shortest, so each upper tier covers the top of the one
    // beneath. The hems divide the height into equal thirds, and the flare grows with them: a
    // flare of 40 gives about 26.7, 33.3 and 40. Only the middle tier is lightened.
    for (int i = n; i >= 1; --i) {
        double hem = kWaistTop + (k.hemY - kWaistTop) * i / n;
        double flare = k.flare * (0.5 + 0.5 * i / n);
        Shape t = mirrored(skirtHalf(kWaistTop, hem, k.ease, flare, 6, 7));
        Fabric f = k.cloth;
        if (i % 2 == 0) f.color = lighter(k.cloth.color, 0.25);
        panel(art, t, f);
        // Lace edges just the lowest tier. drawSkirt skips its own lace for tiered skirts because
        // it is done here.
        if (has(k.trims, Trim::Lace) && i == n)
            lace(art, {{body::torso(body::kHips) - k.ease - flare + 4, hem + 2}, {256, hem + 8},
                       {512 - body::torso(body::kHips) + k.ease + flare - 4, hem + 2}}, 8, "#fffaf0");
    }
}

void tutu(Art& art, const SkirtSpec& k) {
    // The longest layer goes first, and each next one is 18 shorter and 8 less flared, so the
    // lower edges stay visible. The fourth skirt (hem 652, flare 46) gets hems at 652, 634 and 616
    // with flares 46, 38 and 30. The middle layer is paler, and only the top one carries the
    // print.
    for (int layer = 0; layer < 3; ++layer) {
        double hem = k.hemY - layer * 18, flare = k.flare - layer * 8;
        Shape t = mirrored(skirtHalf(kWaistTop, hem, k.ease, flare, 7, 10));
        Fabric f{layer == 1 ? lighter(k.cloth.color, 0.3) : k.cloth.color, layer == 2 ? k.cloth.print : Print::Plain,
                 k.cloth.ink, k.cloth.scale};
        art.fill(t, art.shade(t.box, f.color), 0.92);
        printOn(art, t, f);
        art.outline(t, kDetail);
    }
}

void drawSkirt(Art& art, const SkirtSpec& k) {
    // Built for every kind, since the waistband is cut from it even when tutu or tiers paint the
    // skirt itself. Pleated, plain and ball gown skirts also use it as their single panel.
    Shape s = mirrored(skirtHalf(kWaistTop, k.hemY, k.ease, k.flare, k.waves));
    switch (k.kind) {
        case Skirt::Tutu: tutu(art, k); break;
        case Skirt::Tiered: tiers(art, k); break;
        default: panel(art, s, k.cloth); break;
    }
    if (k.kind == Skirt::Pleated) pleats(art, 500, k.hemY, 46, 46 + k.flare * 1.6, 8, k.cloth.color);
    if (k.kind == Skirt::Plain || k.kind == Skirt::Ballgown) {
        fold(art, {{226, 580}, {214, k.hemY - 10}}, k.cloth.color, 0.4);
        fold(art, {{286, 580}, {298, k.hemY - 10}}, k.cloth.color, 0.4);
    }
    // A ball gown gets its side bows and hem lace without listing them as trims. Bows sit half the
    // flare out from the hips: for ease 10, flare 78 and hem 800 they are at x 141 and 371, y
    // 722.5.
    if (k.kind == Skirt::Ballgown) {
        for (double x : {0.0, 1.0}) {
            double bx = x == 0 ? body::torso(body::kHips) - k.ease - k.flare * 0.5 : 512 - body::torso(body::kHips) + k.ease + k.flare * 0.5;
            bow(art, bx, (k.hemY + body::kHips) / 2 + 40, 14, k.accent);
        }
        lace(art, {{body::torso(body::kHips) - k.ease - k.flare + 4, k.hemY + 2}, {256, k.hemY + 8},
                   {512 - body::torso(body::kHips) + k.ease + k.flare - 4, k.hemY + 2}}, 9, "#fffaf0");
    }
    waistband(art, s, kWaistTop, 16, Fabric{k.band});
    // Buttons go down the front every 32 units and stop at least 20 above the hem. A hem at 646
    // gets four, at 510, 542, 574 and 606.
    if (has(k.trims, Trim::Buttons))
        for (double y = 510; y < k.hemY - 20; y += 32) button(art, 256, y, 5, "#fff3df");
    // Just a buckle is drawn, over the waistband that was painted above; legTrims, by contrast,
    // paints a belt strip as well.
    if (has(k.trims, Trim::Belt))
        art.flat(smooth({{248, kWaistTop - 1, true}, {264, kWaistTop - 1, true}, {264, kWaistTop + 15, true}, {248, kWaistTop + 15, true}}), "#ffc94d");
    if (has(k.trims, Trim::Bow)) bow(art, 256, kWaistTop + 8, 20, k.accent);
    if (has(k.trims, Trim::Lace) && k.kind != Skirt::Tiered)
        lace(art, {{body::torso(body::kHips) - k.ease - k.flare + 4, k.hemY + 2}, {256, k.hemY + 8},
                   {512 - body::torso(body::kHips) + k.ease + k.flare - 4, k.hemY + 2}}, 7, "#fffaf0");
    // Two lines follow the slanting sides by taking the share of flare reached at their height,
    // counted from y 480. The hem must therefore lie below 480. For the pleated skirt with hem
    // 664, ease 8 and flare 26, the upper line at 642 has 22.9 of the flare and starts near x 165.
    if (has(k.trims, Trim::Stripe))
        for (double y : {k.hemY - 22, k.hemY - 12})
            art.line({{body::torso(body::kHips) - k.ease - k.flare * (y - 480) / (k.hemY - 480) + 6, y},
                      {256, y + 6},
                      {512 - body::torso(body::kHips) + k.ease + k.flare * (y - 480) / (k.hemY - 480) - 6, y}},
                     k.accent, 3);
    art.shine({{206, 510}, {198, 560}}, 5, 0.4);
}

// The row order sets the garment numbers in writeSkirts, so new skirts belong at the end.
std::vector<SkirtSpec> skirts() {
    return {
        {Skirt::Plain, 646, 8, 16, {"#6f8fc9", Print::Denim}, "#5d7cb6", {Trim::Jeans, Trim::Buttons}},
        {Skirt::Pleated, 664, 8, 26, {"#3c4f8f"}, "#33447c", {Trim::Stripe}, "#fbf7f2"},
        {Skirt::Plain, 756, 6, 2, {"#b9b3c4"}, "#a59fb3", {Trim::Buttons}},
        {Skirt::Tutu, 652, 8, 46, {"#ff9cc2"}, "#f25c8a", {Trim::Bow}, "#f25c8a"},
        {Skirt::Plain, 742, 8, 40, {"#ffe27a", Print::Daisies, "#ff8f7a"}, "#ffc94d", {Trim::Belt}},
        {Skirt::Plain, 650, 8, 44, {"#e4485a", Print::Dots, "#fbf7f2"}, "#c93a4c", {}, "#fbf7f2", 6},
        {Skirt::Tiered, 704, 8, 40, {"#c6aaff"}, "#9a6fe0", {Trim::Bow}, "#ff9cc2"},
        {Skirt::Pleated, 662, 8, 28, {"#e4485a", Print::Checks, "#3c4f8f"}, "#3c4f8f", {Trim::Belt}},
        {Skirt::Plain, 905, 8, 44, {"#45bfc0", Print::Flowers, "#fff3df"}, "#379a9b", {Trim::Lace}},
        {Skirt::Tutu, 640, 10, 36, {"#ffc9a3", Print::Hearts, "#f25c8a", 0.7}, "#ff8f7a", {Trim::Bow}, "#ff8f7a"},
        {Skirt::Plain, 692, 7, 22, {"#8fe3c4"}, "#fff3df", {Trim::Buttons, Trim::Bow, Trim::Lace}, "#fff3df"},
        {Skirt::Tutu, 684, 10, 54, {"#c6aaff", Print::Stars, "#ffe27a", 0.8}, "#9a6fe0", {Trim::Bow}, "#ffe27a"},
        {Skirt::Ballgown, 800, 10, 78, {"#8cc8ff", Print::Sequins, "#ffffff", 0.8}, "#5a8de8", {Trim::Bow}, "#fffaf0", 8},
        {Skirt::Tiered, 900, 8, 56, {"#f25c8a", Print::Sequins, "#ffd3e2", 0.8}, "#c4507a", {Trim::Lace, Trim::Belt}},
        {Skirt::Ballgown, 770, 10, 84, {"#ffc2da", Print::Hearts, "#ffffff", 0.7}, "#f25c8a", {Trim::Bow}, "#f25c8a", 9},
    };
}

}  // namespace

void writeTrousers(const Writer& w) {
    const auto list = trousers();
    // Garments are numbered from 1. The callback refers to list and i by reference, so it has to
    // run before the garment call returns.
    for (size_t i = 0; i < list.size(); ++i) w.garment("jince", int(i + 1), [&](Art& a) { drawLegs(a, list[i]); });
}

void writeShorts(const Writer& w) {
    const auto list = shorts();
    for (size_t i = 0; i < list.size(); ++i) w.garment("shorts", int(i + 1), [&](Art& a) { drawLegs(a, list[i]); });
    w.garment("shorts", 7, [](Art& a) { dungarees(a); });
}

void writeSkirts(const Writer& w) {
    const auto list = skirts();
    for (size_t i = 0; i < list.size(); ++i) w.garment("jubka", int(i + 1), [&](Art& a) { drawSkirt(a, list[i]); });
}

}  // namespace artgen::wear

// Dresses (a whole outfit, top and bottom) and swimsuits.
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

// Rows in dresses() fill the fields by position up to the collar and set the flags by name
// afterwards. layers must be at least 1, or skirtPart draws no skirt. trim colours lace, ruffles
// and most collars, while accent colours the belt and bows.
struct Dress {
    Neck neck;
    Sleeve sleeve;
    double hemY, flare;
    int layers;  // skirt tiers, 1 for a plain skirt
    Fabric cloth;
    std::string trim;
    Collar collar = Collar::None;
    bool belt = false, laceHem = false, bows = false, buttons = false, pleated = false;
    bool gown = false;  // a ball gown: a bell that swells out below her hands
    std::string accent = "#f25c8a";
};

// Three points from left to right for the lace, 4 inside each edge and 6 lower at the centre. With
// ease 9 and flare 50 they are at x 135, 256 and 377.
std::vector<Pt> hemAlong(double y, double e, double flare) {
    double x = body::torso(body::kHips) - e - flare;
    return {{x + 4, y + 2}, {256, y + 8}, {512 - x - 4, y + 2}};
}

// The left edge of a ball gown at height y: inside the hands down to y 610, then a full dome to the hem.
double gownX(const Dress& d, double y) {
    // The knots must stay in rising order, so a gown's hem has to be below y 820. With flare 96
    // and hem 950 the edge is at 170 at y 610, 134.3 at 650, 108.8 at 720 and 85 at the hem.
    const double hemX = body::torso(body::kHips) - 9 - d.flare, hip = body::torso(body::kHips) - 9;
    const double span = 170 - hemX;
    return body::lerpTable({{488, body::torso(488) - 5}, {body::kHips, hip}, {610, 170}, {650, 170 - 0.42 * span},
                            {720, hemX + 0.28 * span}, {820, hemX + 0.08 * span}, {d.hemY, hemX}},
                           y);
}

// One tier of a ball gown, from the waist down to its own scalloped hem; lower tiers stand out a little.
std::vector<Pt> gownTierHalf(const Dress& d, double hem, double puff, int waves, double depth) {
    const double top = 488;
    std::vector<Pt> p{{256, top}, {body::torso(top) - 5, top, true}};
    // Side points stop more than 20 above the hem so they do not crowd its corner. The puff
    // applies only below 610, which keeps the tiers in line beside the hands.
    for (double y = body::kHips; y < hem - 20; y += 40) p.push_back({gownX(d, y) - (y > 610 ? puff : 0), y});
    const double hemX = gownX(d, hem) - puff;
    // Two steps make one scallop: odd points are raised by depth and even ones are not. The count
    // is even, so the centre point is never raised. The hem also sinks by 10 on its way to the
    // centre, where the mirrored half joins it.
    const int n = waves * 2;
    for (int i = 0; i <= n; ++i) {
        const double x = hemX + (256 - hemX) * i / n;
        p.push_back({x, hem + (i % 2 ? -depth : 0) + 10.0 * i / n, i == 0});
    }
    return p;
}

void skirtPart(Art& art, const Dress& d) {
    // The same top as in gownTierHalf. It lies 18 above the bodice hem of 506, so the bodice
    // painted later covers the join.
    const double top = 488, e = 9;
    // The lowest tier is painted first and the upper ones overlap it. In the sixth dress (flare
    // 50, three layers) the flares from top to bottom are 36.7, 43.3 and 50. A gown ignores this
    // flare and takes its width from gownX, with each lower tier 4 further out.
    for (int i = d.layers; i >= 1; --i) {
        double hem = top + (d.hemY - top) * i / d.layers, flare = d.flare * (0.6 + 0.4 * i / d.layers);
        Shape s = d.gown ? mirrored(gownTierHalf(d, hem, 4.0 * (i - 1), 8, 9))
                         : mirrored(skirtHalf(top, hem, e, flare, d.layers > 1 ? 7 : 0, 7));
        Fabric f = d.cloth;
        if (d.layers > 1 && i % 2 == 0) f.color = lighter(d.cloth.color, 0.22);
        panel(art, s, f);
        if (d.layers == 1) {
            fold(art, {{228, 590}, {218, hem - 14}}, f.color, 0.4);
            fold(art, {{284, 590}, {294, hem - 14}}, f.color, 0.4);
        }
        if (d.gown && i > 1) {
            // The tier's left edge including its puff. The second fold mirrors the first about x =
            // 256, hence 472 and 482 instead of 40 and 30.
            const double x = gownX(d, hem) - 4.0 * (i - 1);
            fold(art, {{x + 40, hem - 70}, {x + 30, hem - 10}}, f.color, 0.35);
            fold(art, {{472 - x, hem - 70}, {482 - x, hem - 10}}, f.color, 0.35);
        }
        // Lace goes on the lowest tier alone. A gown needs its own line, because its hem follows
        // gownX and the puff and drops 10 at the centre. For the eighth dress it runs from x 81 to
        // 431.
        if (d.laceHem && i == d.layers) lace(art, d.gown ? std::vector<Pt>{{gownX(d, hem) - 4.0 * (i - 1) + 4, hem + 2}, {256, hem + 10}, {508 - gownX(d, hem) + 4.0 * (i - 1), hem + 2}} : hemAlong(hem, e, flare), 8, d.trim);
    }
    if (d.pleated) pleats(art, 510, d.hemY, 50, 50 + d.flare * 1.6, 8, d.cloth.color);
    // One bow on each side, further out as the flare grows. With flare 96 and hem 950 they are at
    // x 148 and 364, y 785.
    if (d.bows)
        for (double side : {-1.0, 1.0})
            bow(art, 256 + side * (60 + d.flare * 0.5), (d.hemY + 560) / 2 + 30, 16, d.accent);
}

// Sleeves come first, then the skirt, and the bodice over both, so that it hides their upper
// edges. Collar, ruffles and belt follow because they lie on the bodice.
void drawDress(Art& art, const Dress& d) {
    Bodice b{d.neck, d.sleeve, 506, 7, 0, true};
    if (hasSleeves(d.sleeve)) {
        for (bool right : {false, true}) {
            Shape s = sleeveShape(d.sleeve, 7, right);
            panel(art, s, d.cloth);
            // A puff sleeve on a lace-hemmed dress gets a cuff in the trim colour, cut from the
            // sleeve's own outline between y 393 and 411.
            if (d.laceHem && d.sleeve == Sleeve::Puff) panel(art, slice(s, sleeveEnd(d.sleeve) - 12, sleeveEnd(d.sleeve) + 6), Fabric{d.trim});
        }
    }
    skirtPart(art, d);
    Shape bodice = bodiceShape(b);
    panel(art, bodice, d.cloth);
    art.shine({{206, 404}, {206, 444}}, 5, 0.4);
    // Tube and off-shoulder bodices stop below the shoulders, so they get straps, and a ruffle
    // along the upper edge.
    if (d.neck == Neck::Tube || d.neck == Neck::OffShoulder) straps(art, d.trim);
    if (d.neck == Neck::OffShoulder) ruffle(art, 150, 366, 146, 394, 9, Fabric{d.trim});
    if (d.neck == Neck::Tube) ruffle(art, body::torso(384) - 8, 370, body::torso(384) - 10, 392, 7, Fabric{d.trim});
    if (d.buttons) placket(art, necklineDepth(d.neck), 500, 4, d.cloth.color, d.trim);
    collar(art, d.collar, d.cloth, d.collar == Collar::Sailor ? "#3c4f8f" : d.trim);
    if (d.belt) {
        // Covers exactly the strip where bodice and skirt overlap, with the bow centred on it at
        // 497.
        panel(art, slice(bodice, 488, 506), Fabric{d.accent});
        bow(art, 256, 497, 22, d.accent);
    }
}

std::vector<Dress> dresses() {
    // The order of the push_back calls gives the garment numbers. Each v.back() line changes the
    // dress added just before it, so the two must be moved together.
    std::vector<Dress> v;
    // 1 a strappy sundress
    v.push_back({Neck::Square, Sleeve::Strap, 690, 34, 1, {"#8cc8ff", Print::Daisies, "#ffe27a", 0.8}, "#fffaf0"});
    // 2 a striped tee dress
    v.push_back({Neck::Crew, Sleeve::Short, 664, 18, 1, {"#8fe3c4", Print::Stripes, "#fbf7f2", 0.8}, "#fbf7f2"});
    v.back().buttons = false;
    // 3 a polka-dot skater dress with puff sleeves and a bow belt
    v.push_back({Neck::Scoop, Sleeve::Puff, 690, 50, 1, {"#e4485a", Print::Dots, "#fbf7f2"}, "#fbf7f2"});
    v.back().belt = true;
    v.back().accent = "#fbf7f2";
    // 4 a party dress: sequin bodice, tulle tiers
    v.push_back({Neck::Tube, Sleeve::None, 700, 56, 3, {"#ff9cc2", Print::Sequins, "#ffe9a8", 0.8}, "#ffd3e2"});
    v.back().belt = true;
    v.back().accent = "#c4507a";
    // 5 a sailor dress with a pleated skirt
    v.push_back({Neck::Vee, Sleeve::Short, 700, 40, 1, {"#fbf7f2"}, "#3c4f8f", Collar::Sailor});
    v.back().pleated = true;
    v.back().belt = true;
    v.back().accent = "#e4485a";
    // 6 a flowery tiered maxi dress with flutter sleeves
    v.push_back({Neck::Vee, Sleeve::Flutter, 910, 50, 3, {"#c6aaff", Print::Flowers, "#fff3df", 0.8}, "#fffaf0"});
    v.back().laceHem = true;
    v.back().belt = true;
    v.back().accent = "#9a6fe0";
    // 7 an off-shoulder party gown with bows and lace
    v.push_back({Neck::OffShoulder, Sleeve::Puff, 930, 80, 2, {"#45bfc0", Print::Sequins, "#e8fffa", 0.7}, "#fffaf0"});
    v.back().laceHem = v.back().bows = v.back().belt = v.back().gown = true;
    v.back().accent = "#ffc94d";
    // 8 a princess gown: puff sleeves, lace collar, layered skirt, gold bows
    v.push_back({Neck::Square, Sleeve::Puff, 950, 96, 3, {"#ffb7d5", Print::Hearts, "#ffffff", 0.7}, "#fffaf0", Collar::Lace});
    v.back().laceHem = v.back().bows = v.back().belt = v.back().gown = true;
    v.back().accent = "#ffc94d";
    return v;
}

// Swimsuits: one-pieces and bikinis.
struct Swim {
    // ruffles and bows work on both kinds of suit, but skirt is read only by onePiece, so it has
    // no effect on a bikini.
    bool bikini;
    Fabric cloth;
    std::string trim;
    bool ruffles = false, skirt = false, bows = false;
};

// Swimsuits cover the doll's underwear: the band y 368..454 and the briefs y 536..636.
void swimStraps(Art& art, const Swim& s) {
    for (bool right : {false, true}) {
        std::vector<Pt> strap{{214, 380}, {220, 329}};
        // The wide ink stroke goes under a narrower coloured one, leaving an outline of 3 on each
        // side. The lower ends at y 380 are covered by the suit, so the straps have to be painted
        // first.
        art.line(right ? mirrorPts(strap) : strap, kInk, 17);
        art.line(right ? mirrorPts(strap) : strap, darker(s.cloth.color, 0.1), 11);
    }
}

void swimBottom(Art& art, const Swim& s) {
    // Spans y 528 to 641, a little more than the briefs at both ends. The leg opening uses the
    // same points as onePiece, so a change to one belongs in the other.
    Shape b = mirrored({{256, 532}, {192, 528, true}, {184, 566}, {190, 596, true}, {220, 616}, {246, 638}, {256, 641, true}});
    panel(art, b, s.cloth);
    if (s.ruffles) ruffle(art, 192, 530, 184, 560, 7, Fabric{s.trim});
    if (s.bows) {
        bow(art, 198, 548, 12, s.trim);
        bow(art, 314, 548, 12, s.trim);
    }
}

void swimTop(Art& art, const Swim& s) {
    swimStraps(art, s);
    // The lower edge at 458 to 462 clears the underwear band that ends at 454, and the sides stand
    // 4 or 5 outside the torso.
    Shape band = mirrored({{256, 380, true}, {228, 364}, {body::torso(372) - 5, 368, true}, {body::torso(420) - 5, 420},
                           {body::torso(456) - 4, 458, true}, {256, 462}});
    panel(art, band, s.cloth);
    fold(art, {{256, 384}, {256, 456}}, s.cloth.color, 0.6);
    if (s.ruffles) ruffle(art, body::torso(440) - 4, 440, body::torso(452) - 8, 470, 7, Fabric{s.trim});
    if (s.bows) bow(art, 256, 392, 13, s.trim);
    art.shine({{214, 390}, {230, 384}}, 5, 0.5);
}

void onePiece(Art& art, const Swim& s) {
    swimStraps(art, s);
    Shape b = mirrored({{256, 384}, {228, 366}, {body::torso(372) - 5, 368, true}, {body::torso(420) - 5, 420},
                        {body::torso(495) - 4, 495}, {192, 540}, {184, 566}, {190, 596, true}, {220, 616}, {246, 638},
                        {256, 641, true}});
    panel(art, b, s.cloth);
    if (s.skirt) {
        // The little skirt lies over the finished suit from y 540 to 640; the bow at 500 stays
        // above it.
        Shape sk = mirrored(skirtHalf(540, 640, 8, 30, 6, 7));
        panel(art, sk, s.cloth);
    }
    if (s.ruffles) ruffle(art, body::torso(372) - 5, 366, body::torso(392) - 10, 398, 7, Fabric{s.trim});
    if (s.bows) bow(art, 256, 500, 16, s.trim);
    art.shine({{212, 410}, {212, 460}}, 5, 0.45);
}

void drawSwim(Art& art, const Swim& s) {
    if (s.bikini) {
        swimBottom(art, s);
        swimTop(art, s);
    } else {
        onePiece(art, s);
    }
}

// Values after the trim colour are ruffles, skirt and bows, in that order. The row order sets the
// garment numbers.
std::vector<Swim> swimsuits() {
    return {
        {false, {"#5a8de8"}, "#fbf7f2"},
        {true, {"#e4485a", Print::Dots, "#fbf7f2", 0.6}, "#fbf7f2"},
        {false, {"#ff9cc2", Print::Stripes, "#fbf7f2", 0.7}, "#fbf7f2", true},
        {true, {"#ffe27a", Print::Flowers, "#ff8f7a", 0.6}, "#fff3df", true},
        {false, {"#8fe3c4", Print::Hearts, "#f25c8a", 0.6}, "#f25c8a", false, true, true},
        {true, {"#c6aaff", Print::Sequins, "#fff3df", 0.7}, "#f25c8a", true, false, true},
    };
}

}  // namespace

void writeDresses(const Writer& w) {
    const auto list = dresses();
    for (size_t i = 0; i < list.size(); ++i) w.garment("platya", int(i + 1), [&](Art& a) { drawDress(a, list[i]); });
}

void writeSwimsuits(const Writer& w) {
    const auto list = swimsuits();
    for (size_t i = 0; i < list.size(); ++i) w.garment("kupa", int(i + 1), [&](Art& a) { drawSwim(a, list[i]); });
}

}  // namespace artgen::wear

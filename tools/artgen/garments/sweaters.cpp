// Sweaters: pullovers, a hoodie, a turtleneck, a cardigan and patterned knits. Each reaches below the
// hips' top and stops a little above the wrist, so the collar, cuffs and hem of a blouse show.
#include <string>
#include <vector>

#include "tools/artgen/garments/body.h"
#include "tools/artgen/garments/cut.h"
#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

// Draws knitted sweaters from a table of cuts, fabrics and one optional extra each. drawSweater
// lays down the sleeves, then the bodice over their inner ends, then the ribbing, neckline and
// collar, with most extras on top. The Nordic band is the exception: it goes on before the ribbing
// because it is part of the fabric. Sleeve and bodice shapes are computed once and passed on, so
// trims are cut from the same outlines that were painted.
enum class Extra { None, Hood, Cardigan, Nordic, BigHeart };

// Filled by position in sweaters(), so the order of fields matters. Rows may stop after ribColor,
// and the rest then keep their defaults.
struct Sweater {
    Bodice cut;
    Fabric cloth;
    std::string ribColor;
    Collar collar = Collar::None;
    Extra extra = Extra::None;
    // Colours whatever the extra adds: cord ends, cardigan buttons, the Nordic band or the large
    // heart. A sweater without an extra doesn't use it.
    std::string accent = "#fbf7f2";
};

void ribs(Art& art, const Sweater& s, const Shape& bodice, const Shape& left, const Shape& right) {
    // Bands start above the edge and run past it, so a curved edge still falls inside. A hem of
    // 560 gives a band from 542 to 568.
    rib(art, bodice, s.cut.hemY - 18, s.cut.hemY + 8, s.ribColor);
    const double end = sleeveEnd(s.cut.sleeve);
    rib(art, left, end - 16, end + 6, s.ribColor);
    rib(art, right, end - 16, end + 6, s.ribColor);
}

void hood(Art& art, const Sweater& s) {
    Shape h = mirrored({{256, 352}, {236, 346}, {214, 336}, {204, 322}, {214, 308}, {236, 304}, {256, 310}});
    panel(art, h, Fabric{darker(s.cloth.color, 0.08)});
    art.fill(mirrored({{256, 340}, {240, 334}, {228, 322}, {240, 314}, {256, 318}}), darker(s.cloth.color, 0.35), 0.6);
    for (double x : {244.0, 268.0}) {
        // The cords hang 12 units either side of the centre line at x 256. Each stops at y 398,
        // where the top of its end bead begins.
        art.line({{x, 344}, {x - 2, 372}, {x, 398}}, "#fbf7f2", 3);
        art.circle(x, 402, 4, s.accent);
    }
}

void kangarooPocket(Art& art, const Sweater& s) {
    // The bottom edge at y 540 sits 2 units above the hem rib, which starts at 542 for the hooded
    // sweater's hem of 560. Changing that hem means moving the pocket too.
    Shape p = mirrored({{256, 488}, {216, 488, true}, {204, 530}, {206, 540, true}, {256, 540}});
    panel(art, p, s.cloth);
    fold(art, {{218, 492}, {208, 532}}, s.cloth.color, 0.6);
    fold(art, {{294, 492}, {304, 532}}, s.cloth.color, 0.6);
}

void cardigan(Art& art, const Sweater& s) {
    art.line({{256, necklineDepth(s.cut.neck)}, {256, s.cut.hemY + 6}}, darker(s.cloth.color, 0.4), 3);
    // Buttons sit 10 units to one side of the opening, the first 14 below the neckline and then
    // every 36, stopping before they reach 6 units above the hem.
    for (double y = necklineDepth(s.cut.neck) + 14; y < s.cut.hemY - 6; y += 36) button(art, 266, y, 6, s.accent);
    // The values are left edges of pockets 30 wide: 200 to 230 and 282 to 312, which mirror each
    // other about x 256.
    for (double x : {200.0, 312.0 - 30}) {
        Shape p = smooth({{x, 492, true}, {x + 30, 492, true}, {x + 30, 524}, {x + 15, 530}, {x, 524}});
        panel(art, p, s.cloth);
        rib(art, p, 490, 500, s.ribColor);
    }
}

void nordicBand(Art& art, const Sweater& s, const Shape& bodice) {
    Shape band = slice(bodice, 404, 452);
    panel(art, band, Fabric{s.accent});
    // Five hearts, from x 206 to 306, sit on the band's middle line at y 428. Using the cloth
    // colour makes them look like gaps in the band.
    for (double x = 206; x <= 306; x += 25) heart(art, x, 428, 8, s.cloth.color, false);
    // The lower row is shifted by 6, half the step, so its dots fall between those of the upper
    // row.
    for (double x = 194; x <= 320; x += 12) {
        art.dot(x, 410, 2.5, s.cloth.color);
        art.dot(x + 6, 446, 2.5, s.cloth.color);
    }
    for (double x = 206; x <= 306; x += 50) star(art, x + 25, 480, 9, s.accent, false);
}

void bigHeart(Art& art, const Sweater& s) {
    heart(art, 256, 446, 38, s.accent);
    heart(art, 256, 444, 24, lighter(s.accent, 0.4), false);
    art.shine({{232, 428}, {242, 418}}, 5, 0.8);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{208, 410}, {306, 476}, {300, 404}})
        star(art, x, y, 7, "#ffe27a");
}

void drawSweater(Art& art, const Sweater& s) {
    Shape left = sleeveShape(s.cut.sleeve, s.cut.ease, false), right = sleeveShape(s.cut.sleeve, s.cut.ease, true);
    panel(art, left, s.cloth);
    panel(art, right, s.cloth);
    fold(art, {{152, 462}, {170, 470}}, s.cloth.color);
    fold(art, {{360, 462}, {342, 470}}, s.cloth.color);
    Shape bodice = bodiceShape(s.cut);
    panel(art, bodice, s.cloth);
    if (s.extra == Extra::Nordic) nordicBand(art, s, bodice);
    ribs(art, s, bodice, left, right);
    // Only these two necklines get a ribbed edge here. The high-necked sweaters have a hood or a
    // turtleneck in that place.
    if (s.cut.neck == Neck::Crew || s.cut.neck == Neck::Vee) {
        auto half = necklineHalf(s.cut.neck);
        const auto other = mirrorPts(half);
        // Joins the reversed half and its mirror image into one line across the neck, leaving out
        // the first mirrored point so that the centre isn't repeated.
        std::vector<Pt> line(half.rbegin(), half.rend());
        line.insert(line.end(), other.begin() + 1, other.end());
        // Shifted down by 5, a stroke 9 wide reaches 4.5 up, so where the neckline is level it
        // stays on the fabric. The thin darker line then runs along its middle.
        art.line(offsetPts(line, 0, 5), s.ribColor, 9);
        art.line(offsetPts(line, 0, 5), darker(s.ribColor, 0.3), 1.5, 0.5);
    }
    collar(art, s.collar, s.cloth, s.ribColor);
    // Nordic has nothing left to do here, as its band is already under the ribbing.
    switch (s.extra) {
        case Extra::None:
        case Extra::Nordic: break;
        case Extra::Hood:
            hood(art, s);
            kangarooPocket(art, s);
            break;
        case Extra::Cardigan: cardigan(art, s); break;
        case Extra::BigHeart: bigHeart(art, s); break;
    }
    art.shine({{204, 404}, {202, 446}}, 5, 0.4);
    art.shine({{166, 360}, {158, 392}}, 4, 0.4);
}

// The last two values are no flare and an unfitted body. The default ease of 12 is looser than any
// top in the blouse list, where it is 9 at most.
Bodice knitCut(Neck n, double hem, double ease = 12) { return Bodice{n, Sleeve::Outer, hem, ease, 0, false}; }

std::vector<Sweater> sweaters() {
    // The size must match the rows assigned below: writeSweaters numbers each entry, so a spare
    // one would be drawn with empty colours.
    std::vector<Sweater> v(7);
    v[0] = {knitCut(Neck::Crew, 560), {"#c6aaff", Print::Knit}, "#b08ff0"};
    v[1] = {knitCut(Neck::Vee, 560), {"#8fe3c4", Print::Knit}, "#6fcfae"};
    v[2] = {knitCut(Neck::High, 560, 13), {"#ff9cc2"}, "#f07aa6", Collar::None, Extra::Hood, "#ffe27a"};
    v[3] = {knitCut(Neck::High, 562), {"#fff3df", Print::Knit, "#ffffff", 1.2}, "#f0dcc0", Collar::Turtle};
    v[4] = {knitCut(Neck::Vee, 564), {"#ff8f7a", Print::Knit}, "#fff3df", Collar::None, Extra::Cardigan, "#fff3df"};
    v[5] = {knitCut(Neck::Crew, 560), {"#e4485a", Print::Knit, "#fff", 0.9}, "#fbf7f2", Collar::None, Extra::Nordic,
            "#fbf7f2"};
    v[6] = {knitCut(Neck::Crew, 562, 14), {"#ffc2da", Print::Knit, "#fff", 1.3}, "#fff3df", Collar::None,
            Extra::BigHeart, "#f25c8a"};
    return v;
}

}  // namespace

void writeSweaters(const Writer& w) {
    const auto list = sweaters();
    for (size_t i = 0; i < list.size(); ++i) w.garment("sviter", int(i + 1), [&](Art& a) { drawSweater(a, list[i]); });
}

}  // namespace artgen::wear

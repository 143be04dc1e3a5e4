// Blouses and tops, and the parts of some of them that show from under a sweater or a jacket.
#include <string>
#include <vector>

#include "tools/artgen/garments/body.h"
#include "tools/artgen/garments/cut.h"
#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

// Draws the blouses and tops, each in full and some a second time as only the strips that show
// beneath an outer garment. A Top record holds the cut, fabric and optional trims; drawTop passes
// it through sleeves, bodice, hem and front, in that order, so that each layer covers the joins of
// the one before. The under flag travels along the same path and swaps whole pieces for slices.
// Both versions therefore share their outlines and fit over each other exactly.
enum class Hem { Plain, Peplum, Ruffle, Knot, Lace };
enum class Emblem { None, Heart, Star, Cherry, Flower };

// Unlike the shoes and sweaters, these records are filled field by field in tops(), so whatever an
// entry leaves out keeps the default given here.
struct Top {
    Bodice cut;
    Fabric cloth;
    Collar collar = Collar::None;
    // Used for cuffs, lace, the front ruffle and the buttons, and also for the straps and top
    // frills of tube and off-shoulder cuts. Sailor collars and the buttons below a lace collar
    // take fixed colours in front() instead.
    std::string trim = "#fbf7f2";
    Hem hem = Hem::Plain;
    // Zero leaves out the whole button strip, not just the buttons.
    int buttons = 0;
    bool neckBow = false;
    bool cuffs = false;      // bands of the trim colour at the sleeve ends
    bool laceCuffs = false;
    bool pocket = false;
    bool frontRuffle = false;
    Emblem emblem = Emblem::None;
    std::string accent = "#f06a8e";  // bows and emblems
};

constexpr double kBibHalf = 32;  // half width of the front strip that shows between open jacket fronts

// The lower edge of the sleeve on the left of the picture, from the outer to the inner side of the
// arm, widened by the ease and 2 units lower on the inside. sleeveEnds mirrors it for the other
// arm.
std::vector<Pt> sleeveHemLine(const Top& t) {
    const double end = sleeveEnd(t.cut.sleeve), e = t.cut.ease;
    return {{body::armOuter(end) - e, end}, {body::armInner(end) + e, end + 2}};
}

void sleeveEnds(Art& art, const Top& t, const Shape& sleeve, bool right) {
    const double end = sleeveEnd(t.cut.sleeve);
    auto line = sleeveHemLine(t);
    // The two points are swapped before mirroring, so this line also runs from left to right
    // across the picture.
    if (right) line = mirrorPts({line[1], line[0]});
    // The band is sliced from the sleeve that was just drawn, so it follows its width. It reaches
    // 6 past the nominal end to take in the curved edge.
    if (t.cuffs) panel(art, slice(sleeve, end - 16, end + 6), Fabric{t.trim});
    if (t.laceCuffs) lace(art, line, 7, t.trim);
}

void sleeves(Art& art, const Top& t, bool under) {
    const Sleeve s = t.cut.sleeve;
    if (!hasSleeves(s)) return;
    const double end = sleeveEnd(s);
    // Sleeves ending above y 545 would stay hidden beneath an outer garment, so the under version
    // leaves them out. Longer ones show only from 546 down, as a cuff.
    if (under && end < 545) return;
    for (bool right : {false, true}) {
        // Off-shoulder tops use a fixed puff that starts at y 384, below the shoulder, in place of
        // the usual sleeve outline. The Sleeve value then decides only whether there are sleeves
        // and where their ends are taken to be.
        Shape sl = t.cut.neck == Neck::OffShoulder
                       ? smooth(right ? mirrorPts({{214, 384}, {148, 376}, {142, 414}, {156, 440, true},
                                                   {190, 438, true}, {204, 404}})
                                      : std::vector<Pt>{{214, 384}, {148, 376}, {142, 414}, {156, 440, true},
                                                        {190, 438, true}, {204, 404}})
                       : sleeveShape(s, t.cut.ease, right);
        if (under)
            panel(art, slice(sl, 546, end + 10), t.cloth);
        else {
            panel(art, sl, t.cloth);
            double x = right ? 512 - 176 : 176;
            art.shine({{x, 350}, {x + (right ? 6 : -6), 372}}, 4, 0.45);
        }
        sleeveEnds(art, t, sl, right);
    }
}

// Expects the copy made in drawTop, whose hemY is already shortened for a peplum.
void hemTrim(Art& art, const Top& t, const Shape& bodice) {
    const double y = t.cut.hemY, e = t.cut.ease;
    switch (t.hem) {
        case Hem::Plain: break;
        case Hem::Peplum: {
            // The flounce starts 4 above the waist while the bodice runs 6 below it, and that
            // overlap of 10 keeps the join closed. Its lower edge is fixed at y 552, whatever hemY
            // says.
            Shape p = ruffleBand(body::torso(body::kWaist) - e * 0.6, body::kWaist - 4, body::torso(540) - e - 22, 552, 4,
                                 8);
            panel(art, p, t.cloth);
            // Folds fan out from the centre: for x 200 the offset of -56 moves the upper end to
            // 197.2 and the lower end to 186.
            for (double x : {200.0, 232.0, 280.0, 312.0}) fold(art, {{x + (x - 256) * 0.05, 500}, {x + (x - 256) * 0.25, 540}}, t.cloth.color);
            break;
        }
        // Begins 8 above the hem to cover the bodice's edge and ends 22 below it, so a hem of 536
        // gives a frill from 528 to 558.
        case Hem::Ruffle: ruffle(art, body::torso(y - 8) - e, y - 8, body::torso(y) - e - 12, y + 22, 5, t.cloth); break;
        case Hem::Knot: {
            Shape knot = ellipseShape(272, y + 2, 12, 10);
            // The tails come first so that the knot covers their upper ends.
            panel(art, smooth({{266, y}, {258, y + 34, true}, {270, y + 30}, {280, y + 36, true}, {280, y}}), t.cloth);
            panel(art, knot, t.cloth);
            break;
        }
        case Hem::Lace: {
            std::vector<Pt> along{{body::torso(y) - e + 2, y + 2}, {256, y + 6}, {512 - body::torso(y) + e - 2, y + 2}};
            lace(art, along, 8, t.trim);
            break;
        }
    }
}

void emblem(Art& art, const Top& t) {
    // Cropped tops, with a hem above y 480, carry the emblem 25 higher so that it stays on the
    // fabric.
    const double cy = t.cut.hemY < 480 ? 415 : 440;
    switch (t.emblem) {
        case Emblem::None: break;
        case Emblem::Heart:
            heart(art, 256, cy, 34, t.accent);
            heart(art, 256, cy - 2, 20, lighter(t.accent, 0.45), false);
            art.shine({{234, cy - 18}, {244, cy - 26}}, 5, 0.8);
            break;
        case Emblem::Star: star(art, 256, cy, 30, t.accent); break;
        case Emblem::Cherry: cherry(art, 256, cy, 26); break;
        case Emblem::Flower: flower(art, 256, cy, 34, t.accent, "#ffe27a"); break;
    }
}

// Gets the unmodified Top, so it has to choose the waist itself as the lower limit for a peplum.
// The collar is drawn after the ruffle and button strip to hide their upper ends, and the bow goes
// over the collar.
void front(Art& art, const Top& t, bool under) {
    const double neck = necklineDepth(t.cut.neck), hem = t.hem == Hem::Peplum ? body::kWaist : t.cut.hemY;
    // Stops 40 above the hem but never below y 470. A hem of 584 would allow 544, so 470 applies.
    if (t.frontRuffle) jabot(art, neck - 4, std::min(hem - 40, 470.0), t.trim);
    if (t.buttons > 0) placket(art, neck, hem, t.buttons, t.cloth.color, t.collar == Collar::Lace ? "#fffaf0" : t.trim);
    collar(art, t.collar, t.cloth, t.collar == Collar::Sailor ? "#3c4f8f" : t.trim);
    // Without a collar the bow is small and follows the neckline. With one it is larger and sits
    // at a fixed y of 352.
    if (t.neckBow) bow(art, 256, t.collar == Collar::None ? neck - 4 : 352, t.collar == Collar::None ? 16 : 22, t.accent);
    // The pocket and emblem belong to the full picture only.
    if (under) return;
    if (t.pocket) {
        Shape p = smooth({{284, 392, true}, {314, 392, true}, {314, 420}, {299, 428}, {284, 420}});
        panel(art, p, t.cloth);
        stitches(art, {{287, 399}, {311, 399}}, lighter(t.cloth.color, 0.6));
    }
    emblem(art, t);
}

void drawTop(Art& art, const Top& t, bool under) {
    // Works on a copy because the shorter peplum bodice must not alter the caller's record, which
    // front() still reads.
    Top cut = t;
    if (t.hem == Hem::Peplum) cut.cut.hemY = body::kWaist + 6;
    sleeves(art, cut, under);
    Shape bodice = bodiceShape(cut.cut);
    if (under) {
        // The under version keeps a strip 64 wide down the middle, and the next line adds a band
        // at the hem when the top is long enough to show there.
        panel(art, slice(bodice, kMid - kBibHalf, kMid + kBibHalf, true), t.cloth);
        if (cut.cut.hemY > 540) panel(art, slice(bodice, 522, cut.cut.hemY + 12), t.cloth);
    } else {
        panel(art, bodice, t.cloth);
        const double e = cut.cut.ease;
        fold(art, {{body::torso(470) - e + 8, 462}, {body::torso(480) + 6, 476}}, t.cloth.color);
        fold(art, {{512 - body::torso(470) + e - 8, 462}, {512 - body::torso(480) - 6, 476}}, t.cloth.color);
        art.shine({{206, 404}, {204, 440}}, 5, 0.4);
        // These two cuts have no fabric over the shoulders, so straps are added and a frill covers
        // the bare upper edge.
        if (t.cut.neck == Neck::Tube || t.cut.neck == Neck::OffShoulder) straps(art, t.trim);
        if (t.cut.neck == Neck::OffShoulder) ruffle(art, 150, 366, 146, 394, 9, Fabric{t.trim});
        if (t.cut.neck == Neck::Tube) ruffle(art, body::torso(384) - 8, 370, body::torso(384) - 10, 392, 7, Fabric{t.trim});
    }
    // Uses the same limit of 540 as the hem band above, so an under picture never gets a hem trim
    // without fabric behind it.
    if (!under || cut.cut.hemY > 540) hemTrim(art, cut, bodice);
    front(art, t, under);
}

Bodice cutOf(Neck n, Sleeve s, double hem, double ease = 7, bool fitted = true, double flare = 0) {
    // The last two values change places: callers give fitted before flare, while Bodice takes
    // flare first. A number passed fifth to cutOf would silently turn into a bool.
    return Bodice{n, s, hem, ease, flare, fitted};
}

// The wardrobe's tops, in catalogue order; levels rise through the list.
std::vector<Top> tops() {
    // Index plus one is the catalogue number. writeTops draws every entry, so the size has to grow
    // with the list.
    std::vector<Top> v(18);
    // 1 a plain tee
    v[0].cut = cutOf(Neck::Crew, Sleeve::Short, 540, 9, false);
    v[0].cloth = {"#ff9fc0"};
    // 2 a tank top
    v[1].cut = cutOf(Neck::Scoop, Sleeve::Strap, 538, 6);
    v[1].cloth = {"#ffd95e"};
    // 3 a striped boat-neck tee
    v[2].cut = cutOf(Neck::Boat, Sleeve::Cap, 536, 8, false);
    v[2].cloth = {"#8fe0c0", Print::Stripes, "#fbf7f2"};
    // 4 a button shirt
    v[3].cut = cutOf(Neck::Collar, Sleeve::Long, 582, 8, false);
    v[3].cloth = {"#8cc8ff"};
    v[3].collar = Collar::Shirt;
    v[3].trim = "#d9ecff";
    v[3].buttons = 5;
    v[3].cuffs = true;
    v[3].pocket = true;
    // 5 a Peter Pan collar blouse with puff sleeves
    v[4].cut = cutOf(Neck::Collar, Sleeve::Puff, 580, 7);
    v[4].cloth = {"#ffb7cf"};
    v[4].collar = Collar::PeterPan;
    v[4].buttons = 4;
    v[4].cuffs = true;
    // 6 a knotted crop top with little stars
    v[5].cut = cutOf(Neck::Scoop, Sleeve::Cap, 462, 6);
    v[5].cloth = {"#ff8a73", Print::Stars, "#fff4c2", 0.8};
    v[5].hem = Hem::Knot;
    // 7 a polo shirt
    v[6].cut = cutOf(Neck::Collar, Sleeve::Short, 580, 8, false);
    v[6].cloth = {"#79c76a"};
    v[6].collar = Collar::Polo;
    v[6].trim = "#fbf7f2";
    v[6].buttons = 2;
    v[6].cuffs = true;
    // 8 an off-shoulder top with daisies
    v[7].cut = cutOf(Neck::OffShoulder, Sleeve::Puff, 545, 7);
    // Trim is left at its default, which makes the straps and the shoulder frill off-white.
    v[7].cloth = {"#c4a4f0", Print::Daisies, "#ffd95e", 0.8};
    // 9 a sailor top
    v[8].cut = cutOf(Neck::Vee, Sleeve::Long, 582, 8, false);
    v[8].cloth = {"#fbf7f2"};
    v[8].collar = Collar::Sailor;
    v[8].trim = "#3c4f8f";
    v[8].neckBow = true;
    v[8].accent = "#e4485a";
    v[8].cuffs = true;
    // 10 a ruffle-front blouse with bishop sleeves
    v[9].cut = cutOf(Neck::High, Sleeve::Bishop, 584, 8);
    v[9].cloth = {"#fff1d6"};
    v[9].collar = Collar::Mandarin;
    v[9].trim = "#fffaf0";
    v[9].frontRuffle = true;
    v[9].laceCuffs = true;
    // 11 a polka-dot pussy-bow blouse
    v[10].cut = cutOf(Neck::Collar, Sleeve::Long, 580, 8);
    v[10].cloth = {"#e4485a", Print::Dots, "#fbf7f2"};
    v[10].neckBow = true;
    v[10].accent = "#fbf7f2";
    v[10].cuffs = true;
    v[10].buttons = 3;
    // 12 a gingham shirt with rolled sleeves
    v[11].cut = cutOf(Neck::Collar, Sleeve::Elbow, 584, 8, false);
    v[11].cloth = {"#fbf7f2", Print::Checks, "#e4485a"};
    v[11].collar = Collar::Shirt;
    v[11].trim = "#e4485a";
    v[11].buttons = 5;
    v[11].cuffs = true;
    v[11].pocket = true;
    // 13 a lace-collar blouse with little hearts and pearl buttons
    v[12].cut = cutOf(Neck::Crew, Sleeve::Bishop, 580, 8);
    v[12].cloth = {"#a9d4ff", Print::Hearts, "#fbf7f2", 0.7};
    v[12].collar = Collar::Lace;
    v[12].trim = "#fffaf0";
    v[12].buttons = 4;
    v[12].laceCuffs = true;
    // 14 a flowery halter top with a bow
    v[13].cut = cutOf(Neck::Halter, Sleeve::None, 522, 6);
    v[13].cloth = {"#49b9b0", Print::Flowers, "#ffb7cf", 0.9};
    v[13].neckBow = true;
    v[13].accent = "#ffb7cf";
    v[13].hem = Hem::Lace;
    // 15 a peplum top with hearts
    v[14].cut = cutOf(Neck::Square, Sleeve::Puff, 548, 7);
    v[14].cloth = {"#f06a8e", Print::Hearts, "#ffd3e2", 0.8};
    // The 548 in this cut isn't where the bodice ends: drawTop replaces it with a point just below
    // the waist.
    v[14].hem = Hem::Peplum;
    v[14].neckBow = true;
    v[14].accent = "#ffd95e";
    // 16 a sequin tube top with a big bow
    v[15].cut = cutOf(Neck::Tube, Sleeve::None, 470, 6);
    v[15].cloth = {"#ff9fc0", Print::Sequins, "#ffe9a8"};
    v[15].trim = "#ffd3e2";
    v[15].neckBow = true;
    v[15].accent = "#c4507a";
    // 17 a princess blouse: frills, puffs, lace and pearls
    v[16].cut = cutOf(Neck::Collar, Sleeve::Bishop, 584, 8);
    v[16].cloth = {"#d8c2f5", Print::Flowers, "#fbf7f2", 0.7};
    v[16].collar = Collar::Ruffle;
    v[16].trim = "#fffaf0";
    v[16].frontRuffle = true;
    v[16].laceCuffs = true;
    v[16].cuffs = true;
    v[16].neckBow = true;
    v[16].accent = "#f06a8e";
    // 18 a flutter-sleeve top with a sparkly heart and ruffle hem
    v[17].cut = cutOf(Neck::Scoop, Sleeve::Flutter, 536, 8);
    v[17].cloth = {"#ffc49a"};
    v[17].hem = Hem::Ruffle;
    v[17].trim = "#fffaf0";
    v[17].emblem = Emblem::Heart;
    v[17].accent = "#f06a8e";
    return v;
}

// Catalogue numbers, counted from 1. Each of these tops has a hem at y 580 or lower, below the
// sweaters' hems of 560 to 564, so its edge shows. The tops left out end at 548 or higher.
constexpr int kUnderSweater[] = {4, 5, 7, 9, 10, 11, 12, 13, 17};

}  // namespace

void writeTops(const Writer& w) {
    const auto list = tops();
    for (size_t i = 0; i < list.size(); ++i)
        w.garment("blusa", int(i + 1), [&](Art& a) { drawTop(a, list[i], false); });
    // The file name keeps the catalogue number, gaps included, so an under picture can be matched
    // to its full one; only the list index is shifted by one.
    for (int k : kUnderSweater)
        w.doll("blusa/blusa2/" + std::to_string(k), [&](Art& a) { drawTop(a, list[size_t(k - 1)], true); });
}

}  // namespace artgen::wear

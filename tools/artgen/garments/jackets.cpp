// Jackets. All but the second close (or nearly close) over the chest, so a blouse worn beneath shows
// only its collar, its front strip and its hem; the second is an open bolero over the whole blouse.
#include <string>
#include <vector>

#include "tools/artgen/garments/body.h"
#include "tools/artgen/garments/cut.h"
#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

enum class Style { Denim, Bolero, Bomber, Blazer, Puffer, Biker, Coat };

// One row of the jackets table. The style selects the extra drawing steps, while the other fields
// feed the shared sleeves and fronts.
struct Jacket {
    Style style;
    Bodice cut;
    Fabric cloth;
    std::string trim;
    double gap;     // half width of the opening down the front
    double openTo;  // bottom of the neck opening
};

// Lets a detail be written once in left-half coordinates and reused for the other side.
std::vector<Pt> sideFlip(const std::vector<Pt>& p, bool right) { return right ? mirrorPts(p) : p; }

// Builds the left front once and mirrors it for the right, adding the seams that belong to each
// half straight after its cloth.
void fronts(Art& art, const Jacket& j) {
    auto half = openFrontHalf(j.cut, j.gap, j.openTo);
    for (bool right : {false, true}) {
        Shape f = smooth(sideFlip(half, right));
        panel(art, f, j.cloth);
        // Quilting rows start at 400 and repeat every 34 units, the same numbers as on the
        // sleeves, so the seams line up across the jacket. A hem at 560 gives rows at 400, 434,
        // 468, 502 and 536.
        if (j.style == Style::Puffer)
            for (double y = 400; y < j.cut.hemY; y += 34) fold(art, sideFlip({{190, y}, {250 - j.gap, y + 2}}, right), j.cloth.color, 0.6);
        if (j.style == Style::Denim) {
            // The seam runs 4 units outside the opening edge at 256 - gap: with the denim gap of
            // 10 it lies at x 242.
            stitches(art, sideFlip({{252 - j.gap, j.openTo + 8}, {252 - j.gap, j.cut.hemY}}, right), "#ffd98a");
            stitches(art, sideFlip({{196, 384}, {250 - j.gap, 384}}, right), "#ffd98a");
        }
    }
}

// Draws each sleeve's cloth first and then the cuff or quilting of the style on top. Changing
// where sleeveEnd puts the end moves the cuffs with it, since they are measured back from there.
void sleeves(Art& art, const Jacket& j) {
    for (bool right : {false, true}) {
        Shape s = sleeveShape(j.cut.sleeve, j.cut.ease, right);
        panel(art, s, j.cloth);
        const double end = sleeveEnd(j.cut.sleeve);
        if (j.style == Style::Bomber) rib(art, s, end - 16, end + 6, j.trim);
        // The band asks for 6 units beyond the sleeve end. slice skips levels that miss the
        // outline, so the cuff stops where the sleeve's own shape does.
        if (j.style == Style::Coat) panel(art, slice(s, end - 22, end + 6), Fabric{j.trim, Print::Dots, "#ffffff", 0.4});
        // The seams stop 2 units short of the arm width plus ease on either side, which keeps them
        // off the sleeve's outline.
        if (j.style == Style::Puffer)
            for (double y = 400; y < end; y += 34)
                fold(art, sideFlip({{body::armOuter(y) - j.cut.ease + 2, y}, {body::armInner(y) + j.cut.ease - 2, y + 4}}, right),
                     j.cloth.color, 0.6);
        if (j.style == Style::Denim || j.style == Style::Blazer)
            panel(art, slice(s, end - 14, end + 6), Fabric{darker(j.cloth.color, 0.1)});
    }
}

// The lowest point of a lapel is tied to the bottom corner of the neck opening, so it follows gap
// and openTo: the blazer's 4 and 436 put it at (252, 436).
void lapels(Art& art, const Jacket& j, const std::string& color) {
    for (bool right : {false, true}) {
        std::vector<Pt> l{{234, 322, true}, {214, 332}, {206, 356, true}, {222, 366, true}, {256 - j.gap, j.openTo, true}};
        panel(art, smooth(sideFlip(l, right)), Fabric{color});
    }
}

// x and y are the top left corner of a flap 36 wide and 18 deep at its middle. The flap is not
// mirrored by itself, so callers pass both positions: 206 ends at 242, and its twin starts at 512
// - 242 = 270.
void pocketFlap(Art& art, double x, double y, const Fabric& f, bool button_) {
    Shape p = smooth({{x, y, true}, {x + 36, y, true}, {x + 36, y + 12}, {x + 18, y + 18, true}, {x, y + 12}});
    panel(art, p, f);
    if (button_) button(art, x + 18, y + 11, 4, "#d9962e");
}

// Adds what sets one style apart, painted over finished sleeves and fronts. Within a case the
// order matters too, because later pieces cover earlier ones.
void details(Art& art, const Jacket& j) {
    const double hem = j.cut.hemY;
    switch (j.style) {
        case Style::Denim:
            lapels(art, j, darker(j.cloth.color, 0.05));
            pocketFlap(art, 206, 392, j.cloth, true);
            pocketFlap(art, 270, 392, j.cloth, true);
            // Buttons sit on one front only. With openTo 372 and hem 556 they fall at 396, 436,
            // 476 and 516, and the limit of hem - 10 keeps them off the bottom edge.
            for (double y = j.openTo + 24; y < hem - 10; y += 40) button(art, 256 + j.gap + 7, y, 5, "#d9962e");
            // The hem band is ribbed on each half separately; using the whole bodice would carry
            // it across the open gap.
            rib(art, smooth(openFrontHalf(j.cut, j.gap, j.openTo)), hem - 16, hem + 6, darker(j.cloth.color, 0.1));
            rib(art, smooth(mirrorPts(openFrontHalf(j.cut, j.gap, j.openTo))), hem - 16, hem + 6, darker(j.cloth.color, 0.1));
            break;
        case Style::Bomber: {
            Shape all = bodiceShape(j.cut);
            rib(art, all, hem - 18, hem + 6, j.trim);
            collar(art, Collar::Mandarin, j.cloth, j.trim);
            // A zip is a wide pale line with a thin dark one over it, both on the centre line
            // because this style has no gap.
            art.line({{256, 334}, {256, hem + 4}}, "#e3e8f2", 4);
            art.line({{256, 334}, {256, hem + 4}}, kInk, 1.2, 0.6);
            art.circle(256, 352, 4, "#e3e8f2");
            star(art, 290, 420, 14, "#ffe27a");
            break;
        }
        case Style::Blazer:
            lapels(art, j, darker(j.cloth.color, 0.15));
            pocketFlap(art, 200, 480, j.cloth, false);
            pocketFlap(art, 276, 480, j.cloth, false);
            button(art, 256 + j.gap + 6, 444, 6, "#ffc94d");
            button(art, 256 + j.gap + 6, 480, 6, "#ffc94d");
            art.shine({{222, 370}, {246, 420}}, 3, 0.5);
            break;
        case Style::Puffer: {
            // The collar is drawn before the zip, which starts at the collar's top edge of 302 and
            // so closes it as well.
            Shape c = mirrored({{256, 344}, {232, 340}, {218, 322, true}, {236, 300}, {256, 302}});
            panel(art, c, j.cloth);
            art.line({{256, 302}, {256, hem + 4}}, "#e3e8f2", 4);
            art.line({{256, 302}, {256, hem + 4}}, kInk, 1.2, 0.6);
            for (double x : {214.0, 298.0}) art.shine({{x, 410}, {x, 424}}, 6, 0.45);
            break;
        }
        case Style::Biker:
            lapels(art, j, darker(j.cloth.color, 0.2));
            art.line({{286, 360}, {266, 450}, {268, hem + 2}}, "#e3e8f2", 4);
            art.line({{214, 470}, {236, 452}}, "#e3e8f2", 3.5);
            art.line({{300, 470}, {278, 452}}, "#e3e8f2", 3.5);
            for (double x = 206; x < 310; x += 16) art.circle(x, hem - 4, 3, "#e3e8f2");
            panel(art, slice(bodiceShape(j.cut), hem - 22, hem + 6), Fabric{darker(j.cloth.color, 0.1)});
            break;
        case Style::Coat: {
            Shape fur = mirrored({{256, 372}, {230, 366}, {206, 344}, {214, 322}, {238, 312}, {256, 318}});
            panel(art, fur, Fabric{j.trim, Print::Dots, "#ffffff", 0.4});
            // Four pairs of buttons, at 420, 464, 508 and 552, stand 22 units either side of the
            // centre.
            for (double y = 420; y < 560; y += 44) {
                button(art, 256 - 22, y, 6, "#ffc94d");
                button(art, 256 + 22, y, 6, "#ffc94d");
            }
            // The belt is cut from the bodice outline, so it follows the cut's ease. The bow comes
            // after it to lie on top.
            Shape belt = slice(bodiceShape(j.cut), 486, 504);
            panel(art, belt, Fabric{darker(j.cloth.color, 0.15)});
            bow(art, 256, 494, 22, darker(j.cloth.color, 0.1));
            panel(art, slice(bodiceShape(j.cut), j.cut.hemY - 16, j.cut.hemY + 6), Fabric{j.trim, Print::Dots, "#ffffff", 0.4});
            break;
        }
        // drawJacket returns before reaching this for a bolero; the case only completes the
        // switch.
        case Style::Bolero: break;
    }
}

// Draws the short open jacket from fixed points. It reads only cloth and trim, so the cut, gap and
// openTo in its table row have no effect on the picture.
void bolero(Art& art, const Jacket& j) {
    for (bool right : {false, true}) {
        panel(art, sleeveShape(Sleeve::Puff, 9, right), j.cloth);
        std::vector<Pt> f{{232, 322, true}, {179, 339, true}, {182, 366}, {180, 392}, {184, 432}, {206, 440},
                          {226, 424}, {236, 392}, {238, 350}};
        Shape s = smooth(sideFlip(f, right));
        panel(art, s, j.cloth);
        // On the left half this run follows the hem and then climbs the front edge. lace puts its
        // scallops on one side of the walking direction, so reversing the points would turn them
        // into the cloth.
        lace(art, sideFlip({{184, 434}, {206, 442}, {228, 424}, {238, 392}, {240, 346}, {234, 324}}, right), 6, j.trim);
        lace(art, sideFlip({{body::armInner(406) + 9, 408}, {body::armOuter(404) - 11, 404}}, right), 6, j.trim);
    }
    // The bow and the short line through it bridge the space between the two fronts.
    bow(art, 256, 390, 14, "#f25c8a");
    art.line({{240, 390}, {272, 390}}, "#f25c8a", 3);
}

// Paints from back to front: the fronts cover the sleeve tops, the details cover both, and the
// highlight comes last. The bolero has its own drawing and skips all of this.
void drawJacket(Art& art, const Jacket& j) {
    if (j.style == Style::Bolero) return bolero(art, j);
    sleeves(art, j);
    fronts(art, j);
    details(art, j);
    art.shine({{206, 404}, {204, 446}}, 5, 0.4);
}

// The position in this list becomes the garment's number, so inserting or reordering rows
// renumbers the pictures that follow.
std::vector<Jacket> jackets() {
    // Only the neck, the hem and the ease differ between rows; the sleeve and the last two values
    // are fixed here.
    auto cut = [](Neck n, double hem, double ease) { return Bodice{n, Sleeve::Outer, hem, ease, 0, false}; };
    return {
        {Style::Denim, cut(Neck::Collar, 556, 14), {"#6f8fc9", Print::Denim}, "#ffd98a", 10, 372},
        {Style::Bolero, cut(Neck::Crew, 440, 9), {"#ffc2da"}, "#fffaf0", 0, 0},
        {Style::Bomber, cut(Neck::High, 552, 15), {"#ffb3a0"}, "#5a8de8", 0, 334},
        {Style::Blazer, cut(Neck::Collar, 566, 13), {"#5a8de8", Print::Pinstripes, "#8cc8ff", 0.8}, "#fff", 4, 436},
        {Style::Puffer, cut(Neck::High, 560, 18), {"#c6aaff"}, "#fff", 0, 302},
        {Style::Biker, cut(Neck::Collar, 548, 13), {"#4a3b4d"}, "#e3e8f2", 0, 420},
        {Style::Coat, cut(Neck::High, 600, 15), {"#f25c8a", Print::Plain}, "#fff3df", 0, 372},
    };
}

}  // namespace

void writeJackets(const Writer& w) {
    const auto list = jackets();
    // Numbers start at 1 while the list starts at 0. The callback captures list and i by
    // reference, so it is valid only during its own pass of the loop.
    for (size_t i = 0; i < list.size(); ++i) w.garment("kurtka", int(i + 1), [&](Art& a) { drawJacket(a, list[i]); });
}

}  // namespace artgen::wear

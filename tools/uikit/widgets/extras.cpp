// The tutorial finger, the present and its cards, the big level-up star and the shower thought cloud.
#include "tools/uikit/kit/glyphs.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

namespace {

// Draws the small set pieces around play: the pointing hand, the present with its cards, the
// level-up star and the thought cloud. Each painter fills its own canvas from back to front and
// saves it, and the ribbon bow is one shared routine used for both the box and the turned card.
// Things that a game moves or swaps by itself, such as the drops and the card's bow, are saved as
// separate pictures. The positions quoted in the catalogue texts are typed by hand, so they have
// to be changed together with the drawing.
const char* kSkinTop = "#fff1e8";
const char* kSkinBottom = "#ffd0bb";

void finger(Catalogue& c) {
    Pic pic(160, 200);
    // Everything up to the last end() is drawn in a 100 x 125 space and enlarged to 160 x 200. The
    // top of the finger at (48, 6) therefore lands at (76.8, 9.6), close to the fingertip point
    // given in the text.
    pic.begin("scale(1.6)");
    const double s = 3.2;
    const std::string skin = pic.vertical(0, 110, kSkinTop, kSkinBottom);
    // This shift sits inside the scale, so 3 and 4 become 4.8 and 6.4 on the canvas. The end()
    // after the shadow closes only the shift, and the scale stays in force for the hand.
    pic.begin("translate(3 4)");
    pic.fill("M38 16Q38 6 48 6Q58 6 58 16L58 52L76 52Q86 52 86 64L86 86Q86 104 68 104L44 104Q30 104 30 88L30 64"
             "Q30 56 38 54Z",
             kOutline, 0.2);
    pic.end();
    pic.outlined(roundRect(26, 100, 62, 22, 8), pic.vertical(100, 122, tone::pink.light, tone::pink.mid), s);
    pic.outlined("M30 64Q30 52 40 52L76 52Q86 52 86 64L86 86Q86 104 68 104L44 104Q30 104 30 88Z", skin, s);
    pic.outlined(roundRect(56, 47, 15, 24, 7.5), skin, s);
    pic.outlined(roundRect(70, 51, 15, 22, 7.5), skin, s);
    // Drawn after the palm and the two folded fingers, so it lies in front of them. It reaches
    // down to y 72 while the palm starts at 52, and that overlap makes it look joined to the hand.
    pic.outlined(roundRect(38, 6, 20, 66, 10), skin, s);
    pic.outlined("M36 70Q22 64 20 76Q19 86 34 92Q44 94 46 86Q46 76 36 70Z", skin, s);
    pic.fill(roundRect(42, 10, 12, 12, 5), "#ffe4ea");
    pic.fill(ellipse(44, 30, 3, 9), "#ffffff", 0.6);
    pic.fill(ellipse(62, 86, 6, 3.5), "#ffb3c4", 0.6);
    pic.end();
    c.save(pic, "ui/tutorial/finger",
           "tutorial: the pointing finger (`fingerLearn1`, `fingerLearn2`; Rings' `finger`); its fingertip is at "
           "(78, 14), so place the picture with that point on the target");
}

// The bow is laid out as offsets from (cx, cy) and enlarged by k, while the outline stays 4 wide
// at any size. The tails go first, then the loops, and the knot last to cover the point where they
// all meet.
void bow(Pic& pic, double cx, double cy, double k, const Tone& t) {
    const double s = 4;
    // Turns an offset into an "x y" pair for a path. With the box's centre (140, 94) and k 1.05,
    // P(-30, 52) gives 108.5 148.6. The left and right halves of the bow use the same offsets with
    // u negated.
    auto P = [&](double u, double v) { return fmt(cx + u * k) + " " + fmt(cy + v * k); };
    const std::string paint = pic.vertical(cy - 50 * k, cy + 50 * k, t.light, t.mid);
    pic.outlined("M" + P(-8, 6) + "L" + P(-30, 52) + "L" + P(-14, 46) + "L" + P(-6, 60) + "L" + P(4, 8) + "Z",
                 pic.vertical(cy, cy + 60 * k, t.mid, t.dark), s);
    pic.outlined("M" + P(8, 6) + "L" + P(30, 52) + "L" + P(14, 46) + "L" + P(6, 60) + "L" + P(-4, 8) + "Z",
                 pic.vertical(cy, cy + 60 * k, t.mid, t.dark), s);
    pic.outlined("M" + P(0, 0) + "Q" + P(-40, -44) + " " + P(-62, -18) + "Q" + P(-70, 10) + " " + P(0, 0) + "Z",
                 paint, s);
    pic.outlined("M" + P(0, 0) + "Q" + P(40, -44) + " " + P(62, -18) + "Q" + P(70, 10) + " " + P(0, 0) + "Z",
                 paint, s);
    pic.line("M" + P(-14, -6) + "Q" + P(-34, -24) + " " + P(-48, -14), "#ffffff", 5 * k, 0.6);
    pic.line("M" + P(14, -6) + "Q" + P(34, -24) + " " + P(48, -14), "#ffffff", 5 * k, 0.6);
    pic.outlined(roundRect(cx - 14 * k, cy - 14 * k, 28 * k, 26 * k, 10 * k), t.mid, s);
}

// Built up from the ground: shadow, body, lid and then bow. The body's ribbon has to come before
// the lid, which covers its upper end, and a second piece of ribbon then carries it on over the
// lid.
void presentBox(Catalogue& c) {
    Pic pic(280, 290);
    const double s = 5;
    pic.fill(ellipse(140, 270, 110, 16), kOutline, 0.2);
    pic.outlined(roundRect(42, 128, 196, 136, 16), pic.vertical(128, 264, tone::pink.mid, tone::pink.dark), s);
    for (double x : {72.0, 208.0})
        for (double y : {170.0, 230.0}) pic.fill(circle(x, y, 10), "#ffffff", 0.45);
    pic.fill(circle(92, 202, 7), "#ffffff", 0.4);
    pic.fill(circle(190, 200, 7), "#ffffff", 0.4);
    pic.outlined(roundRect(122, 128, 36, 136, 4), pic.vertical(128, 264, tone::mint.light, tone::mint.mid), s);
    // The lid is 228 wide over a body of 196 and so juts out 16 on each side. It starts at y 96
    // and hides the body's top edge at 128.
    candy(pic, roundRectShape(26, 96, 228, 48, 14), tone::pink, 6, s, false);
    pic.outlined(roundRect(120, 96, 40, 54, 4), pic.vertical(96, 150, tone::mint.light, tone::mint.mid), s);
    bow(pic, 140, 94, 1.05, tone::mint);
    drawSparkle(pic, 236, 56, 18);
    drawSparkle(pic, 40, 74, 12, 0.9);
    c.save(pic, "ui/present/box", "hub: the daily present box (`present`), touched to open the present panel");
}

void cards(Catalogue& c) {
    {
        Pic pic(260, 340);
        candy(pic, roundRectShape(6, 6, 248, 316, 30), tone::lilac, 8, 5);
        // The stitched line keeps 16 units from the card's edge on all four sides: 22 - 6 at the
        // left and top, 254 - 238 at the right and 322 - 306 at the bottom.
        pic.svg().add("<path d='" + roundRect(22, 22, 216, 284, 20) +
                      "' fill='none' stroke='#ffffff' stroke-width='4' stroke-dasharray='12 10' opacity='0.85'/>");
        for (double x : {56.0, 204.0})
            for (double y : {60.0, 270.0}) pic.fill(heart(x, y, 30, 26), "#ffffff", 0.55);
        drawGlyph(pic, glyph("question"), 70, 90, 120, {"#ffffff", "#f2e9ff", kOutline, 7});
        c.save(pic, "ui/present/card_back", "present: a card face down (`picBackPresentCard`)");
    }
    {
        Pic pic(260, 340);
        // Canvas, shape and lip match the back exactly, so the card's outline does not jump when
        // one picture replaces the other.
        candy(pic, roundRectShape(6, 6, 248, 316, 30), tone::yellow, 8, 5);
        // The glow is centred at (130, 140), the middle of the 140 x 140 reward picture placed at
        // (60, 70). Moving the reward means moving this centre too.
        pic.outlined(roundRect(20, 20, 220, 280, 20), pic.radial(130, 140, 200, "#ffffff", "#fff1c8"), 3,
                     "#f2a52c");
        c.save(pic, "ui/present/card_face",
               "present: a card turned over (`picFacePresentCard`); rays, reward picture (140 x 140 at (60, 70)) "
               "and the amount text (centred on y 250) go on it");
    }
    {
        Pic pic(160, 120);
        bow(pic, 80, 52, 1.0, tone::pink);
        c.save(pic, "ui/present/bow", "present: the bow on a turned card (`bant`), at its top edge");
    }
}

void bigStar(Catalogue& c) {
    Pic pic(520, 500);
    candy(pic, starShape(260, 262, 236, 124, 0.9), tone::yellow, 16, 7);
    // The pale inner star shares the centre (260, 262) with the big one. The level badge is placed
    // on that point as well, so a change here has to reach the text below.
    pic.fill(star(260, 262, 150, 80, 5, 0.9), "#ffffff", 0.25);
    drawSparkle(pic, 430, 70, 34);
    drawSparkle(pic, 84, 120, 22);
    drawSparkle(pic, 450, 400, 18);
    c.save(pic, "ui/fx/big_star",
           "level up: the big star (`starMain`); the new level badge (`numberStar`, 220 x 220) is centred at "
           "(260, 262) on it");
}

void thoughtCloud(Catalogue& c) {
    Pic pic(380, 320);
    const std::string cloud = "M86 226Q30 226 32 180Q34 140 78 138Q78 84 132 78Q160 36 210 52Q254 34 286 78"
                              "Q346 84 346 140Q368 176 334 206Q318 232 276 226Z";
    pic.begin("translate(0 8)");
    pic.fill(cloud, kOutline, 0.18);
    pic.end();
    pic.outlined(cloud, pic.vertical(40, 230, "#ffffff", "#eef3ff"), 5);
    // The two bubbles shrink from radius 20 to 12 towards the lower left, so the trail leads away
    // from the cloud on that side.
    pic.outlined(circle(70, 262, 20), "#ffffff", 4);
    pic.outlined(circle(36, 298, 12), "#ffffff", 4);
    drawGlyph(pic, glyph("shower"), 140, 88, 118, {"#ffffff", "#e0f4ff", kOutline, 6});
    c.save(pic, "ui/hub/thought_cloud",
           "hub: the thought cloud asking for a shower (`cloudPrefer`), beside the girl's head; the drops "
           "(`kapelki`) go at (150, 190)");
    Pic drops(140, 80);
    for (double x : {30.0, 70.0, 110.0}) {
        // The middle drop hangs 12 lower than its neighbours. Comparing doubles for equality is
        // sound here because x is taken unchanged from the same literal in the list.
        const double y = (x == 70.0) ? 46 : 34;
        // Each drop runs from a point 24 above y to one 18 below it. The control points lie 18 to
        // either side, but a quadratic curve goes only half that way, so a drop is 18 wide before
        // its outline.
        drops.outlined("M" + fmt(x) + " " + fmt(y - 24) + "Q" + fmt(x + 18) + " " + fmt(y + 2) + " " + fmt(x) + " " +
                           fmt(y + 18) + "Q" + fmt(x - 18) + " " + fmt(y + 2) + " " + fmt(x) + " " + fmt(y - 24) +
                           "Z",
                       drops.vertical(y - 24, y + 18, "#e8f7ff", "#7fc8ff"), 4);
    }
    c.save(drops, "ui/hub/cloud_drops", "hub: the drops in the thought cloud (`kapelki`)");
}

}  // namespace

void makeExtras(Catalogue& c) {
    c.section("Present, tutorial, level up, hub extras");
    presentBox(c);
    cards(c);
    finger(c);
    bigStar(c);
    thoughtCloud(c);
}

}  // namespace uikit

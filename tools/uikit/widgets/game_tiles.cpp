// The game menu's six game buttons, each with a small picture of its game, and the resting cover.
#include <cmath>
#include <functional>

#include "tools/uikit/kit/glyphs.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

namespace {

// Draws the game menu's buttons on one card size that the cover shares as well. For each row of a
// table a fresh canvas gets the card in that game's tone, then the game's own little picture on
// top, and is saved under the game's name. The pictures keep to the area above y 220, where the
// white name pill begins. The cover is a separate picture laid over any of the cards.
constexpr double kW = 440, kH = 300;

// Has to run before the game's picture, which it would otherwise paint over. The pill spans 40 to
// 400 across and 220 to 266 down, so its centre is (220, 243), the point given for the name in the
// catalogue text.
void card(Pic& pic, const Tone& t) {
    candy(pic, roundRectShape(5, 5, kW - 10, kH - 26, 40), t, 10, 5);
    pic.outlined(pill(40, 220, kW - 80, 46), "#ffffff", 4, t.dark);
}

void camera(Pic& pic) {
    pic.outlined(roundRect(150, 64, 140, 100, 22), pic.vertical(64, 164, "#ffffff", "#e9eef8"), 5);
    pic.outlined(roundRect(180, 46, 56, 26, 8), "#ffffff", 5);
    // The lens circles share the centre (220, 116) and go from large to small, since each one
    // covers the middle of the one before.
    pic.outlined(circle(220, 116, 36), "#5a3a4a", 5);
    pic.fill(circle(220, 116, 24), pic.radial(212, 108, 30, "#d8f0ff", "#6aa8f2"));
    pic.fill(circle(211, 107, 7), "#ffffff", 0.9);
    pic.outlined(circle(268, 84, 8), "#ffd451", 3);
    drawSparkle(pic, 112, 70, 22);
    drawSparkle(pic, 332, 150, 18);
    drawSparkle(pic, 326, 60, 12);
}

void perfume(Pic& pic) {
    pic.outlined(roundRect(204, 40, 32, 28, 6), pic.vertical(40, 68, tone::yellow.light, tone::yellow.dark), 4);
    pic.outlined(roundRect(196, 62, 48, 16, 5), pic.vertical(62, 78, tone::yellow.mid, tone::yellow.dark), 4);
    // The bottle starts at y 76, just above the collar's lower edge at 78, as the collar at 62
    // overlaps the cap ending at 68. Drawing from the top down hides each joint under the next
    // part.
    pic.outlined("M176 92Q176 76 196 76L244 76Q264 76 264 92L272 176Q272 198 250 198L190 198Q168 198 168 176Z",
                 pic.vertical(76, 198, "#ffd6f0", "#c994f0"), 5);
    pic.fill("M184 100Q186 88 198 88L206 88L198 184Q186 184 184 172Z", "#ffffff", 0.55);
    pic.fill(heart(220, 142, 40, 36), "#ffffff", 0.75);
    pic.outlined(circle(128, 100, 22), pic.vertical(78, 122, tone::pink.light, tone::pink.mid), 4);
    pic.outlined(circle(310, 130, 16), pic.vertical(114, 146, tone::mint.light, tone::mint.mid), 4);
    drawSparkle(pic, 300, 64, 16);
}

void pairs(Pic& pic) {
    for (int i = 0; i < 2; ++i) {
        // The cards start at x 132 and 228. Each is turned by 10 degrees about a point near its
        // own middle, (176, 120) and (272, 120), so they lean apart without drifting from their
        // places.
        const double x = 132 + i * 96, rot = i == 0 ? -10 : 10;
        pic.begin("rotate(" + fmt(rot) + " " + fmt(x + 44) + " 120)");
        pic.outlined(roundRect(x, 56, 88, 124, 16), pic.vertical(56, 180, "#ffffff", "#fff0f7"), 5);
        pic.fill(heart(x + 44, 118, 50, 44), pic.vertical(96, 140, tone::red.light, tone::red.mid));
        pic.end();
    }
    drawSparkle(pic, 338, 70, 18);
    drawSparkle(pic, 104, 166, 14);
}

void lift(Pic& pic) {
    pic.outlined(roundRect(160, 40, 120, 160, 14), pic.vertical(40, 200, "#fff4d0", "#f2c98a"), 5);
    pic.outlined(roundRect(174, 66, 44, 124, 4), pic.vertical(66, 190, "#e2f1ff", "#9fc9f0"), 4);
    // The doors end at 218 and start again at 222, leaving a slit of 4 centred on x 220, the
    // middle of the cabin.
    pic.outlined(roundRect(222, 66, 44, 124, 4), pic.vertical(66, 190, "#e2f1ff", "#9fc9f0"), 4);
    pic.outlined(pill(196, 46, 48, 16), "#ffffff", 3);
    // The arrow is a glyph with a single part made on the spot, so it goes through the same
    // drawing routine as the named glyphs without being added to their list.
    drawGlyph(pic, {{GlyphPart::Fill, "M50 14L84 56L62 56L62 86L38 86L38 56L16 56Z"}}, 300, 70, 70,
              {"#c4f7c9", "#3fb267", kOutline, 6});
    drawSparkle(pic, 120, 76, 16);
}

void parachute(Pic& pic) {
    const std::string canopy = "M120 120Q120 40 220 40Q320 40 320 120Q303 108 287 120Q270 108 254 120Q237 108 220 "
                               "120Q203 108 186 120Q170 108 153 120Q137 108 120 120Z";
    pic.outlined(canopy, pic.vertical(40, 120, "#ffc6df", "#ff8cc0"), 5);
    pic.fill("M186 120Q190 60 220 40Q206 70 206 118Z", "#ffffff", 0.55);
    pic.fill("M254 120Q250 60 220 40Q234 70 234 118Z", "#fff4a8", 0.8);
    // The cords run from the canopy's hem to one point at (220, 184). They are drawn before the
    // box, which spans y 176 to 206 and hides the place where they meet.
    for (double x : {124.0, 186.0, 254.0, 316.0}) pic.line("M" + fmt(x) + " 120L220 184", kOutline, 3);
    pic.outlined(roundRect(200, 176, 40, 30, 8), pic.vertical(176, 206, tone::lilac.light, tone::lilac.mid), 4);
    pic.outlined("M76 92Q76 78 92 78Q98 66 112 72Q124 72 124 86Q132 94 122 100L80 100Q70 100 76 92Z", "#ffffff", 3);
    pic.outlined("M330 172Q330 160 344 160Q350 150 362 156Q374 156 372 168Q380 176 370 180L334 180Q324 180 330 "
                 "172Z",
                 "#ffffff", 3);
}

void rings(Pic& pic) {
    static const char* colours[6] = {"#ff6f8f", "#ffb13b", "#fff25a", "#5fd36a", "#5fb8ff", "#c47ee8"};
    for (int i = 0; i < 6; ++i) {
        // Each segment has 60 degrees and gives up 4 at either end, so the first runs from 4 to 56
        // and the gaps between neighbours are 8 wide.
        const double a0 = (i * 60 + 4) * M_PI / 180, a1 = (i * 60 + 56) * M_PI / 180;
        auto P = [&](double r, double a) { return fmt(220 + r * std::cos(a)) + " " + fmt(110 + r * std::sin(a)); };
        // The outer arc is drawn forwards and the inner one backwards, hence the opposite sweep
        // flags, so the path closes into a band from radius 52 to 80. The large-arc flag stays 0
        // because 52 degrees is less than half a turn.
        const std::string d = "M" + P(80, a0) + "A80 80 0 0 1 " + P(80, a1) + "L" + P(52, a1) + "A52 52 0 0 0 " +
                              P(52, a0) + "Z";
        pic.outlined(d, colours[i], 4);
    }
    pic.outlined(circle(220, 110, 22), pic.radial(214, 102, 26, "#ffffff", "#ff8cc0"), 4);
    pic.fill(circle(213, 103, 6), "#ffffff", 0.9);
    drawSparkle(pic, 330, 60, 16);
    drawSparkle(pic, 110, 170, 14);
}

// One row of the menu. The name becomes part of the saved path, while the scene appears only in
// the description. The tone is a borrowed pointer to a shared constant, so the row does not own
// it.
struct Game {
    const char* name;
    const char* scene;
    const Tone* tone;
    std::function<void(Pic&)> draw;
};

}  // namespace

void makeGameTiles(Catalogue& c) {
    c.section("Game menu",
              "Game buttons 440 x 300: the game's name (`openTxt` or the game's title) goes on the white pill, "
              "area 340 x 40 centred at (220, 243). A resting game shows `ui/game/cover` over its button with the "
              "energy bar (`ui/bar/energy_frame`, 320 x 48) at (60, 150), the closed word (`closedTxt`) on the pill "
              "and its advert button (`ui/button/icon/video`, 110 x 110) at (316, 24).");
    const Game games[] = {
        {"fotoset", "Fotoset", &tone::pink, camera},  {"duhi", "Duhi", &tone::lilac, perfume},
        {"para", "Para", &tone::mint, pairs},         {"lift", "Lift", &tone::yellow, lift},
        {"parashut", "Parashut", &tone::blue, parachute}, {"rings", "Rings", &tone::peach, rings},
    };
    for (const auto& g : games) {
        Pic pic(kW, kH);
        card(pic, *g.tone);
        g.draw(pic);
        c.save(pic, std::string("ui/game/") + g.name,
               std::string("game menu: the button that loads \"") + g.scene + "\"");
    }
    Pic cover(kW, kH);
    // The cover is 284 high where the card's face is 274, because it also has to darken the lip of
    // 10 below the face. Both end at y 289.
    cover.fill(roundRect(5, 5, kW - 10, kH - 16, 40), kOutline, 0.74);
    // The clock ends at y 120 and x 260, clear of the energy bar that starts at y 150 and the
    // advert button that starts at x 316.
    drawGlyph(cover, glyph("clock"), 180, 40, 80, {"#ffffff", "#e8dcff", kOutline, 6});
    c.save(cover, "ui/game/cover", "game menu: the dark cover of a resting game (`FotoBlack` ... `RingsBlack`)");
}

}  // namespace uikit

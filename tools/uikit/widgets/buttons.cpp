// Wide and round candy buttons, icon buttons, the glyphs alone and the cross over a switched-off button.
#include <utility>

#include "tools/uikit/kit/glyphs.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

namespace {

// Builds the button pictures from one recipe: a glossy candy face with a lip and room for a
// shadow, sized from the height of the picture. This table drives the wide, small and round sets,
// so a new row adds a button to each of them, and its name becomes part of the saved path. Round
// buttons share a base painter that returns the height of the face's centre, which callers use to
// centre a glyph. The icon set instead follows the kit's list of glyph names and looks up a tone
// for each one.
const std::pair<const char*, Tone> kColours[] = {
    {"pink", tone::pink}, {"green", tone::green}, {"blue", tone::blue},   {"yellow", tone::yellow},
    {"grey", tone::grey}, {"lilac", tone::lilac}, {"red", tone::red},
};

void wide(Catalogue& c, const std::string& path, double w, double h, const Tone& t, const std::string& use) {
    Pic pic(w, h);
    const double s = strokeFor(h), depth = h * 0.08, shadow = h * 0.06;
    // What is left for the face after the outline at top and bottom, the lip and the shadow. At a
    // height of 150 the lip takes 12 and the shadow 9, so the face is 129 less two outline widths.
    const double faceH = h - 2 * s - depth - shadow;
    candy(pic, roundRectShape(s, s, w - 2 * s, faceH, faceH * 0.42), t, depth, s);
    // Two small twinkles in the top-left gloss give the candy shine.
    pic.fill(circle(s + faceH * 0.42, s + faceH * 0.3, faceH * 0.055), "#ffffff", 0.9);
    // Position and radius are fractions of the face height, so the twinkles keep their place on
    // both the 150 and the 110 high buttons.
    pic.fill(circle(s + faceH * 0.62, s + faceH * 0.24, faceH * 0.03), "#ffffff", 0.8);
    c.save(pic, path, use);
}

// The tone each icon button is drawn in.
const Tone& iconTone(const std::string& name) {
    // The table holds pointers to the shared tones, and the function returns a reference to one of
    // them, so no tone is copied. Names are compared by their text and the first match wins.
    static const std::pair<const char*, const Tone*> map[] = {
        {"play", &tone::green},    {"pause", &tone::yellow},  {"music", &tone::lilac},   {"sound", &tone::lilac},
        {"symbols", &tone::lilac},
        {"settings", &tone::blue}, {"close", &tone::red},     {"back", &tone::blue},    {"home", &tone::pink},
        {"shop", &tone::pink},     {"game", &tone::green},    {"gift", &tone::yellow},  {"camera", &tone::blue},
        {"shower", &tone::mint},   {"plus", &tone::green},    {"minus", &tone::pink},   {"exchange", &tone::yellow},
        {"star", &tone::yellow},   {"info", &tone::blue},     {"tick", &tone::green},   {"lock", &tone::grey},
        {"video", &tone::green},   {"heart", &tone::pink},    {"restart", &tone::green}, {"exit", &tone::pink},
        {"hanger", &tone::pink},   {"shield", &tone::mint},   {"clock", &tone::lilac},  {"question", &tone::lilac},
        {"album", &tone::yellow},  {"trash", &tone::red},
    };
    for (const auto& [n, t] : map)
        if (name == n) return *t;
    // A glyph without a row above still gets a button, in pink, so adding a glyph to the kit does
    // not break the icon set.
    return tone::pink;
}

}  // namespace

// Returns the y of the face's centre, which lies above the middle of the picture because the lip
// and shadow take room below. The outline width cancels out: for size 160, lip 10.4 and shadow 8
// leave (160 - 18.4) / 2 = 70.8. Callers should centre on this value and not on size / 2.
double drawRoundBase(Pic& pic, double size, const Tone& t) {
    const double s = strokeFor(size), depth = size * 0.065, shadow = size * 0.05;
    const double r = (size - 2 * s - depth - shadow) / 2;
    candy(pic, circleShape(size / 2, s + r, r), t, depth, s);
    pic.fill(circle(size / 2 - r * 0.5, s + r * 0.5, r * 0.08), "#ffffff", 0.9);
    return s + r;
}

void makeButtons(Catalogue& c) {
    c.section("Buttons",
              "Wide buttons carry their label as game text (bold font, white with a plum outline or plum), centred "
              "on the face: the face is the upper 84 % of the picture (the rest is the lip and the shadow), so "
              "centre the label at 43 % of the height. Round buttons: the face circle is centred at 44 % of the "
              "height. `grey` is the disabled look.");
    for (const auto& [name, t] : kColours) {
        wide(c, std::string("ui/button/wide_") + name, 420, 150, t,
             std::string("wide ") + name + " button (Play, Buy, Take, Exchange, Yes/No...); label area 360 x 90");
    }
    for (const auto& [name, t] : kColours) {
        wide(c, std::string("ui/button/small_") + name, 280, 110, t,
             std::string("small ") + name + " button (Yes, No, Get, Rate); label area 230 x 64");
    }
    for (const auto& [name, t] : kColours) {
        Pic pic(160, 160);
        // The returned centre is not needed here because the base is saved empty. The (80, 71) in
        // the text below is that centre rounded, so it has to be updated if the proportions of the
        // base change.
        drawRoundBase(pic, 160, t);
        c.save(pic, std::string("ui/button/round_") + name, std::string("round ") + name +
                                                                " button base, put a `ui/icon/*` glyph (88 x 88, "
                                                                "centred at (80, 71)) or a number on it");
    }
    {
        Pic pic(360, 360);
        const double cy = drawRoundBase(pic, 360, tone::green);
        // drawGlyph is given a left and top corner and a size, so half of 168 is taken off the
        // centre. With the centre at 159.3, the glyph starts at (96, 75.3).
        drawGlyph(pic, glyph("play"), 180 - 84, cy - 84, 168);
        c.save(pic, "ui/button/play_big", "start page: the big Play button (`loadGame`)");
    }
}

void makeIcons(Catalogue& c) {
    c.section("Icon buttons and glyphs",
              "`ui/button/icon/NAME` is a ready round button (its colour chosen per icon); `ui/icon/NAME` is the white "
              "glyph alone on a transparent 100 x 100 box, to draw over any `ui/button/round_*` base or plate at "
              "any size.");
    for (const auto& name : glyphNames()) {
        Pic pic(160, 160);
        const double cy = drawRoundBase(pic, 160, iconTone(name));
        drawGlyph(pic, glyph(name), 80 - 45, cy - 45, 90);
        c.save(pic, "ui/button/icon/" + name, "round button with the " + name + " icon");
    }
    for (const auto& name : glyphNames()) {
        Pic pic(100, 100);
        // A box of 88 with 6 to spare on each side fills the 100 x 100 canvas evenly, leaving room
        // for the glyph's outline.
        drawGlyph(pic, glyph(name), 6, 6, 88);
        c.save(pic, "ui/icon/" + name, name + " glyph alone (white, plum outline); drawn 60..100");
    }
    {
        // Drawn over a settings switch (music, sound, shapes; same 160 x 160 box) while it is off.
        Pic pic(160, 160);
        // The same line is drawn twice, 34 wide in the outline colour and then 20 wide in pink,
        // which leaves a rim of 7 on each side. Swapping the two would hide the pink.
        pic.line("M38 34L122 114", kOutline, 34);
        pic.line("M38 34L122 114", "#ff4f7e", 20);
        pic.line("M44 38L86 78", "#ffffff", 5, 0.6);
        c.save(pic, "ui/icon/cross_off",
               "the cross (`krestik`, `krestikMusic`, `krestikSound`, `krestikSymbols`) laid exactly over a 160 x "
               "160 settings switch button; shown while it is off");
    }
}

}  // namespace uikit

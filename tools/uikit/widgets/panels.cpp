// Windows, dialogs, the ribbon title plate, list backdrops and the language dropdown.
#include "tools/uikit/kit/glyphs.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

namespace {

// Dash and gap grow with the width: width 4 gives 14 and 12. The round caps add half the width at
// each end, so such a dash looks 18 long with gaps of 8. The path text goes between single quotes
// and so must not contain one.
void dashed(Pic& pic, const std::string& d, const char* colour, double width, double opacity) {
    pic.svg().add("<path d='" + d + "' fill='none' stroke='" + colour + "' stroke-width='" + fmt(width) +
                  "' stroke-dasharray='" + fmt(width * 3.5) + " " + fmt(width * 3) +
                  "' stroke-linecap='round' opacity='" + fmt(opacity) + "'/>");
}

// A framed window: a candy border with stitching around a cream sheet.
void windowFrame(Pic& pic, const Tone& t, double border) {
    const double w = pic.width(), h = pic.height();
    // The height loses the depth sh and the 6 px margins before anything else is placed; a window
    // 1280 high has a frame of 1260.
    const double sh = 14, outerH = h - sh - 6;
    // The corner radius follows the width up to a cap: 800 wide gives 64, while 960 would give
    // 76.8 and is held at 70.
    const double r = std::min(70.0, w * 0.08);
    plate(pic, roundRectShape(6, 6, w - 12, outerH, r), t.light, t.mid, 6, false, sh);
    // The gloss starts and ends one corner radius in from the sides, so it stays on the straight
    // part of the top edge.
    pic.fill(pill(r, 14, w - 2 * r, border * 0.45), "#ffffff", 0.45);
    // The stitching is inset by 0.45 of the border on all sides, 15.3 px for a border of 34. Its
    // radius shrinks as well, so it runs roughly parallel to the frame's corner.
    dashed(pic, roundRect(6 + border * 0.45, 6 + border * 0.45, w - 12 - border * 0.9, outerH - border * 0.9,
                          r - border * 0.4),
           "#ffffff", 4, 0.85);
    // ix serves as both x and y, since the frame has the same margin left and top. For 960 x 1280
    // with border 34 the sheet spans x 40..920 and y 40..1232; the y range in the catalogue texts
    // ends 12 px earlier.
    const double ix = 6 + border, iw = w - 12 - 2 * border, ih = outerH - 2 * border;
    pic.outlined(roundRect(ix, ix, iw, ih, r * 0.6), pic.vertical(ix, ix + ih, "#fffbfd", "#ffeef6"), 4, t.dark);
    // A soft shade under the top edge makes the sheet sit inside the frame.
    pic.fill(roundRect(ix + 2, ix + 2, iw - 4, 36, r * 0.55), pic.vertical(ix, ix + 36, kOutline, kOutline, 0.14, 0));
    // The two loops pair left and right with top and bottom, which puts a heart in the middle of
    // the border at each of the four corners. With border 34 the first is at (23, 23).
    for (double x : {6 + border * 0.5, w - 6 - border * 0.5})
        for (double y : {6 + border * 0.5, 6 + outerH - border * 0.5})
            pic.fill(heart(x, y, border * 0.62, border * 0.56), "#ffffff", 0.9);
}

// The sheet ranges in the use texts are written by hand, so a new size or border needs new numbers
// there.
void makeWindow(Catalogue& c, const std::string& path, double w, double h, const Tone& t, double border,
                const std::string& use) {
    Pic pic(w, h);
    windowFrame(pic, t, border);
    c.save(pic, path, use);
}

// The ribbon is symmetric about x 380: a point at x has its twin at 760 - x, such as 86 and 674 or
// 140 and 620. Shadows and tails come first, then the folds, and the band last so that it covers
// their inner ends.
void makeRibbon(Catalogue& c, const std::string& path, const Tone& t, const std::string& use) {
    Pic pic(760, 180);
    const double s = 5;
    pic.begin("translate(0 8)");
    // These points already lie 4 px lower than the tails, so with the translate the tails' shadow
    // falls 12 px down, while the band's falls 8.
    pic.fill(polygon({8, 62, 140, 62, 140, 152, 8, 152, 46, 107}), kOutline, 0.2);
    pic.fill(polygon({752, 62, 620, 62, 620, 152, 752, 152, 714, 107}), kOutline, 0.2);
    pic.end();
    pic.outlined(polygon({8, 58, 140, 58, 140, 148, 8, 148, 46, 103}), pic.vertical(58, 148, t.mid, t.dark), s);
    pic.outlined(polygon({752, 58, 620, 58, 620, 148, 752, 148, 714, 103}), pic.vertical(58, 148, t.mid, t.dark), s);
    // The fold starts at y 124, just above the band's lower corner at 126, so the band hides where
    // they join.
    pic.outlined(polygon({86, 124, 140, 124, 140, 148}), t.deep, s);
    pic.outlined(polygon({674, 124, 620, 124, 620, 148}), t.deep, s);
    // Upper and lower edge have the same bend, which keeps the band 96 px high along its length.
    // In the middle it rises by 12, to y 18 and 114.
    const std::string band = "M86 30Q380 6 674 30L674 126Q380 102 86 126Z";
    pic.begin("translate(0 8)");
    pic.fill(band, kOutline, 0.2);
    pic.end();
    pic.outlined(band, pic.vertical(14, 126, t.light, t.mid), s);
    pic.fill("M104 40Q380 18 656 40L656 64Q380 44 104 64Z", pic.vertical(20, 64, "#ffffff", "#ffffff", 0.7, 0.1));
    dashed(pic, "M100 44Q380 21 660 44", "#ffffff", 3.5, 0.9);
    dashed(pic, "M100 112Q380 89 660 112", "#ffffff", 3.5, 0.9);
    c.save(pic, path, use);
}

void makeBackdrop(Catalogue& c, const std::string& path, double w, double h, double r, const std::string& use) {
    Pic pic(w, h);
    pic.outlined(roundRect(3, 3, w - 6, h - 6, r), pic.vertical(0, h, "#fbe3ef", "#f8ecf6"), 4, "#e4b0c9");
    // The shade fades out over 34 px below the top edge, which makes the backdrop look sunk into
    // the window.
    pic.fill(roundRect(5, 5, w - 10, 34, r * 0.8), pic.vertical(5, 39, kOutline, kOutline, 0.16, 0));
    c.save(pic, path, use);
}

}  // namespace

void makePanels(Catalogue& c) {
    c.section("Panels and windows",
              "Each window's usable sheet is the cream inner area given here; a ribbon title plate "
              "(`ui/panel/ribbon_*`) sits centred on the window's top edge (its centre about 30 px below the "
              "top). Titles are game text on the ribbon's band: area 520 x 80, centred at (380, 76) of the ribbon.");
    makeWindow(c, "ui/panel/window", 960, 1280, tone::pink, 34,
               "big window frame (shop, game menu, present, settings, product window, winner); sheet x 40..920, "
               "y 40..1220");
    makeWindow(c, "ui/panel/window_lilac", 960, 1280, tone::lilac, 34,
               "the same big window in lilac (settings, tutorial)");
    makeWindow(c, "ui/panel/window_medium", 960, 960, tone::pink, 34,
               "medium window (present cards, product window, winner panel); sheet x 40..920, y 40..900");
    makeWindow(c, "ui/panel/window_medium_lilac", 960, 960, tone::lilac, 34,
               "the same medium window in lilac (settings, level up)");
    makeWindow(c, "ui/panel/dialog", 800, 560, tone::lilac, 28,
               "small dialog (reset question, outfit checklist, reward window, rate panel, final panel); sheet "
               "x 34..766, y 34..506");
    makeWindow(c, "ui/panel/dialog_pink", 800, 560, tone::pink, 28, "the same small dialog in pink");
    makeRibbon(c, "ui/panel/ribbon_pink", tone::pink, "ribbon title plate over a window (shop, present, winner)");
    makeRibbon(c, "ui/panel/ribbon_lilac", tone::lilac, "ribbon title plate, lilac (settings, game menu, tutorial)");
    makeRibbon(c, "ui/panel/ribbon_blue", tone::blue, "ribbon title plate, blue (level up, lose panel)");
    // A width of 880 fills a big window's sheet from x 40 to 920, and a row of 860 leaves 10 px on
    // each side inside the list.
    makeBackdrop(c, "ui/panel/list", 880, 700, 40, "list backdrop inside a window (game list, hair styles, shop rows)");
    makeBackdrop(c, "ui/panel/row", 860, 200, 36, "one row backdrop inside a list (exchange row, timed reward row)");
    {
        Pic pic(1080, 420);
        // Both shapes are higher than the picture, so their rounded lower corners fall outside and
        // the strip meets the screen's bottom edge squarely. The outlined one also starts at x -4
        // and is 1088 wide, which pushes its side strokes out of view.
        pic.fill(roundRect(0, 16, 1080, 460, 56), kOutline, 0.15);
        pic.outlined(roundRect(-4, 4, 1088, 460, 56), pic.vertical(0, 420, "#fff8fb", "#fde6f1"), 6, "#e2619d");
        dashed(pic, "M60 22H1020", "#ff9cc8", 4, 0.9);
        c.save(pic, "ui/panel/scroll_strip",
               "hub: backdrop of the wardrobe at the bottom of the screen (type buttons and the scrolling garment "
               "list), anchored to the bottom edge");
    }
    {
        Pic pic(1080, 1920);
        pic.svg().rect(0, 0, 1080, 1920, 0, kOutline, "none", 0, 0.55);
        c.save(pic, "ui/panel/overlay", "full-screen dimmer behind an open panel");
    }
    {
        Pic pic(420, 520);
        plate(pic, roundRectShape(5, 5, 410, 500, 42), "#ffffff", "#fff0f7", 5, true, 10);
        pic.outlined(roundRect(22, 22, 376, 466, 30), "none", 3, "#f5c6db");
        c.save(pic, "ui/panel/card", "a card inside a window: shop timed reward, exchange box");
    }
    {
        Pic pic(420, 520);
        // The rectangle repeats the card's position, size and radius, so the cover fits when both
        // pictures share an origin; change them together.
        pic.fill(roundRect(5, 5, 410, 500, 42), kOutline, 0.72);
        // The clock is centred at x 210 and ends at y 230, clear of the countdown text.
        drawGlyph(pic, glyph("clock"), 150, 110, 120, {"#ffffff", "#e8dcff", kOutline, 6});
        c.save(pic, "ui/panel/card_cover",
               "dark cover over a `ui/panel/card` while a timed reward waits (`shadowBuy1`, `shadowBuy2`); the "
               "countdown text goes at y 300..360");
    }
    {
        Pic pic(560, 560);
        pic.fill(circle(280, 292, 262), kOutline, 0.18);
        pic.outlined(circle(280, 280, 262), pic.vertical(18, 542, tone::yellow.light, tone::yellow.dark), 6);
        // The gradient's centre is 30 px above the circle's, so the light seems to come from
        // above.
        pic.outlined(circle(280, 280, 228), pic.radial(280, 250, 240, "#ffffff", "#ffe0ee"), 5, "#f2a52c");
        // Radius 245 is the middle of the gold ring between 228 and 262.
        dashed(pic, circle(280, 280, 245), "#ffffff", 4, 0.9);
        c.save(pic, "ui/panel/product_frame",
               "product window: round frame behind the large garment picture (picture 400 x 400 centred)");
    }
    c.section("Dropdown");
    {
        Pic pic(560, 110);
        plate(pic, roundRectShape(4, 4, 552, 96, 34), "#ffffff", "#ffe9f3", 5, true, 6);
        pic.outlined(circle(502, 52, 34), pic.vertical(18, 86, tone::pink.light, tone::pink.mid), 4);
        // The dark, wider stroke has to come first; the white one on the same path then leaves an
        // edge of 3.5 px around the arrow.
        pic.line("M488 45L502 60L516 45", kOutline, 14);
        pic.line("M488 45L502 60L516 45", "#ffffff", 7);
        c.save(pic, "ui/dropdown/field",
               "language dropdown field (`drop`); the label (`labelDrop`) goes at x 30..450, centred on y 52");
    }
    {
        Pic pic(560, 640);
        // Seven entries of 84 from y 20 end at 608, 20 px above the plate's bottom at 628. More
        // entries need a higher picture.
        plate(pic, roundRectShape(4, 4, 552, 624, 34), "#fffdfe", "#fff1f7", 5, false, 8);
        c.save(pic, "ui/dropdown/list", "dropdown's open list backdrop: 7 entries of 84 px from y 20");
    }
    {
        Pic pic(520, 84);
        // The highlight fills 76 of an entry's 84 px, leaving 4 px free above and below.
        pic.fill(roundRect(2, 4, 516, 76, 30), pic.vertical(4, 80, tone::pink.light, "#ffb3d4"));
        c.save(pic, "ui/dropdown/item_selected", "highlight behind the current entry of the open dropdown list");
    }
}

}  // namespace uikit

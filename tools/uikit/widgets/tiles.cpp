// The wardrobe's type buttons and garment tiles.
#include "tools/uikit/kit/glyphs.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

namespace {

// The normal and the selected button differ in tone alone, so switching between them moves
// nothing. The white field is centred at (85, 77).
void typeFrame(Catalogue& c, const std::string& path, const Tone& t, const std::string& use) {
    Pic pic(170, 170);
    candy(pic, roundRectShape(5, 5, 160, 146, 40), t, 8, 5);
    pic.fill(roundRect(20, 18, 130, 118, 30), "#ffffff", 0.55);
    c.save(pic, path, use);
}

void tileFrame(Catalogue& c, const std::string& path, const Tone& t, const std::string& use) {
    Pic pic(300, 360);
    plate(pic, roundRectShape(5, 5, 290, 342, 40), t.light, t.mid, 5, false, 8);
    // The square of 264 at (18, 16) holds the 256 px garment picture at (22, 20) with 4 px to
    // spare on each side. Changing it means changing the positions in the section text as well.
    pic.outlined(roundRect(18, 16, 264, 264, 30), pic.radial(150, 130, 190, "#ffffff", "#fdeaf3"), 3, t.dark);
    // The gloss comes after the picture field because it lies on top of it.
    pic.fill(pill(30, 24, 240, 30), "#ffffff", 0.5);
    pic.outlined(pill(26, 292, 248, 46), "#ffffff", 3, t.dark);
    c.save(pic, path, use);
}

}  // namespace

void makeTiles(Catalogue& c) {
    c.section("Wardrobe",
              "Type buttons: the type's picture (120 x 120) sits centred at (85, 80) of the frame; the new mark "
              "(`ui/mark/new`, 64 x 64) at (112, -6). Garment tile 300 x 360: the garment picture (`PICTURE/...`, "
              "256 x 256) at (22, 20); the price line on the white pill at y 292..338 (currency icon 52 x 52 at "
              "(34, 289), price or available text from x 92, centred on y 315); tick `ui/mark/tick_on` 72 x 72 at "
              "(214, 12); new mark at (226, 6); advert mark `ui/mark/video` 64 x 64 at (24, 210). A locked garment "
              "has `ui/tile/lock` over the whole tile and the level plate at (40, 196) with the level text.");
    typeFrame(c, "ui/type/frame", tone::cream, "clothing-type button (`ChooseTypeCloth:TYPE`) and hair-style button");
    typeFrame(c, "ui/type/frame_selected", tone::yellow, "the type button of the list shown");
    tileFrame(c, "ui/tile/frame", tone::cream, "garment tile frame (`window`)");
    tileFrame(c, "ui/tile/frame_owned", tone::mint, "garment tile frame of an owned garment");
    {
        Pic pic(300, 360);
        // The shade has the same rectangle and radius as the plate in tileFrame(), so it covers
        // the tile exactly when both are placed at one origin.
        pic.fill(roundRect(5, 5, 290, 342, 40), kOutline, 0.45);
        // The lock is 110 wide from x 95, which centres it at 150, the middle of the tile.
        drawGlyph(pic, glyph("lock"), 95, 70, 110, {"#fff4a8", "#f2a52c", kOutline, 6});
        c.save(pic, "ui/tile/lock", "the lock over a garment above the player's level (`closedBtn`)");
    }
    {
        Pic pic(220, 60);
        // The radius is half the height, which rounds the ends fully. Placed at x 40 of the tile,
        // the 220 px picture is centred on x 150, under the lock.
        plate(pic, roundRectShape(3, 3, 214, 50, 25), tone::lilac.light, tone::lilac.mid, 4, true, 4);
        c.save(pic, "ui/tile/level_plate", "the level text area on a locked tile (`level`: \"3 Level\")");
    }
}

}  // namespace uikit

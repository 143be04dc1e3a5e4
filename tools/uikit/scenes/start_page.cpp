// The start page: a pastel boutique behind the title, the Play button and the three small buttons.
#include "tools/uikit/scenes/room_parts.h"
#include "tools/uikit/scenes/scenes.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

namespace {

// Paints the two pictures of the start screen, the full-screen room and the plate for the name,
// and hands each to the catalogue. Each painter builds its own canvas, draws from back to front
// because later shapes cover earlier ones, and saves once it is finished. In the room the wall,
// panelling and floor come first, then the window, the furniture and the sparkles. The coordinates
// are shared by eye rather than by code, so a shelf and the things standing on it have to be moved
// together.
void background(Catalogue& c) {
    Pic pic(1080, 1920);
    room::stripedWall(pic, 0, 1400, "#ffe9f3", "#ffdcec", 54);
    room::wainscot(pic, 1210, 1400);
    room::planks(pic, 1400, 1920, "#f9dccb", "#f3c6b4");
    room::lightSpot(pic, 540, 1010, 520, 0.55);
    room::window(pic, 320, 690, 440, 600, true);
    room::curtains(pic, 320, 672, 440, 640, tone::pink, false);
    room::bunting(pic, -20, 1100, 40, 36, 13);
    room::fairyLights(pic, -20, 1100, 150, 24, 14);
    room::clothesRack(pic, 36, 1470, 270, 560, 1.0);
    room::shelf(pic, 800, 820, 260);
    // The y given here is the top of the box, so y plus height has to equal the shelf's y: 740 +
    // 80 and 756 + 64 both give 820. The bag and the hat box below take their bottom edge instead
    // and simply use 1060.
    room::shoeBox(pic, 818, 740, 104, 80, tone::lilac);
    room::shoeBox(pic, 934, 756, 96, 64, tone::mint);
    room::shelf(pic, 800, 1060, 260);
    room::handbag(pic, 860, 1060, 0.9, tone::yellow);
    room::hatBox(pic, 982, 1060, 0.9, tone::pink);
    room::plant(pic, 960, 1480, 1.0);
    room::rug(pic, 540, 1690, 470, 120, tone::lilac);
    // Only the first entry names std::tuple. It fixes the element type of the list, and the bare
    // braces after it convert to that type.
    for (auto [x, y, r] : {std::tuple{250.0, 620.0, 22.0}, {860.0, 600.0, 16.0}, {180.0, 1330.0, 14.0},
                           {930.0, 1290.0, 20.0}, {620.0, 1460.0, 12.0}, {420.0, 1520.0, 16.0}})
        drawSparkle(pic, x, y, r, 0.9);
    c.save(pic, "scene/start/background",
           "start page: the boutique behind everything (full screen). Title plate centred at (540, 420), Play "
           "button centred at (540, 1080) before the window, the three small buttons on the rug at y 1560..1730");
}

void titlePlate(Catalogue& c) {
    Pic pic(900, 380);
    // A cloud-edged plate with a bow: the game writes "Pirouelle" over its middle.
    std::string d = "M120 96";
    const double xs[] = {120, 230, 340, 450, 560, 670, 780};
    // Six scallops join the seven x values along the top. The first is "Q175 40 230 96": its
    // control point lies halfway between the ends, and the curve rises to y 68, half the way to
    // the control point.
    for (int i = 0; i + 1 < 7; ++i) d += "Q" + fmt((xs[i] + xs[i + 1]) / 2) + " 40 " + fmt(xs[i + 1]) + " 96";
    d += "Q850 100 846 170Q892 200 850 240Q850 312 780 306";
    // The lower edge runs from right to left, since the path has by now come round to (780, 306).
    // Counting upwards here would make the outline cross itself.
    for (int i = 6; i > 0; --i) d += "Q" + fmt((xs[i] + xs[i - 1]) / 2) + " 356 " + fmt(xs[i - 1]) + " 306";
    d += "Q50 312 50 240Q8 200 54 170Q50 100 120 96Z";
    // The shift applies to the shadow alone. It has to be closed before the plate is drawn, or the
    // plate would move down with it.
    pic.begin("translate(0 14)");
    pic.fill(d, kOutline, 0.2);
    pic.end();
    pic.outlined(d, pic.vertical(40, 356, "#ffc6df", "#ff8cc0"), 7);
    pic.svg().add("<path d='" + roundRect(92, 112, 716, 178, 70) +
                  "' fill='none' stroke='#ffffff' stroke-width='5' stroke-dasharray='18 14' opacity='0.9'/>");
    pic.fill(pill(150, 96, 600, 44), "#ffffff", 0.4);
    for (double x : {56.0, 844.0}) pic.outlined(heart(x, 204, 62, 56), pic.vertical(176, 232, "#fff4a8", "#ffd451"), 5);
    Pic* p = &pic;
    // The bow sits on the top edge.
    auto loop = [&](double m) {
        // m mirrors the loop about x 450: -1 puts the far points at 390, 350 and 340, and 1 puts
        // them at 510, 550 and 560. Both loops start and end at (450, 58), which the knot drawn
        // after them covers.
        p->outlined("M450 58Q" + fmt(450 + m * 60) + " -6 " + fmt(450 + m * 100) + " 30Q" + fmt(450 + m * 110) +
                        " 70 450 58Z",
                    p->vertical(0, 70, tone::mint.light, tone::mint.mid), 5);
    };
    loop(-1);
    loop(1);
    pic.outlined(roundRect(430, 38, 40, 36, 12), tone::mint.mid, 5);
    drawSparkle(pic, 800, 70, 26);
    drawSparkle(pic, 96, 320, 20);
    c.save(pic, "scene/start/title_plate",
           "start page: the plate behind the game's name; the name is game text (bold, white with a plum outline, "
           "about 150 px), centred at (450, 200) of the plate, area 700 x 170");
}

}  // namespace

void makeStartScene(Catalogue& c) {
    c.section("Scene art", "Full-screen backgrounds are drawn at (0, 0) over the whole 1080 x 1920 screen.");
    background(c);
    titlePlate(c);
}

}  // namespace uikit

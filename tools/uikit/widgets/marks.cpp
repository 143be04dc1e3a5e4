// Small marks: hearts, rating stars, checklist ticks, the new mark, the advert mark, sparkles and rays.
#include <cmath>

#include "tools/uikit/kit/glyphs.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

// Both shapes get the opacity separately, so below 1 the white star shows through the warm core.
void drawSparkle(Pic& pic, double cx, double cy, double r, double opacity) {
    pic.fill(sparkle4(cx, cy, r), "#ffffff", opacity);
    pic.fill(circle(cx, cy, r * 0.18), "#fff6b0", opacity);
}

// The wedges go into one path with one gradient, which fades from the given opacity at the centre
// to nothing at distance r. Wedge and gap are equally wide: 16 rays stand 22.5 degrees apart, half
// is 5.625, and each ray spans 11.25 degrees.
void drawRays(Pic& pic, double cx, double cy, double r, int count, const char* colour, double opacity) {
    const std::string paint = pic.svg().radialGradient(cx, cy, r, {{0, colour, opacity}, {1, colour, 0}});
    std::string d;
    const double half = 180.0 / count * 0.5;
    for (int i = 0; i < count; ++i) {
        const double a = i * 360.0 / count;
        // Turns an angle in degrees into a point on the circle as path text. Picture y grows
        // downwards, so angles run clockwise, with ray 0 pointing right.
        auto P = [&](double deg) {
            const double t = deg * M_PI / 180;
            return fmt(cx + r * std::cos(t)) + " " + fmt(cy + r * std::sin(t));
        };
        d += "M" + fmt(cx) + " " + fmt(cy) + "L" + P(a - half) + "L" + P(a + half) + "Z";
    }
    pic.fill(d, paint);
}

namespace {

void tick(Catalogue& c, const std::string& path, const Tone& t, const char* glyphTop, const std::string& use) {
    Pic pic(84, 84);
    candy(pic, circleShape(42, 38, 34), t, 5, 4);
    // The glyph is placed by its top-left corner, so half its size is taken from the disc's centre
    // (42, 38), giving (15, 11). The same colour is passed twice to keep the glyph flat instead of
    // shaded.
    drawGlyph(pic, glyph("tick"), 42 - 27, 38 - 27, 54, {glyphTop, glyphTop, kOutline, 6});
    c.save(pic, path, use);
}

}  // namespace

void makeMarks(Catalogue& c) {
    c.section("Marks");
    {
        Pic pic(100, 92);
        candy(pic, heartShape(50, 44, 88, 80), tone::red, 5, 4.5);
        c.save(pic, "ui/mark/heart_full", "a life or heart in play (`heart0`..`heart2`), shown");
    }
    {
        Pic pic(100, 92);
        // Canvas and heart measurements equal those of the full heart, so one picture can replace
        // the other without a jump.
        pic.outlined(heart(50, 44, 88, 80), pic.vertical(4, 84, "#f1e6ee", "#d6c6d2"), 4.5);
        pic.fill(heart(50, 48, 56, 48), kOutline, 0.12);
        c.save(pic, "ui/mark/heart_empty", "a lost heart: the slot behind `heart_full`");
    }
    {
        Pic pic(130, 124);
        candy(pic, starShape(65, 64, 60, 30, 0.8), tone::yellow, 6, 5);
        c.save(pic, "ui/mark/star_lit", "rate panel: a chosen star (`starsYellow`)");
    }
    {
        Pic pic(130, 124);
        // Same star as the lit one, with a grey tone built on the spot; keep the two shapes equal
        // so that a star changes its colour and not its place.
        candy(pic, starShape(65, 64, 60, 30, 0.8), {"#f4eef3", "#d9ccd6", "#bcaeb8", "#9a8c96"}, 6, 5);
        c.save(pic, "ui/mark/star_dim", "rate panel: an unchosen star (`shadownStarYellow`)");
    }
    tick(c, "ui/mark/tick_on", tone::green, "#ffffff",
         "checklist tick fulfilled (`GreenGalka`); also the owned tick of a garment tile (`galka`)");
    tick(c, "ui/mark/tick_off", tone::grey, "#efe8ec", "a grey tick (unused: it reads as done)");
    {
        Pic pic(84, 84);
        // The disc matches the one in tick(), so this mark and the ticks swap in place.
        candy(pic, circleShape(42, 38, 34), tone::red, 5, 4);
        drawGlyph(pic, glyph("close"), 42 - 25, 38 - 25, 50, {"#ffffff", "#ffffff", kOutline, 6});
        c.save(pic, "ui/mark/not_yet", "checklist condition not met yet (`shadowGalka`): a cross, never a tick");
    }
    {
        Pic pic(64, 64);
        candy(pic, circleShape(32, 29, 26), tone::red, 4, 3.5);
        // The exclamation mark is drawn twice, wide and dark first, then narrow and white. Widths
        // 15 and 8 leave a rim of 3.5 on each side, and the dot's radii 7 and 4 leave one of 3.
        pic.line("M32 16L32 30", kOutline, 15);
        pic.line("M32 16L32 30", "#ffffff", 8);
        pic.fill(circle(32, 41, 7), kOutline);
        pic.fill(circle(32, 41, 4), "#ffffff");
        c.save(pic, "ui/mark/new",
               "the new mark: on a type button's top-right corner (`newTypeCloth`) and on a garment tile (`newww`)");
    }
    {
        Pic pic(76, 76);
        candy(pic, circleShape(38, 35, 31), tone::peach, 4, 3.5);
        // Half the glyph's size of 48 is subtracted to centre it on the disc at (38, 35).
        drawGlyph(pic, glyph("video"), 38 - 24, 35 - 24, 48, {"#ffffff", "#fff0e0", kOutline, 6});
        c.save(pic, "ui/mark/video",
               "the advert mark: a small video badge on a tile (`video`), the product window (`ImgKassaVideo`), "
               "take buttons (`videoBuy1`, `videoBuy2`) and the game menu's advert buttons");
    }
    {
        Pic pic(96, 96);
        // A radius of 46 in a picture of 96 leaves 2 px free at the four tips.
        drawSparkle(pic, 48, 48, 46);
        c.save(pic, "ui/fx/sparkle", "a white twinkle: particles, decoration");
    }
    {
        Pic pic(800, 800);
        // The radius is half the picture's side, so the rays have faded out by the time they reach
        // the border and no cut edge shows.
        drawRays(pic, 400, 400, 400, 16, "#fff3a0", 0.85);
        c.save(pic, "ui/fx/rays",
               "soft light rays behind a picture (`luchiki`, `luchikiPresent`, `Luchi`, the start page's "
               "spinning light); centre it on what it lights");
    }
    {
        Pic pic(200, 200);
        // The white ring goes first and is wider, so the pink one on the same radius leaves 4 px
        // of white on either side. The ring's inner edge is at 82 and the disc below ends at 70,
        // which keeps a gap of 12 between them.
        pic.svg().add("<circle cx='100' cy='100' r='88' fill='none' stroke='#ffffff' stroke-width='12' "
                      "opacity='0.9'/>");
        pic.svg().add("<circle cx='100' cy='100' r='88' fill='none' stroke='#ff8cc0' stroke-width='4' "
                      "opacity='0.9'/>");
        pic.fill(circle(100, 100, 70), "#ffffff", 0.35);
        c.save(pic, "ui/tutorial/tap_circle", "tutorial: the circle that marks a tap (`circle1`, `circle2`)");
    }
}

}  // namespace uikit

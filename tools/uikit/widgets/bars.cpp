// Bars with a separate fill (drawn with a horizontal fill amount) and the continue ring (radial fill).
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

namespace {

// Draws each bar as two pictures, a frame with an empty track and a loose fill, so that a game can
// cut the fill to an amount without touching the frame. The continue ring is split the same way
// into a track and a filling band. This inset ties a frame to its fill: it sets the fill's size
// and also the offset written into its catalogue text, so both follow when it changes.
constexpr double kInset = 9;

void bar(Catalogue& c, const std::string& name, double w, double h, const Tone& frame, const char* fillTop,
         const char* fillBottom, const std::string& use) {
    {
        Pic pic(w, h);
        pic.outlined(pill(3, 3, w - 6, h - 6), pic.vertical(0, h, frame.light, frame.mid), 5);
        // The track is one unit larger than the fill on every side, so a thin dark rim stays in
        // view around a full bar.
        pic.fill(pill(kInset - 1, kInset - 1, w - 2 * kInset + 2, h - 2 * kInset + 2), kOutline, 0.35);
        pic.fill(pill(kInset + 2, kInset + 3, w - 2 * kInset - 4, (h - 2 * kInset) * 0.4), kOutline, 0.2);
        c.save(pic, "ui/bar/" + name + "_frame", use + ": frame with its empty track");
    }
    {
        // The fill's canvas is cut to the fill itself, with no margin: a 600 x 60 bar gets a 582 x
        // 42 picture.
        const double fw = w - 2 * kInset, fh = h - 2 * kInset;
        Pic pic(fw, fh);
        pic.fill(pill(0, 0, fw, fh), pic.vertical(0, fh, fillTop, fillBottom));
        pic.fill(pill(fh * 0.3, fh * 0.12, fw - fh * 0.6, fh * 0.34), "#ffffff", 0.55);
        c.save(pic, "ui/bar/" + name + "_fill",
               use + ": the fill, drawn at (" + fmt(kInset) + ", " + fmt(kInset) +
                   ") inside the frame with a horizontal fill amount from the left");
    }
}

void ring(Pic& pic, double cx, double cy, double outer, double inner, const std::string& paint, double stroke) {
    // Both circles go into one path. Under the even-odd rule the area inside the inner one counts
    // as outside, which leaves a real hole rather than a painted disc.
    pic.outlinedEvenOdd(circle(cx, cy, outer) + circle(cx, cy, inner), paint, stroke);
}

}  // namespace

void makeBars(Catalogue& c) {
    c.section("Bars and ring");
    bar(c, "exp", 600, 60, tone::lilac, "#ffd1f0", "#ff7fbf",
        "experience bar (`fillExp`); the text `txtExp` is centred on it");
    bar(c, "energy", 320, 48, tone::cream, "#d9ffb0", "#5fcf6a",
        "game menu: a resting game's energy bar (`FotoEnergy` ... `RingsEnergy`) on its cover");
    bar(c, "progress", 640, 60, tone::blue, "#fff4a8", "#ffb13b", "play scenes: run progress bar");
    {
        Pic pic(300, 300);
        pic.fill(circle(150, 158, 140), kOutline, 0.18);
        ring(pic, 150, 150, 140, 100, pic.vertical(10, 290, "#f3ecf7", "#d8cbe0"), 5);
        pic.fill(circle(150, 150, 96), pic.radial(150, 130, 110, "#ffffff", "#ffe6f2"));
        c.save(pic, "ui/ring/continue_track",
               "continue offer: the ring's backdrop with the inner disc; the number `numAd` is centred on it");
    }
    {
        Pic pic(300, 300);
        // The band runs from radius 104 to 136 inside a track of 100 to 140, so 4 units of track
        // show on either side. Both canvases are 300 x 300 with the centre at (150, 150), so the
        // two pictures line up when laid on each other.
        pic.fillEvenOdd(circle(150, 150, 136) + circle(150, 150, 104), pic.vertical(14, 286, "#ffe36e", "#ff6fa8"));
        pic.svg().add("<path d='M150 22A128 128 0 0 1 266 98' fill='none' stroke='#ffffff' stroke-width='8' "
                      "stroke-linecap='round' opacity='0.6'/>");
        c.save(pic, "ui/ring/continue_fill",
               "continue offer: the filling ring (`ringAd`), drawn over the track with a radial fill amount");
    }
}

}  // namespace uikit

/*
 * Paints cloth onto a shape in three layers. panel fills the piece with a shade of its colour,
 * calls printOn for the pattern and strokes the outline last, so the line covers pattern that runs
 * up to the edge. printOn picks the pattern from the fabric's print and passes sizes multiplied by
 * its scale to the shared pattern functions or to the helpers here.
 */
#include "tools/artgen/garments/fabric.h"

#include <cmath>

#include "tools/artgen/garments/patterns.h"

namespace artgen::wear {

namespace {
// Tries stitch centres on a grid of 14 by 11.2 units at scale 1. A centre must lie 8.4 units
// inside the edge, while a vee reaches only 4.2 sideways, so no stitch is cut off.
void knit(Art& art, const Shape& s, const Fabric& f) {
    // Rows of little vees, the look of knitted stitches.
    const double step = 14 * f.scale;
    const std::string c = darker(f.color, 0.25);
    for (double x = s.box.x0 + step / 2; x < s.box.x1; x += step)
        for (double y = s.box.y0 + step; y < s.box.y1; y += step * 0.8)
            if (inside(s, x, y, step * 0.6))
                art.line({{x - step * 0.3, y - step * 0.25}, {x, y + step * 0.15, true}, {x + step * 0.3, y - step * 0.25}},
                         c, 1.6, 0.45);
}

void denim(Art& art, const Shape& s, const Fabric& f) {
    // The weave takes its colour from the cloth, not the ink, and ignores the scale.
    stripes(art, s, 7, 2, lighter(f.color, 0.2), true, 0, 0.35);
}

void sequins(Art& art, const Shape& s, const Fabric& f) {
    dots(art, s, 13 * f.scale, 3.2 * f.scale, f.ink, 0.8);
    dots(art, s, 26 * f.scale, 1.6 * f.scale, "#ffffff", 0.9);
}
}  // namespace

void printOn(Art& art, const Shape& s, const Fabric& f) {
    const double k = f.scale;
    switch (f.print) {
        case Print::Plain: break;
        case Print::Dots: dots(art, s, 24 * k, 4.5 * k, f.ink); break;
        case Print::Stripes: stripes(art, s, 26 * k, 12 * k, f.ink); break;
        case Print::Pinstripes: stripes(art, s, 16 * k, 3 * k, f.ink, true); break;
        // Both directions are translucent, so the crossings come out stronger than the single
        // bands.
        case Print::Checks:
            stripes(art, s, 24 * k, 11 * k, f.ink, false, 0, 0.45);
            stripes(art, s, 24 * k, 11 * k, f.ink, true, 0, 0.45);
            break;
        case Print::Hearts: scatter(art, s, Motif::Heart, 34 * k, 7 * k, f.ink); break;
        case Print::Stars: scatter(art, s, Motif::Star, 36 * k, 8 * k, f.ink); break;
        case Print::Flowers: scatter(art, s, Motif::Flower, 36 * k, 10 * k, f.ink); break;
        case Print::Daisies: scatter(art, s, Motif::Daisy, 34 * k, 10 * k, f.ink); break;
        case Print::Cherries: scatter(art, s, Motif::Cherry, 40 * k, 8 * k, f.ink); break;
        case Print::Denim: denim(art, s, f); break;
        case Print::Knit: knit(art, s, f); break;
        case Print::Sequins: sequins(art, s, f); break;
    }
}

void panel(Art& art, const Shape& s, const Fabric& f) {
    // slice returns an empty shape when its band misses the garment, and such a piece is skipped
    // here.
    if (s.poly.empty()) return;
    art.fill(s, art.shade(s.box, f.color));
    printOn(art, s, f);
    art.outline(s);
}

}  // namespace artgen::wear

#pragma once
// A garment's cloth: its colour and print, and how a piece of it is drawn.
#include <string>

#include "tools/artgen/garments/art.h"

namespace artgen::wear {

enum class Print { Plain, Dots, Stripes, Pinstripes, Checks, Hearts, Stars, Flowers, Daisies, Cherries, Denim, Knit,
                   Sequins };

struct Fabric {
    std::string color;
    Print print = Print::Plain;
    std::string ink = "#ffffff";  // colour of the print
    double scale = 1.0;           // size of the print
};

// Shaded fill, the print kept inside the piece, and the outline.
void panel(Art& art, const Shape& s, const Fabric& f);
// The print alone (for pieces whose outline is drawn later).
void printOn(Art& art, const Shape& s, const Fabric& f);

}  // namespace artgen::wear

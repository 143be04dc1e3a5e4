#pragma once
// Trims shared by tops, dresses and jackets: collars, ruffles, peplums, plackets.
#include <string>
#include <vector>

#include "tools/artgen/garments/art.h"
#include "tools/artgen/garments/fabric.h"

namespace artgen::wear {

enum class Collar { None, Shirt, PeterPan, Sailor, Ruffle, Polo, Lace, Mandarin, Turtle };

void collar(Art& art, Collar c, const Fabric& f, const std::string& trim);
// A strip whose top edge runs from (x0, yTop) to its mirror and whose bottom edge is wavy, widening to x1.
Shape ruffleBand(double x0, double yTop, double x1, double yBottom, int waves, double depth = 7);
void ruffle(Art& art, double x0, double yTop, double x1, double yBottom, int waves, const Fabric& f);
// A centre-front placket with buttons from y0 to y1.
void placket(Art& art, double y0, double y1, int buttons, const std::string& cloth, const std::string& buttonColor);
// Ruffles cascading down the centre front.
void jabot(Art& art, double y0, double y1, const std::string& color);
// A ribbed knit band: the part of `s` between two heights.
void rib(Art& art, const Shape& s, double y0, double y1, const std::string& color);
// Thin straps over the shoulders where the doll's underwear straps sit, for tops without shoulders.
void straps(Art& art, const std::string& color);
// A soft fold line in the cloth's shadow colour.
void fold(Art& art, const std::vector<Pt>& pts, const std::string& cloth, double opacity = 0.45);

}  // namespace artgen::wear

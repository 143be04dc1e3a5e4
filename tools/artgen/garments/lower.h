#pragma once
// Shapes below the waist shared by trousers, shorts, skirts, dresses and swimsuits.
#include <vector>

#include "tools/artgen/garments/art.h"
#include "tools/artgen/garments/fabric.h"

namespace artgen::wear {

inline constexpr double kWaistTop = 480;

// Left half of a pair of trousers or shorts, waist to hem, ending at the crotch on the centre line.
std::vector<Pt> legsHalf(double top, double hemY, double ease, double flare);
// Left half of a skirt: waist to hem; `waves` > 0 makes a scalloped hem.
std::vector<Pt> skirtHalf(double top, double hemY, double ease, double flare, int waves = 0, double depth = 8);
// The waistband between `top` and `top + h`, cut from the garment's shape.
void waistband(Art& art, const Shape& s, double top, double h, const Fabric& f);
// Pleats fanning down from the hips.
void pleats(Art& art, double y0, double y1, double spreadTop, double spreadBottom, int count, const std::string& cloth);

}  // namespace artgen::wear

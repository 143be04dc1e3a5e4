#pragma once
// Prints, trims and small motifs. Patterns are kept inside a piece by testing its sampled outline,
// because the game's rasteriser has no clipping.
#include <string>
#include <vector>

#include "tools/artgen/garments/art.h"

namespace artgen::wear {

bool inside(const Shape& s, double x, double y, double margin = 0);

// Polka dots on a staggered grid, only where a whole dot fits inside.
void dots(Art& art, const Shape& s, double step, double r, const std::string& color, double opacity = 1.0);
// Horizontal (or vertical) stripes of the given width every `period` units, cut to the piece.
void stripes(Art& art, const Shape& s, double period, double width, const std::string& color,
             bool vertical = false, double phase = 0, double opacity = 1.0);
// Small motifs scattered on a staggered grid.
enum class Motif { Heart, Star, Flower, Cherry, Daisy };
void scatter(Art& art, const Shape& s, Motif m, double step, double size, const std::string& color);

void heart(Art& art, double cx, double cy, double size, const std::string& color, bool outlined = true);
void star(Art& art, double cx, double cy, double r, const std::string& color, bool outlined = true);
void flower(Art& art, double cx, double cy, double r, const std::string& petal, const std::string& middle);
void cherry(Art& art, double cx, double cy, double size);
void bow(Art& art, double cx, double cy, double size, const std::string& color);
void button(Art& art, double cx, double cy, double r, const std::string& color);
// Lace: a row of little scallops along a line, pointing away from the fabric (down for a hem).
void lace(Art& art, const std::vector<Pt>& along, double r, const std::string& color);
// Points evenly spaced along a polyline.
std::vector<Pt> spaced(const std::vector<Pt>& along, double step);
// A stitched seam: a thin dashed-looking line drawn as short strokes.
void stitches(Art& art, const std::vector<Pt>& along, const std::string& color, double step = 9);

}  // namespace artgen::wear

namespace artgen::wear {
// The part of a piece between two heights (or, vertical, between two x positions), as a piece of its own.
Shape slice(const Shape& s, double v0, double v1, bool vertical = false);
}  // namespace artgen::wear

#pragma once
// Icon glyphs and digits, drawn in a 100 x 100 design box: white shapes with a plum outline, so they read
// on any button colour.
#include <string>
#include <vector>

#include "tools/uikit/kit/paint.h"

namespace uikit {

struct GlyphPart {
    enum Kind { Fill, Line } kind;
    std::string d;
    double width = 0;              // line width (Line parts)
    const char* colour = nullptr;  // nullptr: the glyph's main paint
    bool evenOdd = false;
    bool outline = true;           // false: a detail drawn on top, without its own outline
};
using Glyph = std::vector<GlyphPart>;

struct GlyphStyle {
    const char* top = "#ffffff";
    const char* bottom = "#ffe6f2";
    const char* outline = kOutline;
    double outlineWidth = 7;  // in design units, each side
};

// Names: play pause music sound settings close back home shop game gift camera shower plus minus exchange
// star info tick lock video heart restart exit hanger shield clock like question symbols album trash.
Glyph glyph(const std::string& name);
std::vector<std::string> glyphNames();

// Digits 0..9 as thick rounded strokes in a 60 x 100 box.
Glyph digit(int d);

// Draws a glyph scaled so its 100 x 100 box covers size x size at (x, y).
void drawGlyph(Pic& pic, const Glyph& g, double x, double y, double size, const GlyphStyle& style = {});
// Draws a glyph with a custom box scale (digits use 60 x 100 boxes).
void drawGlyphScaled(Pic& pic, const Glyph& g, double x, double y, double scale, const GlyphStyle& style = {});

}  // namespace uikit

/*
 * Runs a drawing callback on a fresh Art and saves its defs and body as an SVG file below root_.
 * doll and picture keep the drawing's own coordinates, while tile draws once to measure and again
 * to fit a square. garment therefore calls the callback three times, so it must produce the same
 * drawing on each call.
 */
#include "tools/artgen/garments/writer.h"

#include <algorithm>
#include <cstdio>

#include "tools/artgen/lib/svg.h"

namespace artgen::wear {

namespace {
constexpr double kTile = 256, kTileMargin = 12;
constexpr double kDollW = 512, kDollH = 1024;
}  // namespace

void Writer::save(const std::string& path, double width, double height, const std::string& defs,
                  const std::string& body) const {
    Svg svg(width, height);
    if (!defs.empty()) svg.add("<defs>" + defs + "</defs>");
    svg.add(body);
    // A failed write is reported on stderr only, and the caller carries on.
    if (!svg.save(root_ / (path + ".svg"))) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
}

void Writer::doll(const std::string& path, const Draw& draw) const {
    Art art("a");
    draw(art);
    save(path, kDollW, kDollH, art.defs(), art.body());
}

void Writer::tile(const std::string& path, const Draw& draw, const Box* frame) const {
    Art probe("p");
    draw(probe);
    Box b = frame ? *frame : probe.bounds();
    // The tighter side decides: a 464 by 116 box gives min(0.5, 2) = 0.5, and a line scale of 1.5
    // below. Width and height must be above zero.
    double s = std::min((kTile - 2 * kTileMargin) / b.width(), (kTile - 2 * kTileMargin) / b.height());
    // Outlines keep about the same weight on every tile, however much the drawing is scaled.
    Art art("t");
    art.setLineScale(std::clamp(0.75 / s, 0.7, 2.4));
    draw(art);
    double tx = kTile / 2 - s * (b.x0 + b.x1) / 2, ty = kTile / 2 - s * (b.y0 + b.y1) / 2;
    save(path, kTile, kTile, art.defs(),
         "<g transform='translate(" + fmt(tx) + " " + fmt(ty) + ") scale(" + fmt(s) + ")'>" + art.body() + "</g>");
}

void Writer::garment(const std::string& type, int n, const Draw& draw, const Box* frame) const {
    const std::string name = type + "/" + std::to_string(n);
    doll(name, draw);
    tile("PICTURE/" + name, draw, frame);
}

void Writer::picture(const std::string& path, double width, double height, const Draw& draw) const {
    Art art("o");
    draw(art);
    save(path, width, height, art.defs(), art.body());
}

}  // namespace artgen::wear

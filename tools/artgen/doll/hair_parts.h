#pragma once
// Building blocks shared by the hair styles: the cap with its fringe, locks, braids, buns, curls and the
// trims (clips, bows, flowers, pearls, tiara) that richer pictures carry.
#include <string>
#include <vector>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::doll::hair {

struct Paint {
    std::string base, light, dark, line, tip;  // tip: ombre colour of the ends (empty for none)
};

// Everything a style needs while drawing one picture.
struct Ctx {
    Svg& svg;
    Paint paint;
    int rich;            // 1..7: how much trim the picture carries
    std::string accent;  // colour of the trims
    std::string front;   // gradient of the front hair (crown to fringe)
    std::string back;    // gradient of long hair (crown to the ends)
};

Ctx makeCtx(Svg& svg, const std::string& color, int rich, const std::string& accent, const std::string& tip,
            double endsY);

void fill(Ctx& c, const std::string& d, bool back = false);
void strands(Ctx& c, const std::vector<std::vector<Pt>>& lines);

enum class Fringe { Straight, Swept, Parted, Wispy, Short };
// The front cap over the crown, with its fringe and sideburns down to sideY; volume widens it.
std::vector<Pt> capOutline(Fringe fringe, double volume, double sideY);
void cap(Ctx& c, Fringe fringe, double volume, double sideY);
// A pointed lock hanging from the temple on one side (left = viewer's left).
void sideLock(Ctx& c, bool left, double endY, double width, double swing);
// A braid along the points, lobes of half width w; ends in a tie and a tassel.
void braid(Ctx& c, const std::vector<Pt>& path, double w);
void bun(Ctx& c, double cx, double cy, double r);
// A spiral ringlet hanging from (x, y).
void ringlet(Ctx& c, double x, double y, double length, double w);
void shine(Ctx& c, double y, double halfWidth);

void bow(Ctx& c, double cx, double cy, double size, double angleDeg = 0);
void clip(Ctx& c, double cx, double cy, double angleDeg);
void flower(Ctx& c, double cx, double cy, double r);
void pearls(Ctx& c, const std::vector<Pt>& along, int count);
void tiara(Ctx& c, double cy);
void sparkle(Ctx& c, double cx, double cy, double r);
void tie(Ctx& c, double cx, double cy, double w, double angleDeg);

}  // namespace artgen::doll::hair

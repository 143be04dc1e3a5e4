#pragma once
// Furniture and decoration for the full-screen rooms, drawn with the kit's soft candy look.
#include "tools/uikit/kit/paint.h"

namespace uikit::room {

// Background things use a lighter plum line, so the interface in front of them reads first.
inline constexpr const char* kLine = "#7a5566";

void stripedWall(Pic& pic, double y0, double y1, const char* a, const char* b, double stripe);
void dottedWall(Pic& pic, double y0, double y1, const char* base, const char* top, const char* dot);
void wainscot(Pic& pic, double y0, double y1);
void planks(Pic& pic, double y0, double y1, const char* top, const char* bottom);
void rug(Pic& pic, double cx, double cy, double rx, double ry, const Tone& t);
void window(Pic& pic, double x, double y, double w, double h, bool arched);
// Without a valance the drapes hang from a rod, leaving an arched top in view.
void curtains(Pic& pic, double x, double y, double w, double h, const Tone& t, bool valance = true);
void plant(Pic& pic, double x, double floorY, double k);
void dress(Pic& pic, double cx, double top, double k, const Tone& t);
void clothesRack(Pic& pic, double x, double floorY, double w, double h, double dressScale);
void shelf(Pic& pic, double x, double y, double w);
void shoeBox(Pic& pic, double x, double y, double w, double h, const Tone& t);
void handbag(Pic& pic, double cx, double bottom, double k, const Tone& t);
void hatBox(Pic& pic, double cx, double bottom, double k, const Tone& t);
void bunting(Pic& pic, double x0, double x1, double y, double sag, int flags);
void chandelier(Pic& pic, double cx, double y, double k);
void fairyLights(Pic& pic, double x0, double x1, double y, double sag, int bulbs);
void wardrobe(Pic& pic, double x, double floorY, double w, double h);
void vanityMirror(Pic& pic, double x, double floorY, double w, double h);
void floorLamp(Pic& pic, double cx, double floorY, double h);
void pictureFrame(Pic& pic, double x, double y, double w, double h, const Tone& t);
void lightSpot(Pic& pic, double cx, double cy, double r, double opacity);

}  // namespace uikit::room

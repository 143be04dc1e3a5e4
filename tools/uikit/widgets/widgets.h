#pragma once
// Every family of interface pictures, each written into the catalogue.
#include "tools/uikit/kit/catalogue.h"

namespace uikit {

void makeButtons(Catalogue& c);
void makeIcons(Catalogue& c);
void makePanels(Catalogue& c);
void makeHud(Catalogue& c);
void makeBars(Catalogue& c);
void makeMarks(Catalogue& c);
void makeTiles(Catalogue& c);
void makeExtras(Catalogue& c);
void makeGameTiles(Catalogue& c);

// Pieces other families reuse.
void drawCoin(Pic& pic, double cx, double cy, double r);
void drawCrystal(Pic& pic, double cx, double cy, double r);
// Returns the y of the face circle's centre.
double drawRoundBase(Pic& pic, double size, const Tone& t);
void drawLevelBadge(Pic& pic, double cx, double cy, double r, int level);
void drawRays(Pic& pic, double cx, double cy, double r, int count, const char* colour, double opacity);
void drawSparkle(Pic& pic, double cx, double cy, double r, double opacity = 1);

}  // namespace uikit

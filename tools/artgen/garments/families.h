#pragma once
// One writer per family of garments.
#include "tools/artgen/garments/writer.h"

namespace artgen::wear {
void writeTops(const Writer& w);        // blusa and the under-sweater blusa/blusa2
void writeSweaters(const Writer& w);    // sviter
void writeJackets(const Writer& w);     // kurtka
void writeTrousers(const Writer& w);    // jince
void writeSkirts(const Writer& w);      // jubka
void writeShorts(const Writer& w);      // shorts
void writeDresses(const Writer& w);     // platya
void writeSwimsuits(const Writer& w);   // kupa
void writeShoes(const Writer& w);       // shoes
void writeEarrings(const Writer& w);    // ukras and ukras/ear
void writeAccessories(const Writer& w); // access
void writeBags(const Writer& w);        // sumki
void writePets(const Writer& w);        // pet, its eyes and tails
void writeObstacles(const Writer& w);   // _BlockParashut
}  // namespace artgen::wear

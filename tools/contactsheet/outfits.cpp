/*
 * Holds the two tables behind the outfit sheet: the depth at which a sprite path is drawn, and the
 * sprites that make up each sample doll. Outfits may list their layers in any order, since drawing
 * sorts them by layerRank. Both tables are built on the first call and shared as constants
 * afterwards.
 */
#include "tools/contactsheet/outfits.h"

namespace contactsheet {

// The first matching rule wins, so a narrow prefix must stand before the wider one that contains
// it. "pet/cat_tail" gives 0 while "pet/1" falls through to "pet/" and gives 1; with "pet/" first,
// the tail would share the body's rank. The same holds for "ukras/ear/" and "ukras/".
int layerRank(const std::string& path) {
    struct Rule {
        const char* prefix;
        int rank;
    };
    // Keep in step with the layer table of docs/art-guide.md; the pet's tail goes behind it, its eyes on it.
    static const std::vector<Rule> rules{
        {"pet/cat_tail", 0}, {"pet/dog_tail", 0}, {"pet/cat_eye", 2}, {"pet/dog_eye", 2}, {"pet/", 1},
        {"girl/", 3},        {"dirty/overlay", 4}, {"lips/", 5},      {"eye/", 6},       {"dirty/tears", 7},
        {"jince/", 8},       {"jubka/", 8},       {"shorts/", 8},     {"kupa/", 8},      {"platya/", 8},
        {"blusa/", 9},       {"sviter/", 10},     {"kurtka/", 10},    {"shoes/", 11},    {"sumki/", 12},
        {"hair/", 13},       {"ukras/ear/", 14},  {"ukras/", 15},     {"access/", 16},   {"dirty/smell", 17}};
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    for (const auto& r : rules)
        if (path.rfind(r.prefix, 0) == 0) return r.rank;
    // A path without a rule ranks above the last rule, 17, and so is drawn in front of everything
    // listed.
    return 18;
}

// The name is both the caption and the key by which the outfit sheet finds the layers again, so it
// must be unique: two entries with one name would be drawn over each other in both cells. As an
// example of the sorting, "cat" is drawn as pet/cat_tail (0), pet/1 (1), pet/cat_eye (2), girl/1
// (3) and then the lips, eyes, clothes and hair.
const std::vector<Outfit>& outfits() {
    static const std::vector<Outfit> list{
        {"first start", {"girl/1", "eye/Happy/1", "lips/Happy/1", "hair/lopatki/1"}},
        {"blusa2/5 + sviter/3",
         {"girl/1", "eye/Happy/2", "lips/Happy/1", "blusa/blusa2/5", "jince/2", "sviter/3", "shoes/2", "hair/kare/3"}},
        {"dress",
         {"girl/2", "eye/Happy/3", "lips/Happy/2", "platya/6", "shoes/10", "sumki/4", "access/3", "hair/dlin/5"}},
        {"swimsuit", {"girl/2", "eye/Happy/4", "lips/Happy/2", "kupa/3", "shoes/3", "hair/hvost/4"}},
        {"kurtka/2 over blusa/9",
         {"girl/1", "eye/Happy/5", "lips/Happy/1", "blusa/9", "kurtka/2", "jubka/6", "shoes/7", "sumki/2",
          "hair/kosa/3"}},
        {"dirty",
         {"girl/1", "eye/Sad/1", "lips/Sad/1", "dirty/overlay", "dirty/tears", "dirty/smell", "blusa/1", "shorts/1",
          "hair/lopatki/1"}},
        {"cat", {"pet/1", "pet/cat_eye", "pet/cat_tail", "girl/1", "eye/Happy/6", "lips/Happy/1", "blusa/3", "jubka/2", "shoes/4", "hair/puchki/5"}},
        {"dog",
         {"pet/2", "pet/dog_eye", "pet/dog_tail", "girl/2", "eye/Happy/2", "lips/Happy/2", "blusa/12", "jince/4", "shoes/12", "hair/kosichki/4"}},
        {"earrings", {"girl/1", "eye/Happy/4", "lips/Happy/1", "platya/3", "ukras/5", "ukras/ear/5", "hair/puchok/5"}},
        {"shorts/7", {"girl/2", "eye/Happy/5", "lips/Happy/2", "shorts/7", "shoes/14", "access/7", "hair/kudr/6"}},
        {"sad, blinking",
         {"girl/2", "eye/Sad/3/3", "lips/Sad/2", "blusa/blusa2/13", "sviter/7", "jubka/14", "hair/other/4"}},
        {"party",
         {"girl/1", "eye/Happy/6", "lips/Happy/1", "platya/8", "shoes/15", "sumki/9", "ukras/4", "ukras/ear/4",
          "access/8", "hair/other/5"}},
        {"sun hat, big curls",
         {"girl/2", "eye/Happy/3", "lips/Happy/2", "platya/2", "shoes/3", "sumki/5", "access/4", "hair/kudr/7"}},
        {"headband, buns",
         {"girl/1", "eye/Happy/2", "lips/Happy/1", "blusa/6", "jince/3", "shoes/11", "sumki/1", "access/2",
          "hair/puchki/3"}},
        {"glasses, bob",
         {"girl/2", "eye/Happy/1", "lips/Happy/2", "blusa/blusa2/4", "sviter/5", "jince/1", "shoes/8", "access/3",
          "hair/kare/2"}},
        {"flower crown, high bun",
         {"girl/1", "eye/Happy/4", "lips/Happy/1", "platya/4", "shoes/13", "sumki/3", "access/7", "hair/puchok/2"}},
        {"kurtka/3 over blusa2/9, bow",
         {"girl/2", "eye/Happy/6", "lips/Happy/2", "blusa/blusa2/9", "kurtka/3", "jince/5", "shoes/6", "sumki/6",
          "access/1", "hair/hvost/2"}},
        {"earrings, long hair, shades",
         {"girl/2", "eye/Happy/2", "lips/Happy/2", "blusa/14", "jubka/11", "shoes/9", "sumki/8", "ukras/3",
          "ukras/ear/3", "access/5", "hair/dlin/4"}},
    };
    return list;
}

}  // namespace contactsheet

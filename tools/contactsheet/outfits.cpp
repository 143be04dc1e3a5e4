#include "tools/contactsheet/outfits.h"

namespace contactsheet {

int layerRank(const std::string& path) {
    struct Rule {
        const char* prefix;
        int rank;
    };
    // Keep in step with the layer table of docs/art-guide.md.
    static const std::vector<Rule> rules{
        {"pet/", 0},      {"girl/", 1},   {"dirty/overlay", 2}, {"lips/", 3},     {"eye/", 4},
        {"dirty/tears", 5}, {"jince/", 6}, {"jubka/", 6},       {"shorts/", 6},   {"kupa/", 6},
        {"platya/", 6},   {"blusa/", 7},  {"sviter/", 8},       {"kurtka/", 8},   {"shoes/", 9},
        {"sumki/", 10},   {"hair/", 11},  {"ukras/ear/", 12},   {"ukras/", 13},   {"access/", 14},
        {"dirty/smell", 15}};
    for (const auto& r : rules)
        if (path.rfind(r.prefix, 0) == 0) return r.rank;
    return 16;
}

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
        {"cat", {"pet/1", "girl/1", "eye/Happy/6", "lips/Happy/1", "blusa/3", "jubka/2", "shoes/4", "hair/puchki/5"}},
        {"dog",
         {"pet/2", "girl/2", "eye/Happy/2", "lips/Happy/2", "blusa/12", "jince/4", "shoes/12", "hair/kosichki/4"}},
        {"earrings", {"girl/1", "eye/Happy/4", "lips/Happy/1", "platya/3", "ukras/5", "ukras/ear/5", "hair/puchok/5"}},
        {"shorts/7", {"girl/2", "eye/Happy/5", "lips/Happy/2", "shorts/7", "shoes/14", "access/7", "hair/kudr/6"}},
        {"sad, blinking",
         {"girl/2", "eye/Sad/3/3", "lips/Sad/2", "blusa/blusa2/13", "sviter/7", "jubka/14", "hair/other/4"}},
        {"party",
         {"girl/1", "eye/Happy/6", "lips/Happy/1", "platya/8", "shoes/15", "sumki/9", "ukras/4", "ukras/ear/4",
          "access/8", "hair/other/5"}},
    };
    return list;
}

}  // namespace contactsheet

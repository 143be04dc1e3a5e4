#pragma once
// The doll's layer order and the outfits shown on the outfit sheet.
#include <string>
#include <vector>

namespace contactsheet {

// Position of a layer path in the back-to-front order of docs/art-guide.md (lower is further back).
int layerRank(const std::string& path);

struct Outfit {
    std::string name;
    std::vector<std::string> layers;  // sprite paths, any order; drawn sorted by layerRank
};

const std::vector<Outfit>& outfits();

}  // namespace contactsheet

#pragma once
// The wardrobe's catalogue: one record per garment, one list per clothing type, stored as JSON.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Store;
}

namespace pirouelle {

struct Info {
    int level = 0;          // from this player level the garment is sold for coins
    int costCoin = 0;
    int costCrystall = 0;   // price below its level
    bool stateCost = false; // owned
    bool newCloth = false;  // shows the new mark
    bool operator==(const Info&) const = default;
};

struct InfoCloth {
    std::vector<Info> info;
    InfoCloth() = default;
    explicit InfoCloth(int count) : info(size_t(count > 0 ? count : 0)) {}
    bool operator==(const InfoCloth&) const = default;
};

std::string toJson(const InfoCloth& c);
// Reads a stored catalogue as it stands; false (and an empty list) when the text is not one.
bool fromJson(std::string_view text, InfoCloth& out);
// The catalogue the wardrobe shows for a stored text: levels and prices always from the game's own
// table, only the owned and new marks from the text, matched by position, so a list one garment short
// or long keeps its purchases. None when the text is not a catalogue at all.
std::optional<InfoCloth> catalogueFromStored(const std::string& key, std::string_view text);

// The sixteen clothing types of the wardrobe, in its order, and the ten hair styles.
const std::vector<std::string>& nameTypeCloth();
const std::vector<std::string>& nameHair();
// The 25 catalogue keys in the order the defaults are written.
const std::vector<std::string>& catalogueKeys();
// The default catalogue of one key (empty for an unknown key).
InfoCloth defaultCatalogue(const std::string& key);

// Writes the 25 default catalogues over whatever the keys held.
struct SaveInfo {
    static void save(eng::Store& store);
};

}  // namespace pirouelle

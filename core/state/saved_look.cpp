/*
 * Saves whole outfits in numbered store slots and works out which of their garments the player
 * owns. A look is gathered from the live outfit keys, written as one JSON object, and accepted
 * back only when its twelve entries all pass the outfit rule. The paths array follows kOutfitKeys
 * position by position, so the two must be walked with the same index. Taking off unowned garments
 * works on a copy and leaves the store alone.
 */
#include "core/state/saved_look.h"

#include <nlohmann/json.hpp>

#include "core/catalogue/catalogue.h"
#include "core/state/outfit_path.h"
#include "platform/store/store.h"

namespace pirouelle::saved_look {

namespace {
// A look is a few hundred bytes; anything far longer was not written by the game.
constexpr size_t kLongestText = 4096;
}  // namespace

const std::string& Look::at(const std::string& key) const {
    for (size_t i = 0; i < kOutfitKeys.size(); ++i)
        if (key == kOutfitKeys[i]) return paths[i];
    // The function returns a reference, so the empty answer for an unknown key needs an object
    // that outlives the call.
    static const std::string none;
    return none;
}

std::string slotKey(int slot) { return "Look" + std::to_string(slot); }

Look current(const eng::Store& store) {
    Look look;
    for (size_t i = 0; i < kOutfitKeys.size(); ++i) look.paths[i] = outfit_path::stored(store, kOutfitKeys[i]);
    return look;
}

std::optional<Look> read(const eng::Store& store, int slot) {
    if (slot < 0 || slot >= kSlots) return std::nullopt;
    const std::string text = store.getString(slotKey(slot));
    if (text.empty() || text.size() > kLongestText) return std::nullopt;
    // With exceptions turned off, broken text gives a discarded value to test instead of a throw.
    // The nullptr means no parser callback.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Look look;
    for (size_t i = 0; i < kOutfitKeys.size(); ++i) {
        const auto it = json.find(kOutfitKeys[i]);
        if (it == json.end() || !it->is_string()) return std::nullopt;
        const std::string path = it->get<std::string>();
        // soundPath returns an acceptable path unchanged, so any difference means it was refused.
        // An empty path passes for "PathUp" but not for "PathGirl", which would become "girl/1".
        // One refused entry rejects the whole slot.
        if (outfit_path::soundPath(kOutfitKeys[i], path) != path) return std::nullopt;
        look.paths[i] = path;
    }
    return look;
}

// A slot outside 0 to 3 is ignored without a report. The paths are stored unchecked, so a look
// holding one that soundPath would change is written but later reads as none.
void write(eng::Store& store, int slot, const Look& look) {
    if (slot < 0 || slot >= kSlots) return;
    nlohmann::json json = nlohmann::json::object();
    for (size_t i = 0; i < kOutfitKeys.size(); ++i) json[kOutfitKeys[i]] = look.paths[i];
    store.setString(slotKey(slot), json.dump());
}

bool owned(const eng::Store& store, const std::string& key, const std::string& path) {
    const auto garment = outfit_path::parse(key, path);
    // A malformed path counts as owned just as an empty one does, so the answer means something
    // only for paths that already fit their key.
    if (!garment) return true;
    // An unreadable list is read as the wardrobe reads it: its defaults, with the garments owned from the start.
    const InfoCloth catalogue = catalogueFromStored(garment->type, store.getString(garment->type))
                                    .value_or(defaultCatalogue(garment->type));
    // A position past the end of the stored list counts as not owned.
    return size_t(garment->num) < catalogue.info.size() && catalogue.info[size_t(garment->num)].stateCost;
}

Look ownedPart(const eng::Store& store, const Look& look) {
    Look worn = look;
    // The empty value makes soundPath give the key's fallback: "girl/1", "eye/Happy/1" or nothing.
    // That fallback is not tested for ownership again.
    for (size_t i = 0; i < kOutfitKeys.size(); ++i)
        if (!owned(store, kOutfitKeys[i], worn.paths[i])) worn.paths[i] = outfit_path::soundPath(kOutfitKeys[i], "");
    return worn;
}

}  // namespace pirouelle::saved_look

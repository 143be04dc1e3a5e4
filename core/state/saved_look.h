#pragma once
// A saved look: the twelve outfit keys of the girl kept together under "Look0" .. "Look3" as a JSON
// object, read by the same rule as the outfit keys themselves.
#include <array>
#include <optional>
#include <string>

namespace eng {
class Store;
}

namespace pirouelle::saved_look {

inline constexpr int kSlots = 4;
// In the order the hub dresses her from them: a later garment wins over an earlier one it excludes.
inline constexpr std::array<const char*, 12> kOutfitKeys{"PathGirl",   "PathEye",  "PathHairDown", "PathHairUp",
                                                         "PathSviter", "PathUp",   "PathDown",     "PathUkras",
                                                         "PathAccess", "PathShoes", "PathSumki",   "PathPet"};

struct Look {
    std::array<std::string, 12> paths;  // by kOutfitKeys
    const std::string& at(const std::string& key) const;
    bool operator==(const Look&) const = default;
};

std::string slotKey(int slot);  // "Look0" .. "Look3"

// The girl's outfit as the hub wears it (each key by the outfit rule).
Look current(const eng::Store& store);
// The stored look of a slot; none when the slot is empty, or its value is no object of the twelve keys
// each naming a garment of the catalogue in its key's form (or nothing, where that key may be bare).
std::optional<Look> read(const eng::Store& store, int slot);
void write(eng::Store& store, int slot, const Look& look);

// Whether the player owns the garment a path names; a bare key holds nothing to own.
bool owned(const eng::Store& store, const std::string& key, const std::string& path);
// The look with every garment the player does not own taken off (the first body or eye kept for those).
Look ownedPart(const eng::Store& store, const Look& look);

}  // namespace pirouelle::saved_look

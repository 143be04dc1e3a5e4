#pragma once
// The girl in a play scene: one sprite layer per part, dressed from the stored outfit keys. It only
// reads the keys and sets sprites (no touch areas, no pet), and ignores paths that are not safe.
#include <string>

#include "platform/core/object.h"

namespace eng {
class Store;
}

namespace pirouelle {

struct OutfitLayers {
    eng::GameObject *girl = nullptr, *eye = nullptr, *closeEye = nullptr, *lips = nullptr, *hair_down = nullptr,
                    *hair_up = nullptr, *up = nullptr, *down = nullptr, *sviter = nullptr, *ukras = nullptr,
                    *ear = nullptr, *access = nullptr, *shoes = nullptr, *sumki = nullptr;
};

enum class OutfitVariant {
    Play,   // the mini-games
    Photo,  // the photo scene: sad eyes shown happy, no closed-eye layer
};

// Where the doll goes: its 1 x 2 canvas drawn `height` world units tall centred on the parent,
// layers from `sortingOrder` up in the hub's order.
struct OutfitPlacement {
    float height = 6.25f;
    int sortingOrder = 0;
};

// Builds the layer objects under parent (named as the layers; closeEye starts hidden).
OutfitLayers buildOutfitLayers(eng::GameObject& parent, const OutfitPlacement& placement = {});

// Sets the layers' sprites from the stored outfit keys.
void cloth(const OutfitLayers& layers, const eng::Store& store, OutfitVariant variant = OutfitVariant::Play);

}  // namespace pirouelle

#pragma once
// The girl dressed from an outfit: the world doll of frame/doll/doll.h in a play scene, or interface
// images in a panel, dressed from the outfit keys. It only reads the keys and sets pictures (no touch areas),
// and ignores paths that are not safe.
#include <functional>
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
    // The pet and its eye and tail; only the interface doll has them.
    eng::GameObject *pet = nullptr, *petEye = nullptr, *petTail = nullptr;
};

enum class OutfitVariant {
    Play,   // the mini-games
    Photo,  // the photo scene: sad eyes shown happy, no closed-eye layer
};

// The doll as interface images filling parent (its rectangle 1 x 2), pet included, every layer bare.
OutfitLayers buildOutfitImages(eng::GameObject& parent);

// An outfit key's value, already read by the outfit rule.
using OutfitReader = std::function<std::string(const std::string& key)>;

// Sets the layers' pictures from the stored outfit keys, or from any outfit; an image layer with
// nothing to show is hidden.
void cloth(const OutfitLayers& layers, const eng::Store& store, OutfitVariant variant = OutfitVariant::Play);
void cloth(const OutfitLayers& layers, const OutfitReader& read, OutfitVariant variant = OutfitVariant::Play);

}  // namespace pirouelle

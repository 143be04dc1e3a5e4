#pragma once
// The doll's canvas and layer order. Every picture of the girl is one 512 x 1024 canvas (see
// docs/doll-canvas.md), drawn centred on the object that holds her layers, so all layers line up.
#include "platform/core/math.h"

namespace pirouelle {

struct DollCanvas {
    static constexpr float kUnitsWide = 512, kUnitsTall = 1024;
    float height = 6.25f;  // world units the canvas is drawn tall

    constexpr eng::Vec2 size() const { return {height / 2, height}; }
    // A canvas point (canvas units, y down) in the local space of the object holding the layers.
    constexpr eng::Vec2 at(float x, float y) const {
        return {(x / kUnitsWide - 0.5f) * (height / 2), (0.5f - y / kUnitsTall) * height};
    }
};

// Back to front, added to a scene's own sorting order. Equal orders never show together (open and shut
// eyes, the down and the up hair); the tear drip is a particle effect in front of the bottoms.
namespace doll_order {
inline constexpr int kPet = 1, kBody = 2, kDirt = 3, kLips = 4, kEyes = 5, kTears = 6, kTearDrip = 7, kDown = 7,
                     kUp = 8, kSviter = 9, kShoes = 10, kSumki = 11, kHair = 12, kEar = 13, kUkras = 14,
                     kAccess = 15, kSmell = 16, kStinkCloud = 17;
}

}  // namespace pirouelle

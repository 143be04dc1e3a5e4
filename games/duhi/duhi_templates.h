#pragma once
// The objects the perfume game creates while it runs: ingredients, pop-ups, the rejected ingredient
// and the praise word; the bottle places' reveal.
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace pirouelle::duhi {

// Draw order of the game's world pictures, back to front.
inline constexpr int kShelfOrder = 5, kBeltOrder = 10, kCauldronBackOrder = 12, kZoneOrder = 15, kFruitOrder = 20,
                     kBottleOrder = 25, kCauldronFrontOrder = 30, kEffectOrder = 40, kPopUpOrder = 45;

// Where ingredients ride: the left end of the chain (off the screen) and the height on the belt.
inline constexpr eng::Vec2 kFruitStart{-4.2f, 0.62f};
inline constexpr float kFruitSize = 0.64f, kFruitRadius = 0.22f;
inline constexpr eng::Vec2 kCauldronMouth{0, -0.42f};

// An ingredient: a body that only moves by its velocity (gravity comes with the press), a trigger
// circle the zone sees, and ScriptFruit. The controller sets its picture.
eng::Template fruitTemplate();
eng::Template plusOneTemplate();
eng::Template oopsTemplate();
// A wrong ingredient thrown back out of the cauldron; the controller sets its picture.
eng::Template badFruitTemplate();
// The praise word of a finished perfume; the controller sets its picture and place.
eng::Template coolTemplate();

// A bottle place: waits inside the cauldron and, on "reveal", rises out of it onto its shelf place.
void addBottleReveal(eng::GameObject& place, eng::Vec2 shelfAt);

}  // namespace pirouelle::duhi

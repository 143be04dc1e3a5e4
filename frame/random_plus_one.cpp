/*
 * Spawns the shared "+1" pop-up and names it by kind; a kind other than Coin gets the crystal
 * look.
 */
#include "frame/random_plus_one.h"

#include "core/layout/plus_one.h"

namespace pirouelle {

eng::GameObject& randomPlusOne(eng::GameObject& canvas, eng::Vec2 screen, pickup::Pickup kind) {
    auto& pop = spawnPlusOne(canvas, screen, kind == pickup::Pickup::Coin ? kPlusOneCoin : kPlusOneCrystal);
    pop.setName(kind == pickup::Pickup::Coin ? "plus1Yellow" : "plus1Blue");
    return pop;
}

}  // namespace pirouelle

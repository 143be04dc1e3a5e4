#pragma once
// randomPlusOne: the "+1" that pops up by an in-run counter when a caught coin or crystal is counted.
// It is the shared pop-up of core/layout/plus_one.h (grows in, rises, fades and removes itself after
// 0.85 seconds) in the pickup's colour, so the lift and the parachute games show the same one.
//
//     randomPlusOne(frontCanvas, {870, 300}, pickup::Pickup::Coin);
#include "frame/coin_lift.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace pirouelle {

// `screen` is the pop-up's centre in design pixels of the canvas (or element) it is created under.
eng::GameObject& randomPlusOne(eng::GameObject& canvas, eng::Vec2 screen, pickup::Pickup kind);

}  // namespace pirouelle

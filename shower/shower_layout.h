#pragma once
// How the shower scene is put together: the drawing order, the doll's canvas, and the builders of the
// girl and of the tools that the scene's layout calls.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "shower/shower_places.h"

namespace eng {
class Engine;
}

namespace pirouelle {
class BathRoom;
class ShowerGirl;
}  // namespace pirouelle

namespace pirouelle::shower {

// Drawing order in the world: the girl's layers 2..17, then foam, drops and water, tools, effects, hint.
inline constexpr int kFoamOrder = 20, kDropOrder = 21, kDripOrder = 22, kRainOrder = 23, kToolOrder = 25,
                     kEffectOrder = 40, kHintOrder = 50;

// A point of the doll's canvas (512 x 1024 units, y down) in the girl's local space.
eng::Vec2 onCanvas(float x, float y);
// A sprite child of parent, drawn at size in the given order.
eng::GameObject& sprite(eng::GameObject& parent, const std::string& name, const std::string& path, eng::Vec2 size,
                        int order);

// The girl on the tray: her face and hair, the dirty look, her trigger for the foam, the 25 drops.
ShowerGirl& buildGirl(eng::Engine& e, BathRoom& br);
// The washcloth, the towel with its celebration, the shower head with its hose and water.
void buildTools(eng::Engine& e, ShowerGirl& g);
// The finger hint that points at the next step's tool.
void buildFinger(eng::Engine& e, ShowerGirl& g);

}  // namespace pirouelle::shower

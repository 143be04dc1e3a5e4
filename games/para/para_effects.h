#pragma once
// The pairs game's particle effects: the sparkle of a turned card, the burst of a pair leaving, the
// firework of the last pair, and the little plane that crosses the sky.
#include "platform/core/object.h"

namespace eng {
class Engine;
}

namespace pirouelle::para {

// Effects over a card of the board (design screen point), drawn above the board and under the panels.
eng::GameObject& turnSparkle(eng::Engine& e, const std::string& name, eng::Vec2 screen);
eng::GameObject& pairBurst(eng::Engine& e, const std::string& name, eng::Vec2 screen);
eng::GameObject& firework(eng::Engine& e, eng::Vec2 screen);
// The plane: one flight from the left edge to the right each time it plays, behind the girl.
eng::GameObject& plane(eng::Engine& e, float screenY, int sortingOrder);

}  // namespace pirouelle::para

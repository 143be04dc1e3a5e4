/*
 * Finds the controller on the main camera at start and passes touches to pressPresent, which
 * ignores repeats.
 */
#include "games/rings/present_ring.h"

#include "games/rings/rings.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace pirouelle {

void PresentRing::start() {
    if (eng::GameObject* cam = engine().scenes().findWithTag("MainCamera")) rn = cam->get<Rings>();
}

void PresentRing::onTouchDown() {
    if (rn) rn->pressPresent();
}

}  // namespace pirouelle

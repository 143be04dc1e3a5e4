/*
 * Follows one ingredient along the belt and turns its position and trigger contacts into calls on
 * the controller. It ends once, either past the right edge or in the cauldron.
 */
#include "games/duhi/script_fruit.h"

#include "games/duhi/duhi.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigid_body.h"

namespace pirouelle {

void ScriptFruit::awake() {
    rb = object().get<eng::RigidBody2D>();
    if (eng::GameObject* cam = engine().scenes().findWithTag("MainCamera")) duhi = cam->get<Duhi>();
}

void ScriptFruit::update(float) {
    if (!duhi || gone_) return;
    const eng::Vec3 p = object().worldPosition();
    // The flag limits this to one request per ingredient; from -4.2 to -3.0 gives a spacing of
    // about 1.2 units.
    if (!createNext && p.x > kCreateNextX) {
        createNext = true;
        duhi->createFruit();
    }
    if (createNext && p.x > kLeaveX) {
        gone_ = true;
        duhi->deleteFruit(&object());
        return;
    }
    if (p.y < kCauldronY) {
        gone_ = true;
        duhi->checkFruit(&object());
    }
}

bool ScriptFruit::inZone(const eng::Contact& c, const char* tag) const {
    // Ignoring pressed ingredients keeps a falling one from clearing the zone.
    return duhi && !gone_ && !pressed && c.other.compareTag(tag);
}

void ScriptFruit::onTriggerEnter(const eng::Contact& c) {
    if (inZone(c, "InCollider")) duhi->setFruitInQuad(&object());
}

void ScriptFruit::onTriggerExit(const eng::Contact& c) {
    if (inZone(c, "OutCollider")) duhi->delFruitInQuad();
}

}  // namespace pirouelle

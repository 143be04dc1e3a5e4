/*
 * Spins the ball's picture each frame and ends the ball in one of two ways. Leaving over the top
 * calls instB for a new ball; a first contact passes the tag, object and position of the hit to
 * collisia.
 */
#include "games/rings/ball_rotate.h"

#include "games/rings/rings.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigid_body.h"

namespace pirouelle {

void BallRotate::awake() {
    rb = object().get<eng::RigidBody2D>();
    if (!t) t = object().child("picture");
}

void BallRotate::start() {
    if (eng::GameObject* cam = engine().scenes().findWithTag("MainCamera")) rngs = cam->get<Rings>();
}

void BallRotate::update(float) {
    if (object().destroyed()) return;
    if (t) t->transform.localRotation += kSpin;
    if (object().worldPosition().y > kLeaveY) {
        if (rngs) rngs->instB();
        engine().scenes().destroy(object());
    }
}

void BallRotate::onCollisionEnter(const eng::Contact& c) {
    // Touching two neighbouring segments can bring two contacts, and a second report would burst a
    // segment or cost a heart again.
    if (!flag || object().destroyed()) return;
    flag = false;
    eng::Vec3 p = object().worldPosition();
    if (rngs) rngs->collisia(c.other.tag(), &c.other, {p.x, p.y});
    engine().scenes().destroy(object());
}

}  // namespace pirouelle

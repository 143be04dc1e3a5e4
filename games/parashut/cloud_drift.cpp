/*
 * Adds a share of the panel body's vertical velocity to the object's local height, keeping any
 * overshoot when it wraps.
 */
#include "games/parashut/cloud_drift.h"

#include "platform/physics/rigid_body.h"

namespace pirouelle {

void CloudDrift::update(float dt) {
    auto* body = panel ? panel->get<eng::RigidBody2D>() : nullptr;
    if (!body) return;
    eng::Vec3 p = object().localPosition();
    p.y += body->velocity().y * share * dt;
    if (p.y > top) p.y = bottom + (p.y - top);
    object().setLocalPosition(p);
}

}  // namespace pirouelle

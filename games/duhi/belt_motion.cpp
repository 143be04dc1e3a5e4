/*
 * Slides the tread marks and turns the rollers by the velocity Duhi reports, and leaves them still
 * when it is zero.
 */
#include "games/duhi/belt_motion.h"

#include <cmath>

#include "games/duhi/duhi.h"

namespace pirouelle {

void BeltMotion::update(float dt) {
    const float v = duhi ? duhi->beltVelocity() : 0;
    if (v == 0) return;
    for (eng::GameObject* t : treads) {
        eng::Vec3 p = t->localPosition();
        // Adding span before fmod keeps small backward steps positive. With the defaults, a mark
        // reaching 3.3 wraps to -3.1.
        p.x = left + std::fmod(p.x - left + v * dt + span, span);
        t->setLocalPosition(p);
    }
    const float degrees = v * dt / rollerRadius * 57.29578f;
    for (eng::GameObject* r : rollers) r->transform.localRotation -= degrees;
}

}  // namespace pirouelle

/*
 * Applies the breath to the object's height and passes the same time step to the blink.
 */
#include "frame/doll/doll_idle.h"

namespace pirouelle {

void DollIdle::update(float dt) {
    time_ += dt;
    const float s = breath_.scaleAt(time_);
    const float pivot = rest_.y + solesY_;
    object().transform.localScale.y = s;
    // With rest y 0, soles at -2 and s = 1.01, y becomes 0.02, which puts the soles back at -2.
    object().setLocalPosition(eng::Vec2{rest_.x, pivot - s * solesY_});
    blink_.advance(dt);
}

}  // namespace pirouelle

/*
 * Runs two independent loops on the frame time: a sine that stretches her height for breath, and a
 * countdown that drops below zero while her eyes are shut.
 */
#include "shower/girl_idle.h"

#include <cmath>
#include <iterator>

namespace pirouelle {

namespace {
constexpr float kGaps[] = {3.4f, 2.6f, 4.8f, 3.9f, 2.9f};
constexpr float kShut = 0.13f;
constexpr float kBreathPeriod = 3.4f;
}  // namespace

void GirlIdle::update(float dt) {
    time_ += dt;
    breathe();
    blink(dt);
}

void GirlIdle::onDisable() {
    // Stopped mid-blink, she is left with her eyes as the controller sets them.
    shut_ = false;
    untilBlink_ = kGaps[0];
}

void GirlIdle::breathe() {
    const float s = 1.0f + 0.006f * std::sin(2.0f * eng::kPi * time_ / kBreathPeriod);
    const float pivot = rest_.y + solesY_;
    object().transform.localScale.y = s;
    // Scaling moves the soles to s * solesY_ from the origin; shifting the origin by the
    // difference cancels that.
    object().setLocalPosition(eng::Vec2{rest_.x, pivot - s * solesY_});
}

void GirlIdle::blink(float dt) {
    untilBlink_ -= dt;
    bool shut = untilBlink_ <= 0;
    // Eyes shut at 0 and open at -0.13, when the next gap starts; after the fifth comes the first
    // again.
    if (untilBlink_ <= -kShut) {
        gap_ = (gap_ + 1) % int(std::size(kGaps));
        untilBlink_ = kGaps[gap_];
        shut = false;
    }
    if (shut != shut_) showEyes(shut);
}

void GirlIdle::showEyes(bool shut) {
    shut_ = shut;
    if (eye_) eye_->setActive(!shut);
    if (closeEye_) closeEye_->setActive(shut);
}

}  // namespace pirouelle

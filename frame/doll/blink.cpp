/*
 * Runs the blink as one countdown that continues below zero, and computes the breath as a sine of
 * time.
 */
#include "frame/doll/blink.h"

#include <algorithm>
#include <cmath>

namespace pirouelle {

void Blink::advance(float dt) {
    untilBlink_ -= dt;
    bool shut = untilBlink_ <= 0;
    // Between 0 and -0.13 the eyes are shut; past that the next gap is loaded, counted from the
    // reopening. A frame that crosses both limits shows no blink.
    if (untilBlink_ <= -kShut) {
        gap_ = (gap_ + 1) % int(times_.gaps.size());
        untilBlink_ = times_.gaps[size_t(gap_)];
        shut = false;
    }
    if (shut == shut_ || !eye_ || !closeEye_) return;
    shut_ = shut;
    eye_->setActive(!shut);
    closeEye_->setActive(shut);
}

void Blink::keepOpen(float seconds) { untilBlink_ = std::max(untilBlink_, seconds); }

void Blink::restart() {
    shut_ = false;
    untilBlink_ = times_.gaps[0];
}

float Breath::scaleAt(float time) const { return 1.0f + depth * std::sin(2.0f * eng::kPi * time / period); }

}  // namespace pirouelle

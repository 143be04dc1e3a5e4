#include "games/para/card_flip.h"

#include <algorithm>

namespace pirouelle {

void CardFlip::onEnable() {
    t_ = 0;
    apply();
}

void CardFlip::update(float dt) {
    if (t_ >= duration) return;
    t_ += dt;
    apply();
}

void CardFlip::apply() {
    const float f = std::clamp(t_ / duration, 0.0f, 1.0f);
    // Eases out: quick at first, settling flat. Never quite zero, so the card stays pressable.
    const float width = 0.1f + 0.9f * (1 - (1 - f) * (1 - f));
    object().transform.localScale = {width, 1};
}

}  // namespace pirouelle

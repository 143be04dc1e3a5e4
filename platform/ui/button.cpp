#include "platform/ui/button.h"

namespace eng {

void Button::click() {
    if (!interactable || !enabled()) return;
    // A listener may add or drop listeners; this click runs the ones it started with.
    auto listeners = onClick;
    for (auto& f : listeners)
        if (f) f();
}

Color Button::tint() const {
    if (!interactable) return disabledTint;
    return pressed_ ? pressedTint : Color{};
}

bool Button::onPointerDown(const PointerEvent&) {
    if (!interactable) return false;
    pressed_ = true;
    return true;
}

void Button::onPointerUp(const PointerEvent&, bool inside) {
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && inside) click();
}

void Button::inspect(Inspection& out) const {
    out.interactable = interactable;
    if (!op.empty()) out.op = op;
}

}  // namespace eng

#include "platform/ui/topmost_button.h"

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/hit_test.h"
#include "platform/ui/ui_rect.h"

namespace eng {

namespace {
bool reachable(Engine& engine, const GameObject& button, Vec2 at) {
    for (const GameObject* p = uiTopmostAt(engine, at); p; p = p->parent())
        if (p == &button) return true;
    return false;
}
}  // namespace

Button* topmostButton(Engine& engine, const std::function<bool(const Button&)>& matches) {
    Button* best = nullptr;
    int bestOrder = 0;
    // Tree order is drawing order within a canvas, so a later match of the same canvas is on top.
    for (GameObject* o : engine.scenes().allObjects(false)) {
        Button* b = o->get<Button>();
        if (!b || !b->enabled() || !b->interactable || !o->activeInHierarchy() || !matches(*b)) continue;
        // Only a button a finger could press: its centre shows and nothing above covers it.
        std::optional<Rect> shown = uiVisibleRect(*o);
        if (!shown || !reachable(engine, *o, shown->centre())) continue;
        int order = canvasOrderOf(*o);
        if (!best || order >= bestOrder) {
            best = b;
            bestOrder = order;
        }
    }
    return best;
}

}  // namespace eng

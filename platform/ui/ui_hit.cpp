#include <algorithm>
#include <vector>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/hit_test.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace eng {

namespace {
bool takesPresses(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && g->raycastTarget) return true;
    return false;
}
}  // namespace

GameObject* uiTopmostAt(Engine& engine, Vec2 screen) {
    struct Candidate {
        int order;
        GameObject* object;
    };
    std::vector<Candidate> found;
    for (GameObject* o : engine.scenes().allObjects(false))
        if (takesPresses(*o)) found.push_back({canvasOrderOf(*o), o});
    // The drawing order: by canvas, then tree order; the last drawn is on top.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        std::optional<Rect> r = uiVisibleRect(*it->object);
        if (!r || !r->contains(screen)) continue;
        // A canvas below 0 draws behind the world: a touch area there is on top of it.
        if (it->order < 0 && touchTopmostAt(engine, screenToWorld(engine, screen))) return nullptr;
        return it->object;
    }
    return nullptr;
}

std::optional<Rect> uiScreenRect(GameObject& object) {
    if (!takesPresses(object)) return std::nullopt;
    return uiVisibleRect(object);
}

}  // namespace eng

// The world half of the input layer's hit tests: which touch area takes a press.
#include <algorithm>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/hit_test.h"
#include "platform/physics/touch_area.h"
#include "platform/render/drawable.h"

namespace eng {

namespace {

// An object's place in the drawing order, used to choose between areas under the same point.
// `treeIndex` is its position in the scene list and settles ties.
struct Layer {
    int sortingOrder;
    float z;
    size_t treeIndex;
    // Drawn later means on top: higher sorting order, then nearer (smaller z), then later in the tree.
    bool above(const Layer& o) const {
        if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
        if (z != o.z) return z < o.z;
        return treeIndex > o.treeIndex;
    }
};

Layer layerOf(GameObject& o, size_t treeIndex) {
    // The first enabled drawable outside the UI decides, even if later ones would sort higher. An
    // object without one ranks at sorting order 0 and its own world z, so an area with no picture
    // can still be compared.
    for (auto& c : o.components())
        if (c->enabled())
            if (auto* d = dynamic_cast<Drawable*>(c.get())) {
                DrawKey k = d->drawKey();
                if (!k.ui) return {k.sortingOrder, k.z, treeIndex};
            }
    return {0, o.worldPosition().z, treeIndex};
}

bool takesPressAt(GameObject& o, Vec2 world) {
    for (TouchArea* t : o.getAll<TouchArea>())
        if (t->enabled() && t->contains(world)) return true;
    return false;
}

}  // namespace

GameObject* touchTopmostAt(Engine& engine, Vec2 world) {
    GameObject* best = nullptr;
    Layer bestLayer{};
    std::vector<GameObject*> objects = engine.scenes().allObjects(false);
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        // The cheap checks come first, as the hit test may have to build a mask.
        if (!o.get<TouchArea>() || o.heldInHierarchy() || !takesPressAt(o, world)) continue;
        Layer layer = layerOf(o, i);
        // `bestLayer` means nothing until the first hit, so `best` is checked before comparing.
        if (!best || layer.above(bestLayer)) best = &o, bestLayer = layer;
    }
    return best;
}

// The union of the enabled areas' bounds, or none if no enabled area has bounds.
std::optional<Rect> touchWorldRect(GameObject& object) {
    std::optional<Rect> out;
    for (TouchArea* t : object.getAll<TouchArea>()) {
        if (!t->enabled()) continue;
        auto r = t->worldBounds();
        if (!r) continue;
        if (!out) {
            out = r;
            continue;
        }
        // Rectangles hold sizes, so far edges are compared and turned back into a size: x 0, width
        // 2 joined with x 5, width 1 gives x 0, width 6.
        float x0 = std::min(out->x, r->x), y0 = std::min(out->y, r->y);
        float x1 = std::max(out->x + out->w, r->x + r->w), y1 = std::max(out->y + out->h, r->y + r->h);
        out = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return out;
}

}  // namespace eng

/*
 * Converts points between the design-sized screen, with y down from the top left, and the world,
 * with y up. A camera contributes its position and its view size, where `orthographicSize` is half
 * the visible height; its rotation plays no part. The free functions use the main camera, or a
 * fixed view around the origin when there is none.
 */
#include "platform/render/camera.h"

#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace eng {

Vec2 Camera::screenToWorld(Vec2 s) const {
    Vec2 c = object().worldPosition().xy();
    // At size 5, the screen's top edge lands 5 units above the camera.
    return {c.x + (s.x / kDesignWidth - 0.5f) * 2.0f * halfWidth(),
            c.y + (0.5f - s.y / kDesignHeight) * 2.0f * orthographicSize};
}

Vec2 Camera::worldToScreen(Vec2 w) const {
    Vec2 c = object().worldPosition().xy();
    return {((w.x - c.x) / (2.0f * halfWidth()) + 0.5f) * kDesignWidth,
            (0.5f - (w.y - c.y) / (2.0f * orthographicSize)) * kDesignHeight};
}

// An enabled camera on a tagged object wins over others; the result is null if none is enabled.
Camera* mainCamera(Engine& engine) {
    for (GameObject* o : engine.scenes().findAllWithTag("MainCamera"))
        if (auto* c = o->get<Camera>(); c && c->enabled()) return c;
    for (GameObject* o : engine.scenes().allObjects(false))
        if (auto* c = o->get<Camera>(); c && c->enabled()) return c;
    return nullptr;
}

Vec2 screenToWorld(Engine& engine, Vec2 s) {
    if (Camera* c = mainCamera(engine)) return c->screenToWorld(s);
    const float hh = 5.0f, hw = hh * kDesignWidth / kDesignHeight;
    return {(s.x / kDesignWidth - 0.5f) * 2 * hw, (0.5f - s.y / kDesignHeight) * 2 * hh};
}

Vec2 worldToScreen(Engine& engine, Vec2 w) {
    if (Camera* c = mainCamera(engine)) return c->worldToScreen(w);
    // Must match the default view in screenToWorld(), or the two conversions stop being inverses.
    const float hh = 5.0f, hw = hh * kDesignWidth / kDesignHeight;
    return {(w.x / (2 * hw) + 0.5f) * kDesignWidth, (0.5f - w.y / (2 * hh)) * kDesignHeight};
}

}  // namespace eng

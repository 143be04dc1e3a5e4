#pragma once
// The orthographic camera: 10 world units tall over the 9:16 design screen (1080 x 1920 pixels).
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

constexpr float kDesignWidth = 1080.0f;
constexpr float kDesignHeight = 1920.0f;

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the visible height in world units
    Color background{0.95f, 0.9f, 0.95f, 1.0f};

    float halfWidth() const { return orthographicSize * kDesignWidth / kDesignHeight; }
    float pixelsPerUnit() const { return kDesignHeight / (2.0f * orthographicSize); }
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
};

// The active camera of the scene (on the object tagged "MainCamera"), or nullptr.
Camera* mainCamera(Engine& engine);
// Conversions through the main camera; a scene without one uses a camera at the origin.
Vec2 screenToWorld(Engine& engine, Vec2 screen);
Vec2 worldToScreen(Engine& engine, Vec2 world);

}  // namespace eng

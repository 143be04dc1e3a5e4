#pragma once
// Hit tests the input layer and the driver ask of the interface and of the touch areas.
#include <optional>

#include "platform/core/math.h"

namespace eng {
class Engine;
class GameObject;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The topmost interface element under a design-screen point that takes pointer input, or null.
GameObject* uiTopmostAt(Engine& engine, Vec2 screen);
// The topmost object whose touch area contains a world point, or null.
GameObject* touchTopmostAt(Engine& engine, Vec2 world);

// The design-screen rectangle of an interface element that takes pointer input.
std::optional<Rect> uiScreenRect(GameObject& object);
// The world bounds of an object's touch area (x, y is the lower-left corner).
std::optional<Rect> touchWorldRect(GameObject& object);
}  // namespace eng

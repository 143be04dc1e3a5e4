#pragma once
// Where an object takes presses in the world. The input layer gives a press to the topmost touch area
// under it (touchTopmostAt in platform/input/hit_test.h), whose object's components get onTouchDown
// and onTouchUp.
//
// The default shape is the outline of the object's SpriteRenderer picture: a point hits where the
// picture, as drawn now (its current sprite, size, flip and the object's transform), is opaque. A new
// sprite on the renderer gives a new outline by itself; an empty sprite or a disabled renderer takes
// no presses. The other shapes are in the object's local space.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/hit_test.h"
#include "platform/physics/alpha_mask.h"

namespace eng {

class SpriteRenderer;

class TouchArea : public Component {
public:
    enum class Shape { Sprite, Polygon, Box, Circle };

    TouchArea() = default;
    explicit TouchArea(Shape s) : shape(s) {}

    Shape shape = Shape::Sprite;
    std::vector<Vec2> points;  // Polygon
    Vec2 size{1, 1};           // Box
    float radius = 0.5f;       // Circle
    Vec2 offset{};             // Polygon, Box, Circle
    float alphaThreshold = 0.1f;  // Sprite: alpha above this is solid

    bool contains(Vec2 world) const;
    // World bounds of the area (x, y the lower-left corner); none when it has no shape.
    std::optional<Rect> worldBounds() const;
    // A world point that lies inside the area (the driver taps there), if the area has any.
    std::optional<Vec2> pointInside() const;

private:
    struct Picture {
        std::string path;
        Vec2 size;  // drawn size in the object's local units
        bool flipX, flipY;
    };
    std::optional<Picture> picture() const;
    const AlphaMask* maskFor(const Picture& pic) const;
    // Local point <-> fractions across the picture (v downwards).
    static SDL_FPoint toPicture(const Picture& pic, Vec2 local);
    static Vec2 fromPicture(const Picture& pic, float u, float v);
    std::vector<Vec2> localOutline() const;  // corners or points whose bounds cover the area

    mutable std::string maskPath_;
    mutable int maskW_ = 0, maskH_ = 0;
    mutable float maskThreshold_ = -1;
    mutable AlphaMask mask_;
};

// Switches every touch area of an object and its children on or off.
void setTouchAreasEnabled(GameObject& root, bool on);

}  // namespace eng

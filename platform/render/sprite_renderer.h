#pragma once
// A picture in the world: drawn centred on its object, with the object's world rotation and scale.
#include <string>

#include "platform/core/inspect.h"
#include "platform/core/object.h"
#include "platform/render/drawable.h"
#include "platform/render/fade.h"

namespace eng {

class SpriteRenderer : public Component, public Drawable, public Inspectable, public Fadeable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spritePath, Color tint = {}) : sprite(std::move(spritePath)), color(tint) {}

    std::string sprite;   // resource path; empty draws nothing
    Color color;          // multiplies the picture; alpha fades it (and so does an animated fade, fade.h)
    Vec2 size{};          // world units; 0 x 0: the picture's own size at 100 units per world unit
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    void setSprite(std::string path) { sprite = std::move(path); }
    // The drawn size in world units before the object's scale (the natural size when size is 0 x 0).
    Vec2 drawnSize() const;

    DrawKey drawKey() const override;
    void draw(DrawContext& ctx) override;
    void inspect(Inspection& out) const override;

    static constexpr float kNaturalUnitsPerWorldUnit = 100.0f;
};

}  // namespace eng

#pragma once
// A scrolling viewport: its object's rectangle is the viewport, `content` (a child with a UiRect) moves
// by drags with inertia and springs back inside the bounds. Children draw clipped to the viewport.
// Give its object an Image (any colour, alpha 0 is fine) so presses between the tiles reach it.
#include "platform/core/object.h"
#include "platform/core/pointer.h"
#include "platform/input/hit_test.h"

namespace eng {

class ScrollView : public Component, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    GameObject* content = nullptr;  // a child of this object
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;         // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after a second
    bool clip = true;
    Vec2 velocity{};                 // design pixels per second, y down

    // 1: the content's top shows at the viewport's top; 0: its bottom at the viewport's bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    // 0: the content's left edge at the viewport's left; 1: its right edge at the viewport's right.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    // The content's anchored position (what scrolling changes), design pixels, y down.
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 p);
    void stopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    bool wantsDrag() const override { return true; }
    bool onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent&, bool) override { dragging_ = false; }
    void onPointerCancel() override { dragging_ = false; }
    // A wheel notch moves the content kWheelStep design pixels: a vertical wheel scrolls a horizontal
    // list too. The content stops at its ends.
    bool onWheel(Vec2 notches) override;
    static constexpr float kWheelStep = 120.0f;
    // Moves the content by a distance in design pixels, as a drag of that length does, within the ends.
    void scrollBy(Vec2 screenDistance);
    void onDisable() override;
    void lateUpdate(float dt) override;

private:
    // How far the content must move (in viewport units) to be inside the bounds if it moved by delta.
    Vec2 offsetToBounds(Vec2 delta) const;
    Rect viewRect() const;
    Rect contentRect() const;
    Vec2 screenToLocal(Vec2 screenDelta) const;

    bool dragging_ = false;
    Vec2 pressScreen_{}, startPosition_{}, previousPosition_{};
};

}  // namespace eng

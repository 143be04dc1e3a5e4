#pragma once
// Interface layout on the 1080 x 1920 design screen, in design pixels with y running DOWN everywhere:
// anchors, pivots and positions count from the top-left corner (anchor 0,0 is the parent's top-left,
// 1,1 its bottom-right). An element's rectangle is anchored in its parent's rectangle:
//   corners of the anchors = parent corner + anchorMin / anchorMax * parent size
//   size = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot point = anchor point (the anchors' box at the pivot's fraction) + anchoredPosition
//                 + the object's localPosition x, y (so animations of the position move elements too)
// The object's scale scales the element and its children about the pivot. Rotation is drawn, not laid out.
#include <optional>

#include "platform/core/object.h"
#include "platform/input/hit_test.h"

namespace eng {

class Canvas;

struct UiLayout {
    Vec2 anchorMin{0.5f, 0.5f};  // defaults: a 100 x 100 box in the middle of the parent
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

class UiRect : public Component, public UiLayout {
public:
    UiRect() = default;
    UiRect(const UiLayout& l) : UiLayout(l) {}  // NOLINT: obj.add<UiRect>(UiRect::centered(...))
    void setLayout(const UiLayout& l) { static_cast<UiLayout&>(*this) = l; }

    // A w x h box whose centre sits x, y from the parent's top-left corner.
    static UiLayout centered(float x, float y, float w, float h);
    // A w x h box whose top-left corner sits x, y from the parent's top-left corner.
    static UiLayout topLeft(float x, float y, float w, float h);
    // The parent's whole rectangle, less margins.
    static UiLayout stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Full width of the parent, h tall, its top y below the parent's top.
    static UiLayout topStrip(float y, float h);
};

// An element's rectangle in its own local units and how local units map to the screen:
// screen = offset + scale * local (per axis).
struct UiFrame {
    Rect rect;
    Vec2 offset{};
    Vec2 scale{1, 1};
    Rect toScreen(Rect r) const;
    Vec2 toScreen(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
};

UiFrame uiFrame(const GameObject& object);
// The element's rectangle on the design screen. An object without a UiRect under a canvas has its
// parent's rectangle; a canvas is the whole screen.
Rect screenRect(const GameObject& object);
// The element's rectangle in its parent's local units (after its own scale): what a scroll view moves.
Rect uiLocalRect(const GameObject& object);

// The canvas whose order the object draws in (the nearest, itself included), or null.
Canvas* canvasOf(const GameObject& object);
int canvasOrderOf(const GameObject& object);
// Where clipping scroll views above the object let it show, or nullopt when nothing clips it.
std::optional<Rect> uiClipRect(const GameObject& object);
// The part of the element that shows (its rectangle within its clip), or nullopt when none does.
std::optional<Rect> uiVisibleRect(const GameObject& object);

std::optional<Rect> intersect(const Rect& a, const Rect& b);

}  // namespace eng

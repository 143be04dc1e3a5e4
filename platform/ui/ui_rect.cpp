/*
 * Works out where interface elements land on the design screen and how much of them shows. Each
 * query climbs to a screen root and builds frames back down, one parent at a time, so a change of
 * layout, position or scale anywhere above takes effect on the next call and nothing needs
 * refreshing. Visibility then cuts the resulting rectangle by the scroll views above it, and the
 * canvas lookups give the order to draw in.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace eng {

UiLayout UiRect::centered(float x, float y, float w, float h) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {w, h}}; }
UiLayout UiRect::topLeft(float x, float y, float w, float h) { return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}}; }
// Margins become a negative sizeDelta: left 10, top 20, right 30, bottom 40 on 1080 x 1920 gives a
// box at 10, 20 sized 1040 x 1860.
UiLayout UiRect::stretch(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {0, 0}, {left, top}, {-left - right, -top - bottom}};
}
UiLayout UiRect::topStrip(float y, float h) { return {{0, 0}, {1, 0}, {0, 0}, {0, y}, {0, h}}; }

Rect UiFrame::toScreen(Rect r) const {
    // A negative scale swaps the corners, so the minimum and the absolute difference keep the
    // width and height from going negative.
    Vec2 a = toScreen(Vec2{r.x, r.y}), b = toScreen(Vec2{r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

namespace {
bool hasCanvasAbove(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

// A canvas with a UiRect inside another canvas is not a root: it is laid out in its parent like
// any element. Without a UiRect it fills the screen even when nested.
bool isScreenRoot(const GameObject& o) {
    if (!o.parent()) return true;
    if (!o.get<Canvas>()) return false;
    return !o.get<UiRect>() || !hasCanvasAbove(o);
}

UiFrame fullScreen() { return {{0, 0, kDesignWidth, kDesignHeight}, {0, 0}, {1, 1}}; }

struct Placed {
    Rect rect;   // in the parent's local units, before the element's own scale
    Vec2 pivot;  // in the parent's local units
};

Placed place(const UiRect& r, const Rect& parent, Vec2 extra) {
    Vec2 lo{parent.x + r.anchorMin.x * parent.w, parent.y + r.anchorMin.y * parent.h};
    Vec2 hi{parent.x + r.anchorMax.x * parent.w, parent.y + r.anchorMax.y * parent.h};
    // With centered(540, 960, 200, 100) both anchors fall on the parent's corner, so the size is
    // sizeDelta alone, the pivot is 540, 960 and the box starts at 440, 910.
    Vec2 size{hi.x - lo.x + r.sizeDelta.x, hi.y - lo.y + r.sizeDelta.y};
    Vec2 pivot{lo.x + (hi.x - lo.x) * r.pivot.x + r.anchoredPosition.x + extra.x,
               lo.y + (hi.y - lo.y) * r.pivot.y + r.anchoredPosition.y + extra.y};
    return {{pivot.x - r.pivot.x * size.x, pivot.y - r.pivot.y * size.y, size.x, size.y}, pivot};
}

Placed placeIn(const GameObject& o, const Rect& parent) {
    Vec2 extra = o.transform.localPosition.xy();
    if (const UiRect* r = o.get<UiRect>()) return place(*r, parent, extra);
    Rect moved{parent.x + extra.x, parent.y + extra.y, parent.w, parent.h};
    return {moved, moved.centre()};
}
}  // namespace

UiFrame uiFrame(const GameObject& o) {
    if (isScreenRoot(o)) return fullScreen();
    UiFrame parent = uiFrame(*o.parent());
    Placed p = placeIn(o, parent.rect);
    Vec2 s = o.transform.localScale;
    // Local units of the element: the parent's, scaled about the pivot.
    UiFrame f;
    f.rect = p.rect;
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // Chosen so that the pivot maps to the same screen point with or without the element's scale.
    // Pivot 100 and scale 2 under an unscaled parent give offset -100: local 100 stays at 100,
    // while 150 goes to 200.
    f.offset = {parent.offset.x + parent.scale.x * p.pivot.x * (1 - s.x),
                parent.offset.y + parent.scale.y * p.pivot.y * (1 - s.y)};
    return f;
}

Rect screenRect(const GameObject& o) {
    UiFrame f = uiFrame(o);
    return f.toScreen(f.rect);
}

Rect uiLocalRect(const GameObject& o) {
    if (isScreenRoot(o)) return fullScreen().rect;
    Placed p = placeIn(o, uiFrame(*o.parent()).rect);
    Vec2 s = o.transform.localScale;
    // Only the element's own scale is applied; the parent's is left out because the result stays
    // in the parent's units.
    UiFrame aboutPivot{{}, {p.pivot.x * (1 - s.x), p.pivot.y * (1 - s.y)}, s};
    return aboutPivot.toScreen(p.rect);
}

Canvas* canvasOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (Canvas* c = p->get<Canvas>()) return c;
    return nullptr;
}

int canvasOrderOf(const GameObject& o) {
    Canvas* c = canvasOf(o);
    return c ? c->sortOrder : 0;
}

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch, or have no area, count as not overlapping.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> uiClipRect(const GameObject& o) {
    std::optional<Rect> clip;
    // A canvas ends the search: a nested canvas (an open dropdown list) shows outside its scroll view.
    for (const GameObject* p = o.get<Canvas>() ? nullptr : o.parent(); p; p = p->parent()) {
        const ScrollView* sv = p->get<ScrollView>();
        if (sv && sv->enabled() && sv->clip) {
            Rect view = screenRect(*p);
            auto both = clip ? intersect(*clip, view) : std::optional<Rect>(view);
            // Nullopt would mean that nothing clips, so an empty overlap is kept as a zero-size
            // rectangle, which uiVisibleRect later turns into nothing shown.
            clip = both ? *both : Rect{view.x, view.y, 0, 0};
        }
        // Tested after the scroll view, so one on the canvas object itself still clips.
        if (p->get<Canvas>()) break;
    }
    return clip;
}

std::optional<Rect> uiVisibleRect(const GameObject& o) {
    Rect r = screenRect(o);
    std::optional<Rect> clip = uiClipRect(o);
    if (!clip) return r;
    return intersect(r, *clip);
}

}  // namespace eng

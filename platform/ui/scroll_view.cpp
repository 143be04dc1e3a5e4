/*
 * Moves a content object inside a viewport by changing its anchored position. Pointer drags, the
 * wheel and the normalized setters write that position directly, while lateUpdate carries it on by
 * speed and spring once no drag is held. Bounds questions go through offsetToBounds, which answers
 * with the correction still needed for a proposed move. During a drag lateUpdate only measures
 * speed, so the release has a velocity to start from.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_rect.h"

namespace eng {

namespace {
// Past the bounds a drag moves the content less and less, never more than the viewport's size.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    // The result nears viewSize but stays below it: with a view of 100, a stretch of 100 gives (1
    // - 1/1.55) * 100, about 35.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target (as game engines' smooth damp does).
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step reached or crossed the target: it lands there with speed 0 instead of
    // swinging past. The division needs dt above 0, which lateUpdate ensures.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = (out - target) / dt;
    }
    return out;
}

float axisOffset(float viewMin, float viewMax, float contentMin, float contentMax, float pivot) {
    float viewSize = viewMax - viewMin, contentSize = contentMax - contentMin;
    // Content smaller than the viewport rests where its pivot puts it.
    if (contentSize < viewSize) {
        // The small content is widened to the viewport's size around its pivot, so the edge tests
        // below serve both cases. With 60 in a view of 100 and pivot 0.5, 20 is added on each
        // side, which rests it centred.
        float excess = viewSize - contentSize;
        contentMin -= excess * pivot;
        contentMax += excess * (1 - pivot);
    }
    if (contentMin > viewMin + 0.001f) return viewMin - contentMin;
    if (contentMax < viewMax - 0.001f) return viewMax - contentMax;
    return 0;
}
}  // namespace

Rect ScrollView::viewRect() const { return uiFrame(object()).rect; }

Rect ScrollView::contentRect() const { return content ? uiLocalRect(*content) : Rect{}; }

Vec2 ScrollView::contentPosition() const {
    const UiRect* r = content ? content->get<UiRect>() : nullptr;
    return r ? r->anchoredPosition : Vec2{};
}

void ScrollView::setContentPosition(Vec2 p) {
    if (UiRect* r = content ? content->get<UiRect>() : nullptr) r->anchoredPosition = p;
}

// The delta counts from where the content is now, so callers with a target position pass the
// target minus contentPosition(). An axis that does not scroll gets 0.
Vec2 ScrollView::offsetToBounds(Vec2 delta) const {
    if (!content || movement == Movement::Unrestricted) return {};
    Rect v = viewRect(), c = contentRect();
    c.x += delta.x;
    c.y += delta.y;
    Vec2 pivot{0, 0};
    if (const UiRect* r = content->get<UiRect>()) pivot = r->pivot;
    Vec2 out;
    if (horizontal) out.x = axisOffset(v.x, v.x + v.w, c.x, c.x + c.w, pivot.x);
    if (vertical) out.y = axisOffset(v.y, v.y + v.h, c.y, c.y + c.h, pivot.y);
    return out;
}

Vec2 ScrollView::screenToLocal(Vec2 d) const {
    UiFrame f = uiFrame(object());
    return {f.scale.x != 0 ? d.x / f.scale.x : 0, f.scale.y != 0 ? d.y / f.scale.y : 0};
}

bool ScrollView::onPointerDown(const PointerEvent& e) {
    if (!content || !content->get<UiRect>()) return false;
    dragging_ = true;
    velocity = {};
    pressScreen_ = e.screen;
    // Starting both from the current position keeps the first speed measured in lateUpdate free of
    // a jump.
    startPosition_ = previousPosition_ = contentPosition();
    return true;
}

void ScrollView::onPointerDrag(const PointerEvent& e) {
    if (!dragging_) return;
    // Measured from the press, not from the last event, so the rubber resistance is not applied
    // again to an already shortened move.
    Vec2 moved = screenToLocal(e.screen - pressScreen_);
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    Vec2 position = startPosition_ + moved;
    Vec2 offset = offsetToBounds(position - contentPosition());
    position = position + offset;
    if (movement == Movement::Elastic) {
        Rect v = viewRect();
        // The position now sits on the bound, and the opposite of the offset's direction is
        // outward. Pulled 100 past the left edge of a 100 wide view, the offset is -100 and the
        // content ends about 35 past it.
        position.x -= rubberDelta(offset.x, v.w);
        position.y -= rubberDelta(offset.y, v.h);
    }
    setContentPosition(position);
}

bool ScrollView::onWheel(Vec2 notches) {
    // A wheel move during a drag would be undone by the next drag event, which computes from
    // startPosition_.
    if (!content || !content->get<UiRect>() || dragging_) return false;
    Vec2 d{0, 0};
    if (horizontal && !vertical) d.x = (notches.y - notches.x) * kWheelStep;
    else if (vertical && !horizontal) d.y = notches.y * kWheelStep;
    else d = {-notches.x * kWheelStep, notches.y * kWheelStep};
    if (d == Vec2{}) return false;
    scrollBy(d);
    return true;
}

void ScrollView::scrollBy(Vec2 screenDistance) {
    if (!content || !content->get<UiRect>()) return;
    Vec2 moved = screenToLocal(screenDistance);
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    velocity = {};
    Vec2 position = contentPosition() + moved;
    if (movement != Movement::Unrestricted) position = position + offsetToBounds(position - contentPosition());
    setContentPosition(position);
    // Keeps a move made here during a drag from being measured as drag speed.
    previousPosition_ = position;
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollView::lateUpdate(float dt) {
    if (!content || !content->get<UiRect>() || dt <= 0) return;
    Vec2 position = contentPosition();
    if (dragging_) {
        // The release keeps the speed of the last frames.
        if (inertia) {
            Vec2 now = (position - previousPosition_) * (1 / dt);
            // Blends over about a tenth of a second, so one uneven frame does not decide the
            // throw; at 60 frames a second each new speed weighs about 0.17.
            float k = std::min(1.0f, dt * 10);
            velocity = velocity + (now - velocity) * k;
        }
        previousPosition_ = position;
        return;
    }
    Vec2 offset = offsetToBounds({});
    if (offset == Vec2{} && velocity == Vec2{}) {
        previousPosition_ = position;
        return;
    }
    float* pos[2] = {&position.x, &position.y};
    float* vel[2] = {&velocity.x, &velocity.y};
    float off[2] = {offset.x, offset.y};
    bool axisOn[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axisOn[a]) {
            *vel[a] = 0;
            continue;
        }
        // Past a bound the spring takes over with the current velocity, so a throw runs over the
        // edge smoothly before returning.
        if (movement == Movement::Elastic && off[a] != 0) {
            *pos[a] = smoothDamp(*pos[a], *pos[a] + off[a], *vel[a], elasticity, dt);
            if (std::abs(*vel[a]) < 1) *vel[a] = 0;
        } else if (inertia) {
            *vel[a] *= std::pow(decelerationRate, dt);
            // The power of dt makes the decay independent of frame rate, but it never reaches zero
            // by itself, so slow speeds are cut.
            if (std::abs(*vel[a]) < 1) *vel[a] = 0;
            *pos[a] += *vel[a] * dt;
        } else {
            *vel[a] = 0;
        }
    }
    if (movement == Movement::Clamped) position = position + offsetToBounds(position - contentPosition());
    setContentPosition(position);
    previousPosition_ = position;
}

float ScrollView::verticalNormalizedPosition() const {
    Rect v = viewRect(), c = contentRect();
    float hidden = c.h - v.h;
    if (hidden <= 0) return c.y > v.y ? 0.0f : 1.0f;
    // With a view of 100 at 0 and content of 300 at -50, 200 is hidden and the result is 1 -
    // 50/200 = 0.75.
    return 1 - (v.y - c.y) / hidden;
}

void ScrollView::setVerticalNormalizedPosition(float value) {
    Rect v = viewRect(), c = contentRect();
    float hidden = c.h - v.h;
    if (hidden <= 0) return;
    float targetTop = v.y - (1 - value) * hidden;
    Vec2 p = contentPosition();
    // Shifts by the difference between wanted and current top, so anchors and pivot need no
    // handling. Velocity is left as it was.
    setContentPosition({p.x, p.y + targetTop - c.y});
}

float ScrollView::horizontalNormalizedPosition() const {
    Rect v = viewRect(), c = contentRect();
    float hidden = c.w - v.w;
    if (hidden <= 0) return c.x < v.x ? 1.0f : 0.0f;
    return (v.x - c.x) / hidden;
}

void ScrollView::setHorizontalNormalizedPosition(float value) {
    Rect v = viewRect(), c = contentRect();
    float hidden = c.w - v.w;
    if (hidden <= 0) return;
    // Runs from the left without the vertical flip: 0.25 with 200 hidden puts the left edge 50
    // before the viewport's.
    float targetLeft = v.x - value * hidden;
    Vec2 p = contentPosition();
    setContentPosition({p.x + targetLeft - c.x, p.y});
}

}  // namespace eng

#pragma once
// A fading trail of an object's recent world positions: a ribbon, or a row of dots.
#include <deque>

#include "platform/core/object.h"
#include "platform/render/drawable.h"

namespace eng {

class TrailRenderer : public Component, public Drawable {
public:
    float time = 0.5f;         // seconds a point lives
    float width = 0.2f;        // world units at the head; the tail narrows to endWidth
    float endWidth = 0.0f;
    Color color;               // at the head; the tail fades to endColor
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;  // world units between recorded points
    bool emitting = true;      // false: no new points, the trail fades out
    bool dotted = false;       // dots instead of a ribbon
    float dotSpacing = 0.25f;  // world units between dots
    int sortingOrder = 0;

    // Forgets every point (after a teleport, so no streak joins the two places).
    void clear() { points_.clear(); }
    size_t pointCount() const { return points_.size(); }

    void onEnable() override { clear(); }
    void lateUpdate(float dt) override;
    DrawKey drawKey() const override;
    void draw(DrawContext& ctx) override;

private:
    struct Point {
        Vec2 world;
        double born;
    };
    void dropOld(double now);
    void drawRibbon(DrawContext& ctx, double now);
    void drawDots(DrawContext& ctx, double now);
    Color withFade(Color c) const { return {c.r, c.g, c.b, c.a * fade_}; }
    std::deque<Point> points_;  // oldest first
    float fade_ = 1;  // the fade of the object and its ancestors, this frame
};

}  // namespace eng

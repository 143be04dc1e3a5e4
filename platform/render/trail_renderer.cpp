/*
 * Records where an object has been and draws the path as a ribbon or a row of dots, shifting from
 * the head's width and colour to the end ones with age. lateUpdate() adds points at the back of
 * the queue and dropOld() takes expired ones from the front, so the points run from oldest to
 * newest, an order both drawing methods rely on. draw() rules out short trails and a zero
 * lifetime, and stores the inherited fade, before it picks a shape.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/fade.h"
#include "platform/render/solid_fill.h"

namespace eng {

namespace {
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Clamped before narrowing, as 1.2 would become 306 and not fit in a byte.
SDL_Color toSdl(Color c) {
    auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

// Checking the front is enough because birth times never fall towards the back; a point exactly
// `time` old is kept.
void TrailRenderer::dropOld(double now) {
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
}

void TrailRenderer::lateUpdate(float) {
    double now = engine().gameTime();
    dropOld(now);
    if (!emitting) return;
    Vec2 p = object().worldPosition().xy();
    // Distance is measured from the last stored point, so slow steps add up: with a minimum of 0.1
    // and steps of 0.04, the third step adds a point.
    if (points_.empty() || (p - points_.back().world).length() >= minVertexDistance) points_.push_back({p, now});
    else points_.back().born = now;  // the head stays fresh while the object rests
}

DrawKey TrailRenderer::drawKey() const {
    DrawKey k;
    k.sortingOrder = sortingOrder;
    k.z = object().worldPosition().z;
    return k;
}

void TrailRenderer::draw(DrawContext& ctx) {
    double now = engine().gameTime();
    dropOld(now);
    // Besides needing one segment, this guards the divisions by `time` in both drawing methods.
    if (points_.size() < 2 || time <= 0) return;
    fade_ = inheritedFade(object());
    if (fade_ <= 0) return;
    if (dotted) drawDots(ctx, now);
    else drawRibbon(ctx, now);
}

void TrailRenderer::drawRibbon(DrawContext& ctx, double now) {
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        // Age 0 at the head (newest point), 1 where points die.
        float age = float(std::clamp((now - points_[i].born) / time, 0.0, 1.0));
        // The direction at a point runs from its previous to its next neighbour, so adjoining
        // segments share one edge; an end point stands in for its missing neighbour.
        Vec2 a = ctx.worldToScreen(points_[i > 0 ? i - 1 : i].world);
        Vec2 b = ctx.worldToScreen(points_[i + 1 < n ? i + 1 : i].world);
        Vec2 dir = b - a;
        float len = dir.length();
        // Neighbours that coincide give no direction, so a fixed normal avoids dividing by zero.
        Vec2 normal = len > 0 ? Vec2{-dir.y / len, dir.x / len} : Vec2{0, 1};
        float half = (width + (endWidth - width) * age) * ctx.pixelsPerUnit / 2;
        Vec2 c = ctx.worldToScreen(points_[i].world);
        SDL_Color col = toSdl(withFade(mix(color, endColor, age)));
        verts.push_back({{c.x + normal.x * half, c.y + normal.y * half}, col, {0, 0}});
        verts.push_back({{c.x - normal.x * half, c.y - normal.y * half}, col, {0, 0}});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, and two triangles join them to the next pair:
            // for i = 1 they are 2, 3, 4 and 3, 5, 4.
            int k = int(2 * i);
            indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    fillGeometry(ctx.sdl, ctx.sprites, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
}

void TrailRenderer::drawDots(DrawContext& ctx, double now) {
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    constexpr int kSides = 10;
    auto dot = [&](Vec2 world, float age) {
        Vec2 c = ctx.worldToScreen(world);
        float r = (width + (endWidth - width) * age) * ctx.pixelsPerUnit / 2;
        if (r <= 0.25f) return;
        SDL_Color col = toSdl(withFade(mix(color, endColor, age)));
        int base = int(verts.size());
        verts.push_back({{c.x, c.y}, col, {0, 0}});
        for (int s = 0; s < kSides; ++s) {
            float t = 2 * kPi * float(s) / kSides;
            verts.push_back({{c.x + r * std::cos(t), c.y + r * std::sin(t)}, col, {0, 0}});
            // Each triangle joins the centre to two rim vertices; the remainder brings the last
            // side back to the first rim vertex.
            indices.insert(indices.end(), {base, base + 1 + s, base + 1 + (s + 1) % kSides});
        }
    };
    // Dots sit at fixed distances back from the head.
    if (dotSpacing <= 0) return;
    // Both distances run back from the head across segments, so spacing ignores the stored points.
    // With spacing 0.5 and segments 0.7 and 0.6 long, dots fall at 0 and 0.5, then at 1.0, halfway
    // along the second.
    float next = 0, travelled = 0;
    for (size_t i = points_.size() - 1; i > 0; --i) {
        Vec2 from = points_[i].world, to = points_[i - 1].world;
        float seg = (to - from).length();
        for (; next <= travelled + seg; next += dotSpacing) {
            float t = seg > 0 ? (next - travelled) / seg : 0;
            // Birth time is interpolated as well, so a dot between two points gets an age between
            // theirs.
            double born = points_[i].born + (points_[i - 1].born - points_[i].born) * t;
            dot(from + (to - from) * t, float(std::clamp((now - born) / time, 0.0, 1.0)));
        }
        travelled += seg;
    }
    fillGeometry(ctx.sdl, ctx.sprites, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
}

}  // namespace eng

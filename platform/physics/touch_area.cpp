/*
 * Tests world points against an object's touch shape, and derives world bounds and a point to tap
 * from the same shape. Queries go into local space through the inverse world matrix, and results
 * come back through the matrix. For the sprite shape, picture() reads the renderer as it is now,
 * maskFor() supplies an alpha mask of it, and toPicture() and fromPicture() convert between local
 * units and picture fractions. The mask is a cache that const queries may rewrite, so queries on
 * one area must not run at the same time on several threads.
 */
#include "platform/physics/touch_area.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/physics/polygon_split.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"

namespace eng {

namespace {
constexpr int kMaskLongSide = 128;  // pixels: fine enough for a finger, cheap to keep per picture

// The mean of the corners, not of the area. For a convex piece it lies inside, which pointInside()
// needs; no points give zero instead of a division by zero.
Vec2 centroid(const std::vector<Vec2>& pts) {
    Vec2 c{};
    for (Vec2 p : pts) c = c + p;
    return pts.empty() ? c : c * (1.0f / float(pts.size()));
}
}  // namespace

std::optional<TouchArea::Picture> TouchArea::picture() const {
    auto* sr = object().get<SpriteRenderer>();
    if (!sr || !sr->enabled() || sr->sprite.empty()) return std::nullopt;
    if (!object().engine().renderer().sdl()) return std::nullopt;  // no renderer, no sprite cache
    Vec2 drawn = sr->drawnSize();
    // maskFor() and toPicture() divide by both sides, so a picture must have a positive size.
    if (drawn.x <= 0 || drawn.y <= 0) return std::nullopt;
    return Picture{sr->sprite, drawn, sr->flipX, sr->flipY};
}

const AlphaMask* TouchArea::maskFor(const Picture& pic) const {
    bool wide = pic.size.x >= pic.size.y;
    // The longer side gets 128 pixels and the other follows the proportions: a 4 x 1 picture gives
    // 128 x 32. A very thin one would round to 0, hence the minimum of 1.
    int w = wide ? kMaskLongSide : std::max(1, int(std::lround(kMaskLongSide * pic.size.x / pic.size.y)));
    int h = wide ? std::max(1, int(std::lround(kMaskLongSide * pic.size.y / pic.size.x))) : kMaskLongSide;
    // Flips are not part of the key because they are applied to the coordinates instead. Drawn
    // sizes of equal proportions share a mask too: 4 x 1 and 8 x 2 both need 128 x 32. The
    // returned pointer refers to the member, so a later call that rebuilds the mask changes what
    // it shows.
    if (pic.path != maskPath_ || w != maskW_ || h != maskH_ || alphaThreshold != maskThreshold_) {
        mask_ = AlphaMask(object().engine().renderer().sprites().rasterOnce(pic.path, w, h).get(), alphaThreshold);
        maskPath_ = pic.path;
        maskW_ = w;
        maskH_ = h;
        maskThreshold_ = alphaThreshold;
    }
    return mask_.empty() ? nullptr : &mask_;
}

SDL_FPoint TouchArea::toPicture(const Picture& pic, Vec2 local) {
    // The local origin is the picture's centre with y upwards; fractions start at the top left. In
    // a 4 x 2 picture, local (1, 0.5) gives u 0.75 and v 0.25, and flipX then makes u 0.25.
    float u = local.x / pic.size.x + 0.5f, v = 0.5f - local.y / pic.size.y;
    if (pic.flipX) u = 1 - u;
    if (pic.flipY) v = 1 - v;
    return {u, v};
}

Vec2 TouchArea::fromPicture(const Picture& pic, float u, float v) {
    // Mirrors the fractions before scaling, the reverse of toPicture(), so the two undo each
    // other.
    if (pic.flipX) u = 1 - u;
    if (pic.flipY) v = 1 - v;
    return {(u - 0.5f) * pic.size.x, (0.5f - v) * pic.size.y};
}

bool TouchArea::contains(Vec2 world) const {
    // Testing in local space makes the shape follow the object's rotation and scale; a circle
    // under uneven scale takes presses as an ellipse.
    Vec2 local = object().worldMatrix().inverse().apply(world);
    switch (shape) {
        case Shape::Sprite: {
            auto pic = picture();
            const AlphaMask* mask = pic ? maskFor(*pic) : nullptr;
            if (!mask) return false;
            SDL_FPoint uv = toPicture(*pic, local);
            return mask->solidAt(uv.x, uv.y);
        }
        case Shape::Box: {
            Vec2 d = local - offset;
            return std::fabs(d.x) <= size.x / 2 && std::fabs(d.y) <= size.y / 2;
        }
        case Shape::Circle: return (local - offset).length() <= radius;
        case Shape::Polygon: return polygonContains(points, local - offset);
    }
    return false;
}

std::vector<Vec2> TouchArea::localOutline() const {
    switch (shape) {
        case Shape::Sprite: {
            auto pic = picture();
            const AlphaMask* mask = pic ? maskFor(*pic) : nullptr;
            auto span = mask ? mask->solidBounds() : std::nullopt;
            if (!span) return {};
            // Uses the bounds of the solid pixels, so clear margins don't count. A flip changes
            // the order of the corners, which worldBounds() doesn't mind.
            return {fromPicture(*pic, span->u0, span->v0), fromPicture(*pic, span->u1, span->v0),
                    fromPicture(*pic, span->u1, span->v1), fromPicture(*pic, span->u0, span->v1)};
        }
        case Shape::Box: {
            Vec2 h = size * 0.5f;
            return {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + h, offset + Vec2{-h.x, h.y}};
        }
        case Shape::Circle:
            // The corners of the enclosing square, so the world bounds of a rotated circle come
            // out larger than the circle: at 45 degrees, radius 1 reaches about 1.41 each way.
            return {offset + Vec2{-radius, -radius}, offset + Vec2{radius, -radius}, offset + Vec2{radius, radius},
                    offset + Vec2{-radius, radius}};
        case Shape::Polygon: {
            std::vector<Vec2> out;
            for (Vec2 p : points) out.push_back(p + offset);
            return out;
        }
    }
    return {};
}

std::optional<Rect> TouchArea::worldBounds() const {
    std::vector<Vec2> outline = localOutline();
    if (outline.empty()) return std::nullopt;
    Affine m = object().worldMatrix();
    Vec2 lo = m.apply(outline[0]), hi = lo;
    for (Vec2 p : outline) {
        // Each corner is transformed before the minimum and maximum are taken, since a rotated box
        // has other extremes than its local ones.
        Vec2 w = m.apply(p);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Vec2> TouchArea::pointInside() const {
    Affine m = object().worldMatrix();
    switch (shape) {
        case Shape::Sprite: {
            auto pic = picture();
            const AlphaMask* mask = pic ? maskFor(*pic) : nullptr;
            auto span = mask ? mask->solidBounds() : std::nullopt;
            if (!span) return std::nullopt;
            // The middle of the bounds can be clear, as in a ring, so the search starts there and
            // takes the nearest solid pixel. The result is read unchecked, relying on one being
            // found whenever there are solid bounds.
            auto uv = mask->nearestSolid((span->u0 + span->u1) / 2, (span->v0 + span->v1) / 2);
            return m.apply(fromPicture(*pic, uv->x, uv->y));
        }
        case Shape::Box:
        case Shape::Circle: return m.apply(offset);
        case Shape::Polygon: {
            // The corner mean of a concave outline, such as a U, can fall outside it; that of a
            // convex piece can't. The pieces come from the raw points, so the offset is added
            // afterwards.
            auto pieces = splitConvex(points);
            if (pieces.empty()) return std::nullopt;
            return m.apply(centroid(pieces.front()) + offset);
        }
    }
    return std::nullopt;
}

void setTouchAreasEnabled(GameObject& root, bool on) {
    forEachObject(root, [on](GameObject& o) {
        for (TouchArea* t : o.getAll<TouchArea>()) t->setEnabled(on);
    });
}

}  // namespace eng

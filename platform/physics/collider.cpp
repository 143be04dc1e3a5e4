/*
 * Turns collider fields into a local-space outline, and into a flat list of floats that the
 * physics world compares with the previous one to decide whether fixtures must be rebuilt.
 * Destroying a collider takes it out of the world's records by either of two routes, and whichever
 * comes first clears world_ so that the other does nothing.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_impl.h"
#include "platform/physics/polygon_split.h"

namespace eng {

Collider2D::~Collider2D() {
    if (world_) world_->forgetCollider(*this);
}

void Collider2D::onDestroy() {
    if (world_) world_->forgetCollider(*this);
}

LocalShape BoxCollider2D::localShape() const {
    LocalShape s;
    Vec2 h = size * 0.5f;
    // A box without area yields no pieces, so the collider stays registered but gets no fixtures.
    if (h.x <= 0 || h.y <= 0) return s;
    s.pieces.push_back({offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                        offset + Vec2{-h.x, h.y}});
    return s;
}

void BoxCollider2D::describe(std::vector<float>& key) const { key.insert(key.end(), {size.x, size.y, offset.x, offset.y}); }

LocalShape CircleCollider2D::localShape() const {
    LocalShape s;
    s.circle = true;
    s.centre = offset;
    s.radius = radius;
    return s;
}

void CircleCollider2D::describe(std::vector<float>& key) const { key.insert(key.end(), {radius, offset.x, offset.y}); }

LocalShape PolygonCollider2D::localShape() const {
    // The split depends on the points alone, so a new offset or object scale rebuilds fixtures
    // without splitting again.
    if (points != splitFor_) {
        splitFor_ = points;
        split_ = splitConvex(points, size_t(b2_maxPolygonVertices));
    }
    LocalShape s;
    for (const auto& piece : split_) {
        std::vector<Vec2> moved;
        for (Vec2 p : piece) moved.push_back(p + offset);
        s.pieces.push_back(std::move(moved));
    }
    return s;
}

void PolygonCollider2D::describe(std::vector<float>& key) const {
    key.insert(key.end(), {offset.x, offset.y});
    for (Vec2 p : points) key.insert(key.end(), {p.x, p.y});
}

}  // namespace eng

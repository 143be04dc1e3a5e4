#pragma once
// Colliders: shapes in the object's local space (so the object's scale and rotation apply), moved by
// the RigidBody2D on the object or on its nearest parent that has one; without any, the collider is
// static, on a static body that follows the object's transform.
// A trigger only reports overlaps; a solid collider collides. Disabling the component (setEnabled)
// takes its shapes out of the world: whatever it touched gets an Exit.
// Changes to the fields take effect at the next step.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"

class b2Body;
class b2Fixture;

namespace eng {

// A collider's outline in its object's local space: a circle, or convex pieces.
struct LocalShape {
    bool circle = false;
    Vec2 centre{};
    float radius = 0;
    std::vector<std::vector<Vec2>> pieces;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vec2 offset{};
    float density = 1;  // used by a body with auto mass
    float friction = 0.4f;
    float bounciness = 0;

    virtual LocalShape localShape() const = 0;

    void onDestroy() override;

protected:
    // Every field the shape is built from, to see when it must be rebuilt.
    virtual void describe(std::vector<float>& key) const = 0;

private:
    friend struct PhysicsWorld::Impl;
    PhysicsWorld::Impl* world_ = nullptr;
    uint64_t serial_ = 0;
    uint64_t seenStep_ = 0;
    b2Body* attached_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    Affine builtMatrix_{};
    std::vector<float> builtKey_;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 boxSize = {1, 1}, Vec2 boxOffset = {}) : size(boxSize) { offset = boxOffset; }
    Vec2 size;
    LocalShape localShape() const override;

protected:
    void describe(std::vector<float>& key) const override;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float r = 0.5f, Vec2 circleOffset = {}) : radius(r) { offset = circleOffset; }
    float radius;
    LocalShape localShape() const override;

protected:
    void describe(std::vector<float>& key) const override;
};

// Any simple polygon, convex or not, in either winding; concave ones are split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> pts) : points(std::move(pts)) {}
    std::vector<Vec2> points;
    LocalShape localShape() const override;

protected:
    void describe(std::vector<float>& key) const override;

private:
    mutable std::vector<Vec2> splitFor_;
    mutable std::vector<std::vector<Vec2>> split_;
};

}  // namespace eng

#pragma once
// 2D physics on Box2D: bodies and colliders are components; contacts are gathered during a step and
// delivered to the objects' components after it (Box2D forbids changing the world inside its callbacks).
//
// Components: RigidBody2D (rigid_body.h), BoxCollider2D / CircleCollider2D / PolygonCollider2D
// (collider.h). Units are world units (the camera shows 10 units tall), angles are degrees.
//
// Callbacks (Component::onTriggerEnter/Stay/Exit, onCollisionEnter/Stay/Exit) go to every component of
// both colliders' objects, disabled components included (so a behaviour can switch itself on in
// response), but never to an object that is inactive or already destroyed. Contact::other is the other
// collider's object; when that object is already gone (its Exit comes after it was freed) it is a
// detached stand-in with the same name, tag and last position, valid during the call only.
// Contact::normal points from the other object towards the receiver (collisions only).
#include <memory>

#include "platform/core/math.h"

namespace eng {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: objects' transforms into bodies, the step, bodies back into transforms, callbacks.
    void step(float dt);

    Vec2 gravity() const;
    void setGravity(Vec2 g);  // world units / s^2, (0, -9.81) at start

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

#pragma once
// A body the physics world moves. Dynamic bodies fall and collide; kinematic bodies move only by their
// velocity or their transform; static bodies stay where their transform puts them.
//
// The body exists while its object is active and the component enabled. After every step its position
// and rotation are written into the object's transform (world values, so objects with parents work);
// when game code moves the transform between steps the body is teleported there. The colliders of the
// object and of its children (down to the next RigidBody2D) belong to this body.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"

class b2Body;

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };

class RigidBody2D : public Component {
public:
    explicit RigidBody2D(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~RigidBody2D() override;

    BodyType type() const { return type_; }
    void setType(BodyType t);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    void setKinematic(bool on) { setType(on ? BodyType::Kinematic : BodyType::Dynamic); }

    // A dynamic body's mass (1 at start). With auto mass the colliders' densities give it instead.
    float mass() const;
    void setMass(float m);
    bool useAutoMass() const { return autoMass_; }
    void setUseAutoMass(bool on);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, anticlockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degPerSecond);

    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    // Continuous collision also against other moving bodies (small fast objects).
    bool bullet() const { return bullet_; }
    void setBullet(bool on);

    // A force in world units, acting during the next step.
    void addForce(Vec2 force);
    // An impulse at the centre of mass: the velocity changes by impulse / mass at once.
    void addImpulse(Vec2 impulse);
    void addTorque(float torque);

    // Where the body is: world position and rotation in degrees.
    Vec2 position() const;
    float rotation() const;

    // Kinematic and static bodies always report trigger overlaps with each other; with this set, this
    // body's solid colliders also report collisions with other non-dynamic bodies.
    bool fullKinematicContacts = false;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend struct PhysicsWorld::Impl;
    void release();

    BodyType type_;
    float mass_ = 1;
    bool autoMass_ = false;
    float gravityScale_ = 1;
    Vec2 velocity_{};
    float angularVelocity_ = 0;  // degrees / s
    bool fixedRotation_ = false;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool bullet_ = false;
    Vec2 pendingForce_{};
    float pendingTorque_ = 0;

    PhysicsWorld::Impl* world_ = nullptr;
    b2Body* body_ = nullptr;
    uint64_t seenStep_ = 0;
    bool massDirty_ = false;
    Vec2 lastPos_{};    // the transform as the world last left it, to see game code move it
    float lastRot_ = 0;
};

}  // namespace eng

/*
 * Keeps each setting in the component's own fields and, while `body_` is set, in the Box2D body as
 * well. Setters write the field first and then the body, so they also work before the body exists.
 * Getters for motion and place ask the body when there is one, because the simulation changes the
 * values there. Enabling asks the physics world for a body; disabling, destroying and the
 * destructor all give it up through release(). Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/rigid_body.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_impl.h"

namespace eng {

namespace {
b2BodyType toBox2d(BodyType t) {
    return t == BodyType::Dynamic ? b2_dynamicBody : t == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}
}  // namespace

RigidBody2D::~RigidBody2D() { release(); }

// Reached from three places, so it can run for a component that has no world; the null check
// covers that.
void RigidBody2D::release() {
    if (world_) world_->destroyBody(*this);
}

void RigidBody2D::onEnable() { engine().physics().impl().ensureBody(*this); }
void RigidBody2D::onDisable() { release(); }
void RigidBody2D::onDestroy() { release(); }

void RigidBody2D::setType(BodyType t) {
    type_ = t;
    if (!body_) return;
    body_->SetType(toBox2d(t));
    // Box2D's SetType recomputes the mass from the shapes, so the component's own mass has to be
    // applied again afterwards.
    world_->applyMass(*this);
}

float RigidBody2D::mass() const {
    // The set mass counts only for a dynamic body without auto mass. Otherwise the body's figure
    // is returned, or 0 while there is no body.
    if (autoMass_ || type_ != BodyType::Dynamic) return body_ ? body_->GetMass() : 0.0f;
    return mass_;
}

void RigidBody2D::setMass(float m) {
    mass_ = m;
    if (body_) world_->applyMass(*this);
}

void RigidBody2D::setUseAutoMass(bool on) {
    autoMass_ = on;
    if (body_) world_->applyMass(*this);
}

void RigidBody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (body_) body_->SetGravityScale(s);
}

Vec2 RigidBody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float RigidBody2D::angularVelocity() const {
    return body_ ? radToDeg(body_->GetAngularVelocity()) : angularVelocity_;
}

void RigidBody2D::setAngularVelocity(float degPerSecond) {
    angularVelocity_ = degPerSecond;
    if (body_) body_->SetAngularVelocity(degToRad(degPerSecond));
}

void RigidBody2D::setFixedRotation(bool on) {
    fixedRotation_ = on;
    if (!body_) return;
    body_->SetFixedRotation(on);  // resets the mass from the shapes
    world_->applyMass(*this);
}

void RigidBody2D::setLinearDrag(float d) {
    linearDrag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void RigidBody2D::setAngularDrag(float d) {
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

void RigidBody2D::setBullet(bool on) {
    bullet_ = on;
    if (body_) body_->SetBullet(on);
}

void RigidBody2D::addForce(Vec2 f) {
    if (type_ != BodyType::Dynamic) return;
    if (body_) body_->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    else pendingForce_ = pendingForce_ + f;
}

void RigidBody2D::addImpulse(Vec2 j) {
    if (type_ != BodyType::Dynamic) return;
    // With no body, the impulse becomes velocity directly: an impulse of 6 on a mass of 2 adds 3.
    // With auto mass there is no mass to divide by yet, so the velocity stays as it is.
    if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(j.x, j.y), true);
    else if (!autoMass_ && mass_ > 0) velocity_ = velocity_ + j * (1.0f / mass_);
}

void RigidBody2D::addTorque(float torque) {
    if (type_ != BodyType::Dynamic) return;
    if (body_) body_->ApplyTorque(torque, true);
    else pendingTorque_ += torque;
}

Vec2 RigidBody2D::position() const {
    if (!body_) return object().worldPosition().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float RigidBody2D::rotation() const { return body_ ? radToDeg(body_->GetAngle()) : object().worldRotation(); }

}  // namespace eng

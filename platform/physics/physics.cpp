/*
 * Runs a fixed step by bringing the Box2D world in line with the scene, stepping it, and writing
 * the results back to the transforms before game code is called. Bodies are synced before
 * colliders, because attach needs the owner's body to exist already. Bodies, colliders and static
 * holders are stamped with the step number when in use, and whatever lacks the current stamp is
 * taken out, which is how disabled and inactive ones leave. Each body remembers the transform last
 * written, so that a move by game code can be told from one by the simulation.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_impl.h"

namespace eng {

namespace {

// Used for world units and for degrees alike; smaller changes are not passed on to Box2D.
constexpr float kMoveTolerance = 1e-6f;
// Looser than the move tolerance, because attach recomputes its matrix from a moving body every
// step and rounding alone must not cause a rebuild.
constexpr float kShapeTolerance = 1e-4f;

b2BodyType toBox2d(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool moved(Vec2 a, float ra, Vec2 b, float rb) {
    return std::fabs(a.x - b.x) > kMoveTolerance || std::fabs(a.y - b.y) > kMoveTolerance ||
           std::fabs(ra - rb) > kMoveTolerance;
}

bool sameMatrix(const Affine& m, const Affine& n) {
    return std::fabs(m.a - n.a) < kShapeTolerance && std::fabs(m.b - n.b) < kShapeTolerance &&
           std::fabs(m.c - n.c) < kShapeTolerance && std::fabs(m.d - n.d) < kShapeTolerance &&
           std::fabs(m.tx - n.tx) < kShapeTolerance && std::fabs(m.ty - n.ty) < kShapeTolerance;
}

// A body's frame: the object's world position and rotation, without its scale (that goes into shapes).
Affine bodyFrame(const GameObject& obj) { return Affine::trs(obj.worldPosition().xy(), obj.worldRotation(), {1, 1}); }

// Doesn't look at whether the component is enabled. A collider under a switched-off body therefore
// finds that body and loses its fixtures, instead of turning static.
RigidBody2D* bodyOwnerOf(GameObject& obj) {
    for (GameObject* o = &obj; o; o = o->parent())
        if (auto* rb = o->get<RigidBody2D>()) return rb;
    return nullptr;
}

// Gives null for static holder bodies, which are created without user data.
RigidBody2D* componentOf(b2Body* body) { return reinterpret_cast<RigidBody2D*>(body->GetUserData().pointer); }

// Box2D refuses slivers: points closer than half its slop are welded, and a piece needs real area.
bool usablePiece(const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > size_t(b2_maxPolygonVertices)) return false;
    const float weld = 0.5f * b2_linearSlop;
    for (size_t i = 0; i < pts.size(); ++i)
        for (size_t j = i + 1; j < pts.size(); ++j)
            if (b2DistanceSquared(pts[i], pts[j]) < weld * weld) return false;
    // Twice the signed area: a unit square gives 2 or -2 by winding. The sign is dropped below
    // because a mirroring scale reverses the winding without making the piece unusable.
    float area2 = 0;
    for (size_t i = 0; i < pts.size(); ++i) area2 += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    return std::fabs(area2) > 2 * b2_linearSlop * b2_linearSlop;
}

}  // namespace

PhysicsWorld::Impl::Impl(Engine& e) : engine(e), world(b2Vec2(0, -9.81f)) {
    world.SetContactListener(this);
    // Sleeping bodies miss static colliders that game code moves into them.
    world.SetAllowSleeping(false);
}

// Components may outlive the world. Clearing their pointers makes a later collider destructor skip
// forgetCollider, and the bodies and fixtures themselves go with the Box2D world.
PhysicsWorld::Impl::~Impl() {
    world.SetContactListener(nullptr);
    for (RigidBody2D* rb : bodies) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
    }
    for (Collider2D* c : colliders) {
        c->attached_ = nullptr;
        c->fixtures_.clear();
        c->world_ = nullptr;
    }
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }

void PhysicsWorld::step(float dt) {
    Impl& w = *impl_;
    // Raised before anything is stamped, so a stamp equal to stepNo means "seen in this step".
    ++w.stepNo;
    std::vector<GameObject*> objects = engine_.scenes().allObjects(false);
    w.syncBodies(objects);
    w.syncColliders(objects);
    // 8 velocity and 3 position iterations.
    w.world.Step(dt, 8, 3);
    w.readBack();
    w.overlapNonDynamic();
    w.deliver();
}

// ---- bodies ----

b2Body* PhysicsWorld::Impl::ensureBody(RigidBody2D& rb) {
    if (rb.body_) return rb.body_;
    GameObject& obj = rb.object();
    // Null tells the caller that the component can't have a body for now; syncBodies then leaves
    // it out of the step.
    if (!rb.enabled() || obj.destroyed() || !obj.activeInHierarchy()) return nullptr;
    b2BodyDef def;
    def.type = toBox2d(rb.type_);
    Vec2 p = obj.worldPosition().xy();
    float rot = obj.worldRotation();
    def.position.Set(p.x, p.y);
    def.angle = degToRad(rot);
    // destroyBody saves the velocities in the component, so a body that is switched off and on
    // again carries on with the motion it had.
    def.linearVelocity.Set(rb.velocity_.x, rb.velocity_.y);
    def.angularVelocity = degToRad(rb.angularVelocity_);
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.fixedRotation_;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.bullet = rb.bullet_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world.CreateBody(&def);
    rb.world_ = this;
    // Recording the starting transform keeps followTransform from seeing a move right after
    // creation.
    rb.lastPos_ = p;
    rb.lastRot_ = rot;
    bodies.push_back(&rb);
    applyMass(rb);
    // Forces gathered while there was no body are handed over once and then cleared, so making the
    // body again later doesn't repeat them.
    if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0)
        rb.body_->ApplyForceToCenter(b2Vec2(rb.pendingForce_.x, rb.pendingForce_.y), true);
    if (rb.pendingTorque_ != 0) rb.body_->ApplyTorque(rb.pendingTorque_, true);
    rb.pendingForce_ = {};
    rb.pendingTorque_ = 0;
    return rb.body_;
}

void PhysicsWorld::Impl::destroyBody(RigidBody2D& rb) {
    if (!rb.body_) return;
    // Destroying a body frees its fixtures too, so the colliders must let go of theirs first or
    // fixtures_ would hold dead pointers.
    for (Collider2D* c : colliders)
        if (c->attached_ == rb.body_) detach(*c);
    b2Vec2 v = rb.body_->GetLinearVelocity();
    rb.velocity_ = {v.x, v.y};
    rb.angularVelocity_ = radToDeg(rb.body_->GetAngularVelocity());
    world.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &rb), bodies.end());
    // readBack uses body_ of every entry in stepOrder without a check, so an entry without a body
    // must not stay.
    stepOrder.erase(std::remove(stepOrder.begin(), stepOrder.end(), &rb), stepOrder.end());
}

void PhysicsWorld::Impl::applyMass(RigidBody2D& rb) {
    rb.massDirty_ = false;
    b2Body* b = rb.body_;
    if (!b) return;
    // Recomputes the mass from the fixtures' densities. The scaling below then starts from the
    // shapes' own values and not from an earlier scaled result.
    b->ResetMassData();
    if (rb.type_ != BodyType::Dynamic || rb.autoMass_) return;
    b2MassData md;
    b->GetMassData(&md);
    float m = std::max(rb.mass_, 1e-4f);
    // Inertia grows with mass for the same shape: fixtures of mass 2 and inertia 6 with mass_ set
    // to 4 give inertia 12. With no mass from fixtures there is no ratio to use, and the inertia
    // is left alone.
    if (md.mass > 0) md.I *= m / md.mass;
    md.mass = m;
    b->SetMassData(&md);
}

void PhysicsWorld::Impl::followTransform(RigidBody2D& rb) {
    GameObject& obj = rb.object();
    Vec2 p = obj.worldPosition().xy();
    float rot = obj.worldRotation();
    // readBack stored the transform it left behind, so a difference means the object, or a parent,
    // was moved since. Without this test the body would be reset from rounded transform values
    // every step.
    if (!moved(p, rot, rb.lastPos_, rb.lastRot_)) return;
    rb.body_->SetTransform(b2Vec2(p.x, p.y), degToRad(rot));
    rb.lastPos_ = p;
    rb.lastRot_ = rot;
}

void PhysicsWorld::Impl::syncBodies(const std::vector<GameObject*>& objects) {
    stepOrder.clear();
    for (GameObject* o : objects) {
        RigidBody2D* rb = o->get<RigidBody2D>();
        if (!rb || !rb->enabled() || !ensureBody(*rb)) continue;
        rb->seenStep_ = stepNo;
        followTransform(*rb);
        // Keeps the order of the object list, on which readBack depends for parents coming before
        // children.
        stepOrder.push_back(rb);
    }
    // Loops over a copy because destroyBody erases from bodies.
    for (RigidBody2D* rb : std::vector<RigidBody2D*>(bodies))
        if (rb->seenStep_ != stepNo) destroyBody(*rb);
}

void PhysicsWorld::Impl::readBack() {
    // Parents first, so a child's world position is written against its parent's new place.
    for (RigidBody2D* rb : stepOrder) {
        if (rb->type_ == BodyType::Static) continue;
        GameObject& obj = rb->object();
        b2Vec2 p = rb->body_->GetPosition();
        // The simulation is flat, so the object's own z is kept.
        obj.setWorldPosition(Vec3{p.x, p.y, obj.worldPosition().z});
        obj.setWorldRotation(radToDeg(rb->body_->GetAngle()));
    }
    for (RigidBody2D* rb : stepOrder) {
        // Read from the transform and not from the body: converting to local values and back can
        // round, and followTransform would take the difference for a move by game code.
        rb->lastPos_ = rb->object().worldPosition().xy();
        rb->lastRot_ = rb->object().worldRotation();
    }
}

// ---- colliders ----

StaticHolder& PhysicsWorld::Impl::staticFor(GameObject& obj) {
    // All static colliders on one object share this body; the first request in a step creates or
    // moves it.
    StaticHolder& s = statics[obj.id()];
    Vec2 p = obj.worldPosition().xy();
    float rot = obj.worldRotation();
    if (!s.body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = degToRad(rot);
        s.body = world.CreateBody(&def);
        s.pos = p;
        s.rot = rot;
    } else if (moved(p, rot, s.pos, s.rot)) {
        // Moving the holder carries its fixtures along. The shapes are relative to it, so they
        // need no rebuild.
        s.body->SetTransform(b2Vec2(p.x, p.y), degToRad(rot));
        s.pos = p;
        s.rot = rot;
    }
    s.usedStep = stepNo;
    return s;
}

void PhysicsWorld::Impl::syncColliders(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects)
        for (Collider2D* c : o->getAll<Collider2D>())
            if (c->enabled()) attach(*c);
    for (Collider2D* c : std::vector<Collider2D*>(colliders))
        if (c->seenStep_ != stepNo) detach(*c);
    // Comes after the detaching above, so no collider still points at a holder that is destroyed
    // here.
    for (auto it = statics.begin(); it != statics.end();) {
        if (it->second.usedStep == stepNo) {
            ++it;
            continue;
        }
        world.DestroyBody(it->second.body);
        it = statics.erase(it);
    }
    // Done once per body after all collider changes, however many of its colliders were rebuilt.
    for (RigidBody2D* rb : bodies)
        if (rb->massDirty_) applyMass(*rb);
}

void PhysicsWorld::Impl::attach(Collider2D& c) {
    // Registration happens at the first attach and lasts until forgetCollider, so the serial, and
    // with it the pairs, survives disabling and rebuilding.
    if (!c.world_) {
        c.world_ = this;
        c.serial_ = nextSerial++;
        colliders.push_back(&c);
        bySerial[c.serial_] = &c;
    }
    c.seenStep_ = stepNo;
    GameObject& obj = c.object();
    RigidBody2D* rb = bodyOwnerOf(obj);
    if (rb && !rb->body_) {  // its body is switched off
        detach(c);
        return;
    }
    b2Body* target = rb ? rb->body_ : staticFor(obj).body;
    // Takes points from the collider's object into the body's frame. The frame has no scale, so
    // the object's scale ends up in the shape: for an object at (5, 0) with scale 2, local (1, 0)
    // is world (7, 0) and body (2, 0).
    Affine toBody = bodyFrame(rb ? rb->object() : obj).inverse() * obj.worldMatrix();
    std::vector<float> key;
    c.describe(key);
    key.insert(key.end(), {c.isTrigger ? 1.0f : 0.0f, c.density, c.friction, c.bounciness});
    // Same body, placement and fields mean the existing fixtures still fit, and their contacts
    // carry on undisturbed.
    if (c.attached_ == target && sameMatrix(toBody, c.builtMatrix_) && key == c.builtKey_) return;
    // This lowers the contact counts of touching pairs, but events are collected after the step.
    // If the new fixtures touch again in that step, the pair reports Stay with no Exit between.
    detach(c);
    buildFixtures(c, *target, toBody);
    c.attached_ = target;
    c.builtMatrix_ = toBody;
    c.builtKey_ = std::move(key);
    if (rb) rb->massDirty_ = true;
}

void PhysicsWorld::Impl::buildFixtures(Collider2D& c, b2Body& body, const Affine& toBody) {
    b2FixtureDef def;
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    def.userData.pointer = uintptr_t(c.serial_);
    LocalShape shape = c.localShape();
    if (shape.circle) {
        Vec2 s = toBody.scale();
        // Box2D has no ellipses, so the larger scale decides: radius 0.5 under scale (2, 3)
        // becomes 1.5.
        float r = shape.radius * std::max(s.x, s.y);
        if (r <= b2_linearSlop) return;
        b2CircleShape circle;
        Vec2 p = toBody.apply(shape.centre);
        circle.m_p.Set(p.x, p.y);
        circle.m_radius = r;
        def.shape = &circle;
        c.fixtures_.push_back(body.CreateFixture(&def));
        return;
    }
    for (const auto& piece : shape.pieces) {
        std::vector<b2Vec2> pts;
        for (Vec2 v : piece) {
            Vec2 p = toBody.apply(v);
            pts.emplace_back(p.x, p.y);
        }
        // An unusable piece is skipped while the others still get fixtures, so a collider may end
        // up with part of its outline or with none.
        if (!usablePiece(pts)) continue;
        b2PolygonShape poly;
        poly.Set(pts.data(), int32(pts.size()));
        def.shape = &poly;
        // CreateFixture clones the shape, so the local poly may go out of scope.
        c.fixtures_.push_back(body.CreateFixture(&def));
    }
}

void PhysicsWorld::Impl::detach(Collider2D& c) {
    if (c.attached_) {
        if (RigidBody2D* rb = componentOf(c.attached_)) rb->massDirty_ = true;
        // Box2D ends the fixtures' contacts here (EndContact), so touching pairs see their Exit.
        for (b2Fixture* f : c.fixtures_) c.attached_->DestroyFixture(f);
    }
    c.fixtures_.clear();
    c.attached_ = nullptr;
    c.builtKey_.clear();
}

// Detaching first lets EndContact lower the counts. The pairs themselves stay, with name, tag and
// position saved while the object can still be read, so that the next deliver can send the other
// side its Exit.
void PhysicsWorld::Impl::forgetCollider(Collider2D& c) {
    detach(c);
    for (auto& [key, pair] : pairs) {
        for (PairSide* side : {&pair.a, &pair.b}) {
            if (side->collider != &c) continue;
            side->name = c.object().name();
            side->tag = c.object().tag();
            side->position = c.object().worldPosition();
            side->collider = nullptr;
        }
    }
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
    bySerial.erase(c.serial_);
    c.world_ = nullptr;
}

}  // namespace eng

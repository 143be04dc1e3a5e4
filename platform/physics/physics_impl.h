#pragma once
// The physics world's inside: the Box2D world, the bodies and fixtures made for the components, and
// the record of which colliders touch, from which the Enter / Stay / Exit calls are worked out.
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace eng {

class GameObject;

// One side of a touching pair. When the collider goes, what the other side's Exit needs of it stays.
struct PairSide {
    Collider2D* collider = nullptr;
    std::string name, tag;
    Vec3 position{};
};

struct ContactPair {
    PairSide a, b;
    int boxContacts = 0;         // touching Box2D contacts (a collider may have several fixtures)
    bool overlapping = false;    // our own test between two non-dynamic bodies
    bool reported = false;       // the game has had Enter and not yet Exit
    bool touchedInStep = false;  // began during this step (it may have ended again)
    bool trigger = false;
    Vec2 point{};
    Vec2 normal{};  // from a towards b
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase;
    bool trigger;
    PairSide a, b;
    Vec2 point, normal;
};

using PairKey = std::pair<uint64_t, uint64_t>;  // collider serials, smaller first

struct StaticHolder {
    b2Body* body = nullptr;
    uint64_t usedStep = 0;
    Vec2 pos{};
    float rot = 0;
};

struct PhysicsWorld::Impl : b2ContactListener {
    explicit Impl(Engine& engine);
    ~Impl() override;

    Engine& engine;
    b2World world;
    uint64_t stepNo = 0;
    uint64_t nextSerial = 1;
    std::vector<RigidBody2D*> bodies;  // those that have a b2Body
    std::vector<RigidBody2D*> stepOrder;  // this step's bodies, parents before children
    std::vector<Collider2D*> colliders;
    std::map<uint64_t, Collider2D*> bySerial;
    std::map<uint64_t, StaticHolder> statics;  // by object id
    std::map<PairKey, ContactPair> pairs;
    std::vector<std::unique_ptr<GameObject>> standIns;

    // Bodies (rigid_body.cpp's setters call these too).
    b2Body* ensureBody(RigidBody2D& rb);
    void destroyBody(RigidBody2D& rb);
    void applyMass(RigidBody2D& rb);

    // Colliders.
    void forgetCollider(Collider2D& c);
    void detach(Collider2D& c);

    // The step's phases.
    void syncBodies(const std::vector<GameObject*>& objects);
    void syncColliders(const std::vector<GameObject*>& objects);
    void readBack();
    void overlapNonDynamic();
    void deliver();

    // Box2D's contact callbacks: only bookkeeping here, never game code.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    void followTransform(RigidBody2D& rb);
    StaticHolder& staticFor(GameObject& obj);
    void attach(Collider2D& c);
    void buildFixtures(Collider2D& c, b2Body& body, const Affine& toBody);
    ContactPair& pairFor(PairKey key);
    void recordManifold(ContactPair& p, b2Contact* contact, PairKey key);
    std::vector<ContactEvent> collectEvents();
    bool triggerNow(const ContactPair& p) const;
    GameObject& standIn(const PairSide& side);
};

}  // namespace eng

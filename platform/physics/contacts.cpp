// Which colliders touch, and the Enter / Stay / Exit calls worked out from it after each step.
#include <algorithm>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_impl.h"

namespace eng {

namespace {

// Fixtures carry the collider's serial, not its address. Serials start at 1, so 0 means the
// fixture belongs to no collider.
uint64_t serialOf(b2Fixture* f) { return uint64_t(f->GetUserData().pointer); }

// keyOf(7, 3) and keyOf(3, 7) both give {3, 7}, so it doesn't matter which fixture Box2D names
// first.
PairKey keyOf(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

RigidBody2D* componentOf(b2Body* body) { return reinterpret_cast<RigidBody2D*>(body->GetUserData().pointer); }

// Static holder bodies carry no component pointer, so for them the answer is false.
bool wantsSolidOverlap(b2Body* body) {
    RigidBody2D* rb = componentOf(body);
    return rb && rb->fullKinematicContacts;
}

Vec2 centreOf(const b2AABB& box) { return {box.GetCenter().x, box.GetCenter().y}; }

// Non-dynamic neighbours of one kinematic fixture whose shapes overlap it.
struct OverlapQuery : b2QueryCallback {
    b2Fixture* fixture;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* other) override {
        b2Body* self = fixture->GetBody();
        b2Body* body = other->GetBody();
        // Dynamic neighbours are left out because Box2D makes contacts for them itself; testing
        // them here too would count the pair twice.
        if (body == self || body->GetType() == b2_dynamicBody) return true;
        // Two kinematic bodies: the one with the lower address does the test.
        if (body->GetType() == b2_kinematicBody && body < self) return true;
        bool sensor = fixture->IsSensor() || other->IsSensor();
        // Between non-dynamic bodies a trigger is enough for a report, but two solid colliders
        // need fullKinematicContacts on at least one of the bodies.
        if (!sensor && !wantsSolidOverlap(self) && !wantsSolidOverlap(body)) return true;
        if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, self->GetTransform(), body->GetTransform()))
            found.push_back(other);
        return true;
    }
};

void send(GameObject& receiver, const Contact& contact, ContactPhase phase, bool trigger) {
    // The components are listed before the first call, so one added by a callback doesn't disturb
    // the loop and gets no call for this contact.
    std::vector<Component*> list;
    for (auto& c : receiver.components()) list.push_back(c.get());
    for (Component* c : list) {
        if (trigger) {
            if (phase == ContactPhase::Enter) c->onTriggerEnter(contact);
            else if (phase == ContactPhase::Stay) c->onTriggerStay(contact);
            else c->onTriggerExit(contact);
        } else {
            if (phase == ContactPhase::Enter) c->onCollisionEnter(contact);
            else if (phase == ContactPhase::Stay) c->onCollisionStay(contact);
            else c->onCollisionExit(contact);
        }
    }
}

// Asked again for each event, so an object that an earlier callback destroyed or switched off
// receives nothing further.
bool canReceive(const GameObject* o) { return o && !o->destroyed() && o->activeInHierarchy(); }

}  // namespace

// Finds the pair's record or makes one. The collider pointers must be filled in before triggerNow
// is asked, because without both of them it just returns the old flag.
ContactPair& PhysicsWorld::Impl::pairFor(PairKey key) {
    auto it = pairs.find(key);
    if (it != pairs.end()) return it->second;
    ContactPair& p = pairs[key];
    p.a.collider = bySerial.count(key.first) ? bySerial[key.first] : nullptr;
    p.b.collider = bySerial.count(key.second) ? bySerial[key.second] : nullptr;
    p.trigger = triggerNow(p);
    return p;
}

void PhysicsWorld::Impl::recordManifold(ContactPair& p, b2Contact* contact, PairKey key) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    // Without contact points there is nothing to measure, and the point and normal from the last
    // good manifold stay.
    if (n <= 0) return;
    // With two points the middle is reported: (0, 0) and (2, 0) give (1, 0).
    b2Vec2 point = n > 1 ? 0.5f * (wm.points[0] + wm.points[1]) : wm.points[0];
    // Box2D's normal runs from fixture A to fixture B. If A isn't the side with the smaller serial
    // the sign is turned, so the stored normal runs from a to b whatever order Box2D used.
    float sign = serialOf(contact->GetFixtureA()) == key.first ? 1.0f : -1.0f;
    p.point = {point.x, point.y};
    p.normal = Vec2{wm.normal.x, wm.normal.y} * sign;
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    uint64_t sa = serialOf(contact->GetFixtureA()), sb = serialOf(contact->GetFixtureB());
    if (!sa || !sb || sa == sb) return;
    PairKey key = keyOf(sa, sb);
    ContactPair& p = pairFor(key);
    // Colliders made of several pieces can have several contacts at once. The pair counts as
    // touching until EndContact has brought this back to 0.
    ++p.boxContacts;
    p.touchedInStep = true;
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        // Box2D computes no contact points for sensors, so the middle of the box around both
        // fixtures stands for the point.
        b2AABB box;
        box.Combine(contact->GetFixtureA()->GetAABB(0), contact->GetFixtureB()->GetAABB(0));
        p.point = centreOf(box);
    } else {
        recordManifold(p, contact, key);
    }
}

// Runs during the step and also when detach destroys fixtures. The pair stays in the map even at 0
// contacts, because collectEvents still has to report its Exit.
void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    uint64_t sa = serialOf(contact->GetFixtureA()), sb = serialOf(contact->GetFixtureB());
    auto it = pairs.find(keyOf(sa, sb));
    if (it != pairs.end() && it->second.boxContacts > 0) --it->second.boxContacts;
}

// BeginContact comes once per touch, while this comes before each solve, so it keeps the point and
// normal current for Stay. With several contacts in a pair, the last one handled wins.
void PhysicsWorld::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
    uint64_t sa = serialOf(contact->GetFixtureA()), sb = serialOf(contact->GetFixtureB());
    PairKey key = keyOf(sa, sb);
    auto it = pairs.find(key);
    if (it != pairs.end()) recordManifold(it->second, contact, key);
}

// Box2D makes no contacts between two non-dynamic bodies; a kinematic car passing a kinematic or
// static trigger still has to report, so those pairs are tested here.
void PhysicsWorld::Impl::overlapNonDynamic() {
    // Unlike boxContacts, which is counted up and down, this flag is worked out afresh each step.
    for (auto& [key, p] : pairs) p.overlapping = false;
    for (RigidBody2D* rb : bodies) {
        b2Body* body = rb->body_;
        // Queries start from kinematic bodies, so two static bodies are not tested against each
        // other.
        if (body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            OverlapQuery q;
            q.fixture = f;
            world.QueryAABB(&q, f->GetAABB(0));
            for (b2Fixture* other : q.found) {
                uint64_t sa = serialOf(f), sb = serialOf(other);
                if (!sa || !sb) continue;
                PairKey key = keyOf(sa, sb);
                ContactPair& p = pairFor(key);
                // When several pieces of the same two colliders overlap, the first one found sets
                // the point and normal.
                if (p.overlapping) continue;
                p.overlapping = true;
                p.touchedInStep = true;
                Vec2 ca = centreOf(f->GetAABB(0)), cb = centreOf(other->GetAABB(0));
                // Puts the centres in key order, so that the normal below runs from a to b as in
                // recordManifold.
                if (sa != key.first) std::swap(ca, cb);
                Vec2 d = cb - ca;
                float len = d.length();
                p.point = (ca + cb) * 0.5f;
                // No manifold exists here, so the line between the box centres serves instead:
                // centres (0, 0) and (4, 0) give point (2, 0) and normal (1, 0). Equal centres
                // give a zero normal, which avoids a division by zero.
                p.normal = len > 0 ? d * (1.0f / len) : Vec2{};
            }
        }
    }
}

// Once either collider is gone its isTrigger can't be read, so the pair keeps its last known kind
// and the Exit goes to the same sort of callback as the Enter did.
bool PhysicsWorld::Impl::triggerNow(const ContactPair& p) const {
    if (!p.a.collider || !p.b.collider) return p.trigger;
    return p.a.collider->isTrigger || p.b.collider->isTrigger;
}

std::vector<ContactEvent> PhysicsWorld::Impl::collectEvents() {
    std::vector<ContactEvent> out;
    for (auto it = pairs.begin(); it != pairs.end();) {
        ContactPair& p = it->second;
        bool now = p.boxContacts > 0 || p.overlapping;
        bool trigger = triggerNow(p);
        auto add = [&](ContactPhase phase, bool asTrigger) {
            // The sides are copied into the event, so it stays usable after the pair is erased
            // below.
            out.push_back({phase, asTrigger, p.a, p.b, p.point, p.normal});
        };
        if (p.reported && now && trigger != p.trigger) {  // a collider turned trigger or solid
            add(ContactPhase::Exit, p.trigger);
            add(ContactPhase::Enter, trigger);
        } else if (!p.reported && now) {
            add(ContactPhase::Enter, trigger);
        } else if (p.reported && now) {
            add(ContactPhase::Stay, trigger);
        } else if (p.reported) {
            add(ContactPhase::Exit, p.trigger);
        } else if (p.touchedInStep) {  // touched and parted within one step
            add(ContactPhase::Enter, trigger);
            add(ContactPhase::Exit, trigger);
        }
        p.trigger = trigger;
        p.reported = now;
        p.touchedInStep = false;
        // A parted pair is dropped once its Exit is queued; a new touch starts with a fresh record
        // and an Enter.
        it = now ? std::next(it) : pairs.erase(it);
    }
    return out;
}

// Builds an object from what forgetCollider saved about the lost side. standIns owns it until the
// next deliver clears the list, so the reference outlasts the callback.
GameObject& PhysicsWorld::Impl::standIn(const PairSide& side) {
    auto o = std::make_unique<GameObject>(engine.scenes(), side.name);
    o->setTag(side.tag);
    o->transform.localPosition = side.position;
    o->setActive(false);
    engine.scenes().destroy(*o);
    standIns.push_back(std::move(o));
    return *standIns.back();
}

void PhysicsWorld::Impl::deliver() {
    standIns.clear();
    // All events are worked out before the first callback runs, so whatever game code does to
    // colliders can't disturb the walk over pairs.
    std::vector<ContactEvent> events = collectEvents();
    // Callbacks may destroy, move or switch off objects: that only marks them or changes transforms,
    // and nothing is freed before the end of the frame, so the pointers here stay good.
    for (const ContactEvent& ev : events) {
        Vec2 normal = ev.trigger ? Vec2{} : ev.normal;
        GameObject* oa = ev.a.collider ? &ev.a.collider->object() : nullptr;
        GameObject* ob = ev.b.collider ? &ev.b.collider->object() : nullptr;
        // The stored normal runs from a to b, and a receiver wants it pointing towards itself.
        // With a normal of (1, 0), b gets (1, 0) and a gets (-1, 0).
        if (canReceive(oa)) send(*oa, Contact{ob ? *ob : standIn(ev.b), ev.point, normal * -1.0f}, ev.phase, ev.trigger);
        if (canReceive(ob)) send(*ob, Contact{oa ? *oa : standIn(ev.a), ev.point, normal}, ev.phase, ev.trigger);
    }
}

}  // namespace eng

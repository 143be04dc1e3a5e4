// Bodies, colliders and the contact calls the games rely on.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/polygon_split.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/test_engine.h"

namespace {

using eng::BodyType;
using eng::GameObject;
using eng::Vec2;
using testing_support::TestEngine;

// Runs small scenes one physics step per frame and checks where bodies end up and which contact
// calls the objects got. The fixture builds tagged objects, steps moves them on, and a Recorder on
// an object writes the calls down as lines for the test to compare in order. Tests that loop over
// cases destroy their objects and run one more step, because destroyed objects go only at the end
// of a frame. The last test needs no engine: it splits outlines into convex pieces and checks them
// by area and by random points.
constexpr float kStep = eng::Engine::kPhysicsStep;

// Logs contact calls as "TriggerEnter:tag"; a run of Stay calls shows once.
struct Recorder : eng::Component {
    std::vector<std::string> log;
    std::vector<std::string>* sink = nullptr;  // outlives the object
    std::vector<eng::Contact> enters;
    void note(const std::string& what, const eng::Contact& c) {
        std::string line = what + ":" + c.other.tag();
        // Only a Stay equal to the line just before it is dropped. Stays of two different tags
        // that alternate are all logged, so tests that compare whole logs keep to one partner.
        if (what.find("Stay") != std::string::npos && !log.empty() && log.back() == line) return;
        log.push_back(line);
        // Reached only by lines that were kept, so the shared log is shortened in the same way as
        // the object's own.
        if (sink) sink->push_back(line);
    }
    void onTriggerEnter(const eng::Contact& c) override { note("TriggerEnter", c); }
    void onTriggerStay(const eng::Contact& c) override { note("TriggerStay", c); }
    void onTriggerExit(const eng::Contact& c) override { note("TriggerExit", c); }
    void onCollisionEnter(const eng::Contact& c) override {
        note("CollisionEnter", c);
        enters.push_back(c);
    }
    void onCollisionStay(const eng::Contact& c) override { note("CollisionStay", c); }
    void onCollisionExit(const eng::Contact& c) override { note("CollisionExit", c); }
};

struct PhysicsTest : ::testing::Test {
    TestEngine t;
    eng::SceneManager& scenes() { return t.engine.scenes(); }
    // Frames of exactly one physics step each.
    void steps(int n) { t.frames(n, kStep); }

    // The position is local: with a parent, the object starts at the parent's place plus this
    // offset.
    GameObject& make(const std::string& name, const std::string& tag, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = scenes().create(name, parent);
        o.setTag(tag);
        o.setLocalPosition(at);
        return o;
    }
    // Has no body, which makes it static. The box is 1 high and centred on y = 0, so its top is at
    // 0.5.
    GameObject& ground() {
        GameObject& g = make("ground", "Ground", {0, 0});
        g.add<eng::BoxCollider2D>(Vec2{20, 1});
        return g;
    }
    // Pass a gravity scale of 0 for a ball that moves only by its velocity or by the transform.
    GameObject& ball(Vec2 at, float gravityScale = 1, GameObject* parent = nullptr) {
        GameObject& b = make("ball", "Ball", at, parent);
        b.add<eng::RigidBody2D>().setGravityScale(gravityScale);
        b.add<eng::CircleCollider2D>(0.5f);
        return b;
    }
};

TEST_F(PhysicsTest, FallingBodyUnderAParentLandsOnStaticBoxAndStops) {
    ground();
    GameObject& holder = make("holder", "Untagged", {3, 1});
    GameObject& b = ball({0, 4}, 1, &holder);
    auto& rec = b.add<Recorder>();
    // The ball starts at world y = 1 + 4 = 5 and comes to rest at 1, which is 0 measured from its
    // parent at y = 1.
    steps(150);
    auto* rb = b.get<eng::RigidBody2D>();
    // Resting on the ground's top (0.5) with its radius, still at the parent's x.
    EXPECT_NEAR(b.worldPosition().y, 1.0f, 0.03f);
    EXPECT_NEAR(b.worldPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(b.localPosition().y, 0.0f, 0.03f);
    EXPECT_NEAR(rb->velocity().length(), 0.0f, 0.05f);
    ASSERT_FALSE(rec.enters.empty());
    EXPECT_EQ(rec.log.front(), "CollisionEnter:Ground");
    EXPECT_NEAR(rec.enters.front().normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
    for (float mass : {1.0f, 2.5f}) {
        GameObject& b = ball({0, 0}, 0);
        auto* rb = b.get<eng::RigidBody2D>();
        rb->setMass(mass);
        steps(1);
        rb->addImpulse({0, 18});
        // The velocity changes at once, before any step: 18 / 2.5 = 7.2 for the heavier ball.
        EXPECT_NEAR(rb->velocity().y, 18.0f / mass, 1e-4f) << mass;
        steps(1);
        EXPECT_NEAR(b.worldPosition().y, 18.0f / mass * kStep, 1e-4f) << mass;
        scenes().destroy(b);
        // Lets the destroyed ball go before the next one is made at the same spot. The first has
        // risen only 18 * 0.02 = 0.36, so two balls of radius 0.5 would overlap and push each
        // other.
        steps(1);
    }
}

TEST_F(PhysicsTest, GameCodeMovingTheTransformTeleportsTheBody) {
    GameObject& b = ball({0, 0}, 0);
    auto* rb = b.get<eng::RigidBody2D>();
    rb->setVelocity({1, 0});
    steps(10);
    b.setWorldPosition(Vec2{-4, 2});
    steps(1);
    // The body starts again from the new place and keeps its velocity, so one step at speed 1 adds
    // exactly kStep.
    EXPECT_NEAR(rb->position().x, -4 + kStep, 1e-4f);
    EXPECT_NEAR(b.worldPosition().y, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, TriggerReportsEnterStayExitWithTheOtherTag) {
    GameObject& zone = make("zone", "Zone", {0, 0});
    zone.add<eng::BoxCollider2D>(Vec2{1, 1}).isTrigger = true;
    auto& zoneRec = zone.add<Recorder>();
    GameObject& b = ball({-3, 0}, 0);
    auto& ballRec = b.add<Recorder>();
    b.get<eng::RigidBody2D>()->setVelocity({5, 0});
    // At speed 5 the ball covers 10 units, from x = -3 to 7. It overlaps the zone between about -1
    // and 1 (half width 0.5 plus radius 0.5), so it goes in and comes out again.
    steps(100);
    std::vector<std::string> want{"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"};
    EXPECT_EQ(ballRec.log, want);
    EXPECT_EQ(zoneRec.log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"}));
}

// Whatever takes a collider out of the world while it overlaps a trigger, the trigger hears Exit once.
TEST_F(PhysicsTest, TriggerExitWhenTheOtherColliderLeavesTheWorld) {
    struct Case {
        const char* name;
        void (*leave)(eng::Engine&, GameObject& ball);
    };
    const Case cases[] = {
        {"collider disabled", [](eng::Engine&, GameObject& b) { b.get<eng::Collider2D>()->setEnabled(false); }},
        {"body disabled", [](eng::Engine&, GameObject& b) { b.get<eng::RigidBody2D>()->setEnabled(false); }},
        {"object inactive", [](eng::Engine&, GameObject& b) { b.setActive(false); }},
        {"object destroyed", [](eng::Engine& e, GameObject& b) { e.scenes().destroy(b); }},
        {"collider removed", [](eng::Engine&, GameObject& b) { b.removeComponent(*b.get<eng::Collider2D>()); }},
    };
    for (const Case& c : cases) {
        GameObject& zone = make("zone", "Zone", {0, 0});
        zone.add<eng::BoxCollider2D>(Vec2{2, 2}).isTrigger = true;
        auto& zoneRec = zone.add<Recorder>();
        GameObject& b = ball({0, 0}, 0);
        steps(3);
        ASSERT_EQ(zoneRec.log.front(), "TriggerEnter:Ball") << c.name;
        c.leave(t.engine, b);
        steps(3);
        EXPECT_EQ(zoneRec.log.back(), "TriggerExit:Ball") << c.name;
        // Exactly one Exit: neither leaving the world nor the steps after it may report the same
        // parting twice.
        EXPECT_EQ(std::count(zoneRec.log.begin(), zoneRec.log.end(), "TriggerExit:Ball"), 1) << c.name;
        // Destroying only marks the objects; the step below removes them, so the next case starts
        // from an empty scene.
        for (GameObject* o : scenes().allObjects()) scenes().destroy(*o);
        steps(1);
    }
}

TEST_F(PhysicsTest, DisabledTriggerSendsExitToTheOneInsideAndEnterWhenBack) {
    GameObject& zone = make("zone", "Zone", {0, 0});
    auto& box = zone.add<eng::BoxCollider2D>(Vec2{2, 2});
    box.isTrigger = true;
    GameObject& b = ball({0, 0}, 0);
    auto& rec = b.add<Recorder>();
    steps(2);
    box.setEnabled(false);
    steps(2);
    box.setEnabled(true);
    steps(2);
    // The ball never moves. The second Enter comes only from switching the box back on, which
    // counts as a new contact.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone",
                                                 "TriggerEnter:Zone", "TriggerStay:Zone"}));
}

// Calls come after the step, with transforms already updated; a callback may destroy both objects.
struct DestroyBothOnHit : eng::Component {
    int* hits;
    bool* transformCurrent;
    DestroyBothOnHit(int* h, bool* current) : hits(h), transformCurrent(current) {}
    void onCollisionEnter(const eng::Contact& c) override {
        ++*hits;
        // This component sits on both the ground and the ball, and only the ball has a body.
        // Whichever of them is called, the check compares the ball's transform with its body.
        GameObject& mover = object().get<eng::RigidBody2D>() ? object() : c.other;
        *transformCurrent = (mover.worldPosition().xy() - mover.get<eng::RigidBody2D>()->position()).length() < 1e-5f;
        // Both objects stay in memory until the frame ends, so object() can still be used after
        // the other one is destroyed.
        engine().scenes().destroy(c.other);
        engine().scenes().destroy(object());
    }
};

TEST_F(PhysicsTest, DestroyingBothObjectsInsideCollisionEnterIsSafe) {
    int hits = 0;
    bool transformCurrent = false;
    std::vector<std::string> log;
    GameObject& g = ground();
    GameObject& b = ball({0, 2});
    for (GameObject* o : {&g, &b}) {
        o->add<DestroyBothOnHit>(&hits, &transformCurrent);
        o->add<Recorder>().sink = &log;
    }
    steps(120);
    // Whichever hears first destroys both; the destroyed one hears nothing more.
    EXPECT_EQ(hits, 1);
    // Both recorders write to this one log, so a single line means that only one of them heard the
    // hit.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(transformCurrent);
    EXPECT_TRUE(scenes().allObjects().empty());
}

TEST_F(PhysicsTest, CallbackTurningAColliderIntoATriggerSwitchesTheKindOfContact) {
    GameObject& g = ground();
    GameObject& b = ball({0, 1});
    auto& rec = b.add<Recorder>();
    steps(5);
    b.get<eng::Collider2D>()->isTrigger = true;
    // As a trigger the ball is no longer held up. Without gravity and speed it stays in touch with
    // the ground, so no TriggerExit ends the log.
    b.get<eng::RigidBody2D>()->setGravityScale(0);
    b.get<eng::RigidBody2D>()->setVelocity({});
    steps(3);
    // The old contact is closed as a collision before the new one opens as a trigger, so each
    // Enter gets an Exit of its own kind.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"CollisionEnter:Ground", "CollisionStay:Ground", "CollisionExit:Ground",
                                                 "TriggerEnter:Ground", "TriggerStay:Ground"}));
    (void)g;
}

// A kinematic car with a trigger, moved by its transform, past a zone of each kind.
TEST_F(PhysicsTest, KinematicBodyMovedByTransformMeetsNonDynamicColliders) {
    struct Case {
        const char* zone;
        bool zoneHasBody;
        bool zoneTrigger;
        bool carTrigger;
        bool fullKinematic;
        const char* enter;
    };
    // A trigger on either side is enough for a contact. Two solid kinematic colliders meet only
    // when full kinematic contacts are on, which here only the car sets; otherwise they pass
    // through each other unheard.
    const Case cases[] = {
        {"static solid", false, false, true, false, "TriggerEnter:Zone"},
        {"static trigger", false, true, false, false, "TriggerEnter:Zone"},
        {"kinematic trigger", true, true, true, false, "TriggerEnter:Zone"},
        {"kinematic solid, full kinematic contacts", true, false, false, true, "CollisionEnter:Zone"},
        {"kinematic solid", true, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        GameObject& zone = make("zone", "Zone", {0, 0});
        if (c.zoneHasBody) zone.add<eng::RigidBody2D>(BodyType::Kinematic);
        zone.add<eng::BoxCollider2D>(Vec2{1, 1}).isTrigger = c.zoneTrigger;
        GameObject& car = make("car", "Lift", {-3, 0});
        car.add<eng::RigidBody2D>(BodyType::Kinematic).fullKinematicContacts = c.fullKinematic;
        car.add<eng::BoxCollider2D>(Vec2{0.5f, 0.5f}).isTrigger = c.carTrigger;
        auto& rec = car.add<Recorder>();
        for (int i = 0; i < 60; ++i) {
            // Moves 0.1 per frame from x = -3 to 2.9. The two boxes overlap while the car is
            // within 0.5 + 0.25 = 0.75 of the zone, so it passes right through.
            car.setLocalPosition(Vec2{-3 + 0.1f * float(i), 0});
            steps(1);
        }
        if (!c.enter) {
            EXPECT_TRUE(rec.log.empty()) << c.zone;
        } else {
            ASSERT_EQ(rec.log.size(), 3u) << c.zone;
            EXPECT_EQ(rec.log[0], c.enter) << c.zone;
            // Cuts off the "Trigger" or "Collision" in front, so one check serves both kinds of
            // contact.
            EXPECT_EQ(rec.log[2].substr(rec.log[2].find("Exit")), "Exit:Zone") << c.zone;
        }
        scenes().destroy(zone);
        scenes().destroy(car);
        steps(1);
    }
}

TEST_F(PhysicsTest, BallRestsInsideTheNotchOfAConcaveCup) {
    // A U: the notch floor is at y = 1, the rims at y = 3; the convex hull would hold the ball at 3.
    GameObject& cup = make("cup", "Cup", {0, 0});
    cup.add<eng::PolygonCollider2D>(
        std::vector<Vec2>{{-2, 0}, {-2, 3}, {-1, 3}, {-1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 0}});  // clockwise
    GameObject& b = ball({0, 5});
    b.get<eng::CircleCollider2D>()->radius = 0.3f;
    steps(150);
    // The notch floor at 1 plus the radius of 0.3.
    EXPECT_NEAR(b.worldPosition().y, 1.3f, 0.03f);
}

TEST_F(PhysicsTest, ChildColliderRidesItsParentsBodyWithTheParentsScale) {
    GameObject& panel = make("panel", "Panel", {0, 0});
    panel.transform.localScale = {2, 2};
    auto& rb = panel.add<eng::RigidBody2D>(BodyType::Kinematic);
    GameObject& coin = make("coin", "CoinLift", {1, 0}, &panel);
    coin.add<eng::CircleCollider2D>(0.25f).isTrigger = true;  // radius 0.5 in the world, centre at x = 2
    GameObject& b = ball({2, -3}, 0);
    // Brings the world radius down to 0.5 * 0.2 = 0.1, so the ball's top is at about -2.9. After
    // 40 steps the coin's lower edge is at -2.1, clear of it.
    b.transform.localScale = {0.2f, 0.2f};
    auto& rec = b.add<Recorder>();
    rb.setVelocity({0, -2});
    steps(40);  // the panel is 1.6 down: the coin (centre 2, -1.6, radius 0.5) is still above the ball
    EXPECT_TRUE(rec.log.empty());
    // After 80 steps at speed 2 the coin has come down 3.2, and its circle now covers the ball at
    // y = -3.
    steps(40);
    ASSERT_FALSE(rec.log.empty());
    EXPECT_EQ(rec.log.front(), "TriggerEnter:CoinLift");
    EXPECT_NEAR(coin.worldPosition().y, -3.2f, 1e-3f);
}

TEST_F(PhysicsTest, NestedBodiesEachKeepTheirOwnWorldMotion) {
    GameObject& panel = make("panel", "Panel", {0, 0});
    panel.add<eng::RigidBody2D>(BodyType::Kinematic).setVelocity({0, -1});
    GameObject& door = make("door", "Door", {1, 0}, &panel);
    door.add<eng::RigidBody2D>(BodyType::Kinematic).setVelocity({0, -1});
    steps(50);
    EXPECT_NEAR(panel.worldPosition().y, -1.0f, 1e-3f);
    // The door is not moved twice: its own body takes it to -1, and the panel's motion is not
    // added on top, which would give -2.
    EXPECT_NEAR(door.worldPosition().y, -1.0f, 1e-3f);
    EXPECT_NEAR(door.localPosition().x, 1.0f, 1e-3f);
}

// Convex pieces of at most eight corners that cover exactly the outline.
TEST(PolygonSplit, PiecesAreSmallConvexAndCoverTheOutline) {
    std::vector<Vec2> star;
    for (int i = 0; i < 14; ++i) {
        // Tips at 2.5 and dents at 1 alternate, so the star has seven points and every second
        // corner is concave.
        float r = i % 2 ? 1.0f : 2.5f, a = eng::kPi * 2 * float(i) / 14;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<Vec2> circle;
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(eng::kPi * i / 10), std::sin(eng::kPi * i / 10)});
    std::vector<Vec2> cup{{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}};
    // The same cup with its corners in the opposite order; the split must accept both directions.
    std::vector<Vec2> cupCw(cup.rbegin(), cup.rend());
    std::map<std::string, std::vector<Vec2>> shapes{{"star", star}, {"20-gon", circle}, {"cup", cup}, {"cup cw", cupCw}};
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coord(-3, 3);
    for (auto& [name, outline] : shapes) {
        auto pieces = eng::splitConvex(outline, 8);
        ASSERT_FALSE(pieces.empty()) << name;
        float area = 0;
        for (auto& p : pieces) {
            EXPECT_LE(p.size(), 8u) << name;
            // Pieces come out counterclockwise whichever way the outline runs.
            EXPECT_GT(eng::signedArea2(p), 0) << name;
            for (size_t i = 0; i < p.size(); ++i) {
                Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
                // The cross product of two neighbouring edges: zero or more means a left turn or a
                // straight line, so the piece has no dent. The index wraps round to cover the last
                // corners, and the small margin allows for rounding.
                EXPECT_GE((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), -1e-5f) << name;
            }
            area += eng::signedArea2(p);
        }
        // Overlapping pieces would make the sum too large and gaps too small. The outline's own
        // value is negative when it runs clockwise, hence the fabs.
        EXPECT_NEAR(area, std::fabs(eng::signedArea2(outline)), 1e-3f) << name;
        for (int i = 0; i < 300; ++i) {
            // Points come from a square that holds all four shapes, so some fall inside and some
            // outside. This catches pieces with the right total area in the wrong place.
            Vec2 q{coord(rng), coord(rng)};
            int inPieces = 0;
            for (auto& p : pieces) inPieces += eng::polygonContains(p, q);
            // Being in more than one piece is accepted, as can happen on a shared edge; overlaps
            // are left to the area check.
            EXPECT_EQ(inPieces > 0, eng::polygonContains(outline, q)) << name << " " << q.x << "," << q.y;
        }
    }
}

}  // namespace

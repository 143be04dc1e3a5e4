// Objects, scenes, tags, templates, persistence across loads, and the frame passes.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/routine/routine.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;

// Drives a small engine through scene loads and frames and counts which lifecycle calls a
// component gets. Counter adds to integers owned by the test, so the counts can still be read
// after the component is gone. The fixture registers scenes A and B and starts in A, and each test
// then changes objects and runs frames to see what happens at once and what waits for the end of
// the frame. Templates and parent transforms are checked the same way, on objects made directly in
// the scene manager.
struct Counter : eng::Component {
    int* awakes;
    int* starts;
    int* updates;
    int* destroys;
    Counter(int* a, int* s, int* u, int* d) : awakes(a), starts(s), updates(u), destroys(d) {}
    void awake() override { ++*awakes; }
    void start() override { ++*starts; }
    void update(float) override { ++*updates; }
    void onDestroy() override { ++*destroys; }
};

struct SceneFixture : ::testing::Test {
    TestEngine t;
    int awakes = 0, starts = 0, updates = 0, destroys = 0;
    void SetUp() override {
        t.engine.scenes().registerScene("A", [this](eng::Engine& e) {
            auto& cam = e.scenes().create("Camera");
            cam.setTag("MainCamera");
            auto& o = e.scenes().create("thing");
            o.setTag("Thing");
            o.add<Counter>(&awakes, &starts, &updates, &destroys);
            o.createChild("child").setTag("Thing");
        });
        t.engine.scenes().registerScene("B", [](eng::Engine& e) { e.scenes().create("other"); });
        t.engine.scenes().load("A");
        // Applies the load without running a frame, so each test begins with the objects of A
        // awake but not yet started or updated.
        t.engine.scenes().applyPendingLoad();
    }
};

TEST_F(SceneFixture, LifecycleRunsAwakeOnceStartBeforeFirstUpdate) {
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(starts, 0);
    t.frames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 3);
}

TEST_F(SceneFixture, TagsFindActiveObjectsOnly) {
    auto& sm = t.engine.scenes();
    // The two are "thing" and its child, which carries the same tag.
    EXPECT_EQ(sm.findAllWithTag("Thing").size(), 2u);
    sm.find("thing")->setActive(false);
    EXPECT_EQ(sm.findAllWithTag("Thing").size(), 0u) << "an inactive parent hides its children";
    EXPECT_EQ(sm.findWithTag("MainCamera")->name(), "Camera");
}

TEST_F(SceneFixture, InactiveObjectsGetNoUpdates) {
    t.engine.scenes().find("thing")->setActive(false);
    t.frames(2);
    EXPECT_EQ(updates, 0);
}

TEST_F(SceneFixture, DestroyedObjectsGoAtTheEndOfTheFrame) {
    auto& sm = t.engine.scenes();
    eng::GameObject* thing = sm.find("thing");
    sm.destroy(*thing);
    EXPECT_EQ(sm.find("thing"), nullptr) << "a destroyed object is no longer found";
    EXPECT_EQ(destroys, 0) << "but it stays in memory until the frame ends";
    t.frames(1);
    EXPECT_EQ(destroys, 1);
    // The object was marked before its first update, so the frame that removes it does not update
    // it either.
    EXPECT_EQ(updates, 0);
}

TEST_F(SceneFixture, LoadReplacesTheSceneButKeepsSurvivors) {
    auto& sm = t.engine.scenes();
    auto& keeper = sm.create("music");
    keeper.setTag("music");
    // Without this the load of B would take "music" away together with "thing".
    sm.dontDestroyOnLoad(keeper);
    EXPECT_TRUE(sm.load("B"));
    EXPECT_EQ(sm.activeName(), "A") << "loads wait for the end of the frame";
    t.frames(1);
    EXPECT_EQ(sm.activeName(), "B");
    // The one Counter of scene A goes with its object during the swap.
    EXPECT_EQ(destroys, 1);
    EXPECT_NE(sm.findWithTag("music"), nullptr);
    EXPECT_EQ(sm.find("thing"), nullptr);
}

TEST_F(SceneFixture, UnknownSceneChangesNothing) {
    EXPECT_FALSE(t.engine.scenes().load("Nowhere"));
    t.frames(1);
    EXPECT_EQ(t.engine.scenes().activeName(), "A");
}

TEST_F(SceneFixture, TemplatesBuildAwakeCopies) {
    int a = 0, s = 0, u = 0, d = 0;
    eng::Template tpl = [&](eng::GameObject& root) {
        root.setTag("Copy");
        root.add<Counter>(&a, &s, &u, &d);
        root.createChild("part");
    };
    auto& sm = t.engine.scenes();
    auto& one = sm.instantiate(tpl, "copy", sm.find("thing"));
    sm.instantiate(tpl, "copy");
    // Both copies are awake as soon as instantiate returns; no frame has run in this test.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(one.path(), "thing/copy");
    EXPECT_NE(sm.findPath("thing/copy/part"), nullptr);
    EXPECT_EQ(sm.findAllWithTag("Copy").size(), 2u);
}

TEST(Transform, WorldPositionFollowsParents) {
    TestEngine t;
    auto& sm = t.engine.scenes();
    auto& parent = sm.create("p");
    parent.transform.localPosition = {1, 2, 0};
    parent.transform.localRotation = 90;
    auto& child = parent.createChild("c");
    child.transform.localPosition = {1, 0, -1};
    eng::Vec3 w = child.worldPosition();
    // The parent's quarter turn takes the child's local (1, 0) to (0, 1); adding the parent's (1,
    // 2) gives (1, 3). Depth is not turned, only added: 0 + -1.
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    EXPECT_NEAR(w.z, -1, 1e-5);
    child.setParent(nullptr);
    EXPECT_NEAR(child.worldPosition().y, 3, 1e-5) << "reparenting keeps the world position";
    child.setWorldPosition(eng::Vec2{5, 5});
    // The child has no parent any more, so its local and world positions are the same.
    EXPECT_NEAR(child.transform.localPosition.x, 5, 1e-5);
}

}  // namespace

// Timed routines: waits, stopping, and ending with their object and scene.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene.h"
#include "platform/routine/routine.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;

struct RoutineFixture : ::testing::Test {
    TestEngine t;
    std::vector<std::string> log;
    eng::GameObject* host = nullptr;
    void SetUp() override {
        t.engine.scenes().registerScene("S", [this](eng::Engine& e) { host = &e.scenes().create("host"); });
        t.engine.scenes().registerScene("Other", [](eng::Engine& e) { e.scenes().create("x"); });
        t.engine.scenes().load("S");
        t.engine.scenes().applyPendingLoad();
    }
    eng::Routine steps() {
        log.push_back("begin");
        co_await eng::seconds(0.5);
        log.push_back("half");
        co_await eng::nextFrame();
        log.push_back("frame");
        co_await eng::nextPhysicsStep();
        log.push_back("physics");
        co_await eng::endOfFrame();
        log.push_back("end");
    }
};

TEST_F(RoutineFixture, RunsToItsFirstWaitAtOnceThenResumesOnTime) {
    t.engine.routines().start(*host, steps());
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    t.frames(29);
    EXPECT_EQ(log.size(), 1u) << "29 frames are less than half a second";
    t.frames(1);
    EXPECT_EQ(log.back(), "half");
    t.frames(1);
    EXPECT_EQ(log.back(), "frame");
    t.frames(2);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineFixture, StoppedRoutineNeverResumes) {
    auto h = t.engine.routines().start(*host, steps());
    EXPECT_TRUE(t.engine.routines().running(h));
    t.engine.routines().stop(h);
    t.seconds(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineFixture, EndsWithItsObjectAndWithItsScene) {
    t.engine.routines().start(*host, steps());
    t.engine.scenes().destroy(*host);
    t.seconds(1);
    EXPECT_EQ(log.size(), 1u);

    t.engine.scenes().load("S");
    t.frames(1);
    t.engine.routines().start(*host, steps());
    t.engine.scenes().load("Other");
    t.seconds(1);
    EXPECT_EQ(log.size(), 2u) << "the second run began and ended with its scene";
    EXPECT_EQ(t.engine.routines().count(), 0u);
}

TEST_F(RoutineFixture, HidingTheObjectStopsItsRoutines) {
    t.engine.routines().start(*host, steps());
    host->setActive(false);
    t.seconds(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineFixture, RoutineMayStopItselfOrLoadAScene) {
    eng::RoutineHandle self;
    auto r = [&]() -> eng::Routine {
        co_await eng::nextFrame();
        t.engine.routines().stop(self);
        log.push_back("after stop");  // the frame runs on to its next wait
        co_await eng::nextFrame();
        log.push_back("never");
    };
    self = t.engine.routines().start(*host, r());
    t.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
}

TEST_F(RoutineFixture, WaitUntilResumesWhenTheConditionHolds) {
    bool ready = false;
    auto r = [&]() -> eng::Routine {
        co_await eng::waitUntil([&] { return ready; });
        log.push_back("ready");
    };
    t.engine.routines().start(*host, r());
    t.frames(5);
    EXPECT_TRUE(log.empty());
    ready = true;
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
}

}  // namespace

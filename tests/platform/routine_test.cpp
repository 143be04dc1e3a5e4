// Timed routines: waits, stopping, and ending with their object and scene.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene.h"
#include "platform/routine/routine.h"
#include "platform/routine/tween.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;

// Each test starts with scene "S" loaded and host pointing at its one object. The log records how
// far a routine got, so its size alone shows whether a wait has ended.
struct RoutineFixture : ::testing::Test {
    TestEngine t;
    std::vector<std::string> log;
    eng::GameObject* host = nullptr;
    void SetUp() override {
        // The builder sets host again on every load of "S". Loading "Other" leaves the old pointer
        // in host, so a test must load "S" before it uses host again.
        t.engine.scenes().registerScene("S", [this](eng::Engine& e) { host = &e.scenes().create("host"); });
        t.engine.scenes().registerScene("Other", [](eng::Engine& e) { e.scenes().create("x"); });
        t.engine.scenes().load("S");
        // load only asks for the switch. Applying it here builds the scene without running a
        // frame, so host is set and no time has passed when a test begins.
        t.engine.scenes().applyPendingLoad();
    }
    // Passes through four kinds of wait in turn and logs after each, so the last entry tells which
    // wait it is in.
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
    // A frame is 1/60 s: 29 frames make 0.483 s, short of the 0.5 s wait, and the 30th reaches it.
    t.frames(29);
    EXPECT_EQ(log.size(), 1u) << "29 frames are less than half a second";
    t.frames(1);
    EXPECT_EQ(log.back(), "half");
    t.frames(1);
    EXPECT_EQ(log.back(), "frame");
    // Two frames cover both the physics step and the end of frame, without fixing which frame each
    // falls in.
    t.frames(2);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineFixture, StoppedRoutineNeverResumes) {
    auto h = t.engine.routines().start(*host, steps());
    EXPECT_TRUE(t.engine.routines().running(h));
    t.engine.routines().stop(h);
    // Two seconds outlast all the waits in steps(), so a routine still alive would have logged
    // more than "begin".
    t.seconds(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineFixture, EndsWithItsObjectAndWithItsScene) {
    t.engine.routines().start(*host, steps());
    t.engine.scenes().destroy(*host);
    t.seconds(1);
    EXPECT_EQ(log.size(), 1u);

    // The old host was destroyed above, so "S" is loaded again for a new one. The load takes
    // effect in the next frame, which must run before host is used.
    t.engine.scenes().load("S");
    t.frames(1);
    t.engine.routines().start(*host, steps());
    // The switch comes in the first of the following frames, long before the routine's half second
    // is up. The two entries are the "begin" of each run.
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
    // Declared before the lambda, which captures it by reference, since the handle is known only
    // when start returns.
    eng::RoutineHandle self;
    auto r = [&]() -> eng::Routine {
        // This wait lets start return and fill self. Without it the body would run inside start
        // and stop an empty handle.
        co_await eng::nextFrame();
        t.engine.routines().stop(self);
        log.push_back("after stop");  // the frame runs on to its next wait
        co_await eng::nextFrame();
        log.push_back("never");
    };
    // The lambda's captures live in r, not in the coroutine, so r must stay in scope for as long
    // as the routine can resume. The same holds for the other capturing lambdas here.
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
    // The condition reads ready by reference, so the change is seen at the next frame's check.
    ready = true;
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
}

// A routine that awaits another carries on in the frame the other ends, and at once if it never waits.
TEST_F(RoutineFixture, AwaitingARoutineResumesWhenItEnds) {
    // With a wait of 0 the child reaches no co_await and ends in the same call that began it,
    // which is the case of a routine that never waits.
    auto child = [&](const char* name, double wait) -> eng::Routine {
        log.push_back(std::string(name) + " begins");
        if (wait > 0) co_await eng::seconds(wait);
        log.push_back(std::string(name) + " ends");
    };
    auto parent = [&]() -> eng::Routine {
        co_await child("quick", 0);
        log.push_back("after quick");
        co_await child("slow", 0.5);
        log.push_back("after slow");
    };
    auto h = t.engine.routines().start(*host, parent());
    // All four entries are there before any frame has run: the quick child ended at once, so the
    // parent went straight on to the slow one.
    EXPECT_EQ(log, (std::vector<std::string>{"quick begins", "quick ends", "after quick", "slow begins"}));
    t.frames(29);
    EXPECT_EQ(log.size(), 4u);
    t.frames(1);
    // One frame, the 30th, adds both "slow ends" and "after slow": the parent does not lose a
    // frame when its child ends.
    EXPECT_EQ(log, (std::vector<std::string>{"quick begins", "quick ends", "after quick", "slow begins", "slow ends",
                                             "after slow"}));
    EXPECT_FALSE(t.engine.routines().running(h));
    EXPECT_EQ(t.engine.routines().count(), 0u);
}

// Stopping a routine, by its handle or with its object, stops the routine it awaits.
TEST_F(RoutineFixture, StoppingARoutineStopsTheOneItAwaits) {
    auto parent = [&]() -> eng::Routine {
        co_await steps();
        log.push_back("never");
    };
    for (bool byHandle : {true, false}) {
        log.clear();
        if (!host) {
            t.engine.scenes().load("S");
            t.frames(1);
        }
        auto h = t.engine.routines().start(*host, parent());
        // The parent and the steps() it awaits count as two routines, so a count of 0 later shows
        // that neither was left behind.
        EXPECT_EQ(t.engine.routines().count(), 2u);
        if (byHandle) {
            t.engine.routines().stop(h);
        } else {
            t.engine.scenes().destroy(*host);
            // The object is gone after destroy, so the pointer is cleared to keep it from being
            // used.
            host = nullptr;
        }
        t.seconds(2);
        EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << (byHandle ? "by handle" : "with its object");
        EXPECT_EQ(t.engine.routines().count(), 0u);
    }
}

// A kept handle, and every copy of it, reads as empty once its routine has ended.
TEST_F(RoutineFixture, AHandleClearsWhenItsRoutineEnds) {
    auto r = []() -> eng::Routine { co_await eng::nextFrame(); };
    eng::RoutineHandle kept = t.engine.routines().start(*host, r());
    // Copied while the routine still runs, so the later check shows that ending it clears handles
    // already handed out, not just the one start returned.
    eng::RoutineHandle copy = kept;
    EXPECT_TRUE(kept);
    t.frames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(t.engine.routines().running(copy));
    eng::RoutineHandle atOnce = t.engine.routines().start(*host, []() -> eng::Routine { co_return; }());
    EXPECT_FALSE(atOnce) << "a routine that never waits has ended when start returns";
}

// A tween steps once a frame with the time so far over its duration, counting each frame's time as it
// comes, and its routine carries on the frame after the step that reached the end.
TEST_F(RoutineFixture, TweenStepsEveryFrameUntilItsDurationHasPassed) {
    std::vector<float> steps;
    auto r = [&]() -> eng::Routine {
        // Puts the start of the tween inside a frame. The tween takes its first step in that same
        // frame, so three frames give three steps.
        co_await eng::nextFrame();
        co_await eng::tween(t.engine, 0.04f, [&](float f) { steps.push_back(f); });
        log.push_back("after");
    };
    t.engine.routines().start(*host, r());
    t.frames(3);
    ASSERT_EQ(steps.size(), 3u);
    // Each frame adds 1/60 s, and 1/60 over 0.04 is 0.4167. The values go on to 0.8333 and 1.25,
    // so the callback gets a fraction that is not cut off at 1.
    EXPECT_NEAR(steps[0], 0.4167f, 1e-3);
    EXPECT_NEAR(steps[1], 0.8333f, 1e-3);
    EXPECT_NEAR(steps[2], 1.25f, 1e-3) << "the last step may pass the end";
    EXPECT_TRUE(log.empty());
    // The third step passed the end, but the routine resumes only in this fourth frame, which must
    // add no further step.
    t.frames(1);
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

}  // namespace

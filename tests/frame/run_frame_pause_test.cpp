// Pause on the frame: the run's world stands still (updates, routines, physics, keys), the panels stay
// live, and pause is offered only while a run is in play.
#include <gtest/gtest.h>

#include "frame/game_frame_data.h"
#include "games/duhi/duhi_frame.h"
#include "games/fotoset/fotoset_frame.h"
#include "games/lift/lift_frame.h"
#include "games/para/para_frame.h"
#include "games/parashut/parashut_frame.h"
#include "games/rings/rings_frame.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/routine/routine.h"
#include "tests/frame/frame_test_game.h"

namespace {

using frame_testing::FrameScene;
using pirouelle::RunFrame;
namespace gf = pirouelle::game_frame;

// A piece of the run's world: counts its updates and the space key, falls under gravity.
struct WorldPiece : eng::Component {
    int updates = 0, keys = 0;
    void update(float) override {
        ++updates;
        // keyPressed yields a bool, so an update that sees the key adds 1. With updates held back,
        // a tap cannot be counted.
        keys += engine().input().keyPressed(eng::Key::Space);
    }
};

struct PauseScene : FrameScene {
    WorldPiece* piece = nullptr;
    eng::GameObject* body = nullptr;
    double ticked = 0;   // game time the run's routine has counted
    bool done = false;   // its one-second wait has ended

    // Builds the Rings scene, adds a falling body carrying the WorldPiece, begins the run and then
    // starts two routines on the game's object. The routines write to ticked and done in this
    // struct, so they may not be resumed once it is gone.
    PauseScene() : FrameScene(gf::Rings) {
        body = &t.engine.scenes().create("fallingPiece");
        body->add<eng::RigidBody2D>();
        body->add<eng::CircleCollider2D>();
        piece = &body->add<WorldPiece>();
        pressOk(data.beginOp);
        t.engine.routines().start(game().object(), count());
        t.engine.routines().start(game().object(), oneSecond());
    }
    eng::Routine count() {
        // Does not end by itself. ticked grows by the frame's time whenever the routine is
        // resumed, so it stands still just when the routine does or when no time passes.
        for (;;) {
            co_await eng::nextFrame();
            ticked += t.engine.deltaTime();
        }
    }
    eng::Routine oneSecond() {
        co_await eng::seconds(1);
        done = true;
    }
    float y() const { return body->worldPosition().y; }
};

TEST(RunFramePause, TheWorldStandsStillWhilePausedAndGoesOnWhereItStopped) {
    PauseScene s;
    // Uses up about half of the routine's one-second wait before the pause, which the checks after
    // the resume count on.
    s.t.seconds(0.5);
    ASSERT_LT(s.y(), 0) << "it falls while the run goes";

    s.pressOk("pause");
    ASSERT_EQ(s.game().state(), RunFrame::State::Paused);
    const float y = s.y();
    const int updates = s.piece->updates;
    const double ticked = s.ticked;
    EXPECT_TRUE(s.shown("panelPause"));
    s.driver.run({{"cmd", "key"}, {"key", "space"}, {"action", "tap"}});
    // Three seconds would be plenty for the remaining half second to run out, if the wait's time
    // went on during the pause.
    s.t.seconds(3);
    // Compared exactly, not within a tolerance, so even a single physics step during the pause
    // would show.
    EXPECT_EQ(s.y(), y) << "physics stands";
    EXPECT_EQ(s.piece->updates, updates) << "no updates";
    EXPECT_EQ(s.piece->keys, 0) << "keys do not reach the game";
    EXPECT_EQ(s.ticked, ticked) << "the run's routines wait";
    EXPECT_FALSE(s.done) << "their time does not pass";

    s.pressOk("cont");
    ASSERT_EQ(s.game().state(), RunFrame::State::Running);
    EXPECT_FALSE(s.shown("panelPause"));
    s.t.seconds(0.3);
    EXPECT_LT(s.y(), y);
    // 0.3 s are about 18 frames at 60 a second, so more than 10 new updates leave some slack.
    EXPECT_GT(s.piece->updates, updates + 10);
    EXPECT_FALSE(s.done) << "about half a second of its wait was still to come";
    // The wait has now seen about 0.5 + 0.3 + 0.4 = 1.2 s of running time; at the check before it
    // was 0.8 s, still short of its one second.
    s.t.seconds(0.4);
    EXPECT_TRUE(s.done);
}

TEST(RunFramePause, PauseIsOfferedOnlyWhileTheRunIsInPlay) {
    struct Case {
        const char* when;
        void (*before)(PauseScene&);
    };
    const Case cases[] = {
        {"on the start panel", [](PauseScene&) {}},
        {"once the outcome is decided", [](PauseScene& s) { s.game().closePause(); }},
        {"on the lose panel", [](PauseScene& s) { s.pressOk("testLose"); }},
        {"after a win", [](PauseScene& s) { s.pressOk("testWin"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        PauseScene s;
        // The constructor has already begun a run, so this case loads the scene anew to get back
        // to the start panel. body and piece belong to the scene before and are not used
        // afterwards.
        if (std::string(c.when) == "on the start panel") {
            s.t.engine.scenes().load(s.data.scene);
            s.t.frames(2);
            s.t.seconds(1);
        }
        c.before(s);
        // Taken after the case's own step: pause has to leave whatever state that step led to, and
        // the engine's world must not be held.
        const RunFrame::State state = s.game().state();
        s.game().pause();  // the call any pause key makes
        s.t.frames(1);
        EXPECT_EQ(s.game().state(), state);
        EXPECT_FALSE(s.shown("panelPause"));
        EXPECT_FALSE(s.t.engine.worldHeld());
    }
}

TEST(RunFramePause, TheGameMayHoldOffAPauseOrHaveTheButtonBringBackItsStartContent) {
    PauseScene s;
    // Set on the game before the press. The button still works, but the press must change neither
    // the state nor the panels.
    s.game().holdsOffPause = true;
    s.pressOk("pause");
    EXPECT_EQ(s.game().state(), RunFrame::State::Running);
    EXPECT_FALSE(s.shown("panelPause"));
    const int before = s.piece->updates;
    s.t.frames(2);
    EXPECT_GT(s.piece->updates, before) << "the world goes on";

    s.game().holdsOffPause = false;
    // Here the press opens the main panel with the start content, yet the run stays Running and no
    // pause panel appears.
    s.game().pauseReopensStart = true;
    s.pressOk("pause");
    EXPECT_EQ(s.game().state(), RunFrame::State::Running);
    EXPECT_TRUE(s.shown("panelMain"));
    EXPECT_TRUE(s.shown("panelStart"));
    EXPECT_FALSE(s.shown("panelPause"));
}

TEST(RunFramePause, ExitWhilePausedLeavesNothingHeld) {
    PauseScene s;
    s.pressOk("pause");
    s.pressOk(s.data.exitOp);
    s.t.frames(2);
    EXPECT_EQ(s.t.engine.scenes().activeName(), "Main");
    // The hold is asked of the engine, not of the game, so it could outlast the scene that set it.
    // Leaving from a pause must release it.
    EXPECT_FALSE(s.t.engine.worldHeld());
}

}  // namespace

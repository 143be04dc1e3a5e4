// The back key (Escape, a phone's back button): it closes what shows on top of the hub, one layer a
// press, pauses a running game, and does nothing on the start page.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "frame/game_frame_data.h"
#include "tests/frame/frame_test_game.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::Game;

struct BackGame : Game {
    explicit BackGame(const std::string& name) : Game("back-" + name, "en") {}
    void back() {
        run({{"cmd", "key"}, {"key", "back"}, {"action", "tap"}});
        t.seconds(1.5);  // closing animations end
    }
    void press(const std::string& op) {
        run({{"cmd", "press"}, {"op", op}});
        t.seconds(1.5);
    }
    bool active(const std::string& name) { return object(name)["active"].get<bool>(); }
};

TEST(BackKey, DoesNothingOnTheStartPage) {
    BackGame g("start");
    g.back();
    EXPECT_EQ(g.t.engine.scenes().activeName(), "StartScene");
    EXPECT_FALSE(g.t.engine.quitRequested());
    g.play();  // the start page still plays
}

TEST(BackKey, ClosesTheHubsTopmostPanelOneLayerAPress) {
    BackGame g("hub");
    g.play();
    ASSERT_TRUE(g.active("panelStartGame"));  // the first start's greeting
    g.back();
    EXPECT_FALSE(g.active("panelStartGame"));

    g.press("openSetting");
    g.press("pressSbros");
    ASSERT_TRUE(g.active("panelSbros"));
    g.back();
    EXPECT_FALSE(g.active("panelSbros")) << "the reset question goes first";
    EXPECT_TRUE(g.active("panelSetting"));
    g.back();
    EXPECT_FALSE(g.active("panelSetting"));

    g.press("openShop");
    ASSERT_TRUE(g.active("panelShop"));
    g.back();
    EXPECT_FALSE(g.active("panelShop"));
    g.press("ChooseTypeCloth:blusa");
    g.press("pressCloth:1");  // a top not owned yet: the purchase window
    ASSERT_TRUE(g.active("windowChooseProduct"));
    g.back();
    EXPECT_FALSE(g.active("windowChooseProduct")) << "left without buying";

    g.back();  // nothing open: nothing happens
    EXPECT_EQ(g.t.engine.scenes().activeName(), "Main");
    EXPECT_EQ(g.store().getInt("Coin"), 120) << "no choice was made on the way";
}

TEST(BackKey, PausesARunningGameOnly) {
    frame_testing::FrameScene s(*pirouelle::gameFrameData("Rings"));
    auto back = [&] {
        s.driver.run({{"cmd", "key"}, {"key", "back"}, {"action", "tap"}});
        s.t.frames(2);
    };
    back();  // the start panel: no run to pause
    EXPECT_EQ(s.calls.pause, 0);
    s.pressOk(s.data.beginOp);
    back();
    EXPECT_EQ(s.calls.pause, 1);
    EXPECT_TRUE(s.shown("panelPause"));
    back();  // already paused
    EXPECT_EQ(s.calls.pause, 1);
}

}  // namespace

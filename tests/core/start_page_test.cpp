// The start page's play button while the rest of the game is still arriving (the browser's download).
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::Game;

TEST(StartPage, PlayBeforeTheGameHasArrivedFillsTheButtonThenOpensTheHub) {
    Game g("start-arrival", "en");
    eng::Arrival arrival{false, 0.4f};
    g.t.engine.resources().setArrivalSource([&arrival] { return arrival; });

    g.run({{"cmd", "press"}, {"op", "loadGame"}});
    g.t.frames(3);
    EXPECT_EQ(g.t.engine.scenes().activeName(), "StartScene");
    EXPECT_TRUE(g.object("loadingFill")["active"].get<bool>());
    EXPECT_FLOAT_EQ(g.object("loadingFill")["fill"].get<float>(), 0.4f);
    // A second tap while waiting neither loads twice nor is taken at all.
    EXPECT_FALSE(g.driver.run({{"cmd", "press"}, {"op", "loadGame"}})["ok"].get<bool>());

    arrival.share = 0.9f;
    g.t.frames(1);
    EXPECT_FLOAT_EQ(g.object("loadingFill")["fill"].get<float>(), 0.9f);
    arrival = {true, 1};
    g.t.frames(2);
    EXPECT_EQ(g.t.engine.scenes().activeName(), "Main");
}

TEST(StartPage, PlayOnceEverythingIsThereOpensTheHubAtOnce) {
    Game g("start-arrived", "en");
    EXPECT_FALSE(g.object("loadingFill")["active"].get<bool>());
    g.play();
}

}  // namespace

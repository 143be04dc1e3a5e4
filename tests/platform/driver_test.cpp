// The driver's dry presses: they name the point a press would land on and change nothing, so input
// from outside the game (a browser) can press there for real.
#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

using testing_support::Game;

TEST(DriverDryPress, NamesThePointAndARealPressThereDoesTheRest) {
    Game g("driver-dry", "en");
    g.play();
    for (int round = 0; round < 3; ++round) {
        auto answer = g.run({{"cmd", "press"}, {"op", "pressLearn"}, {"dry", true}});
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
        EXPECT_TRUE(g.object("btnLearning")["active"].get<bool>()) << "a dry press pressed";
    }
    auto by_name = g.run({{"cmd", "tap"}, {"name", "btnLearning"}, {"dry", true}});
    auto by_op = g.run({{"cmd", "press"}, {"op", "pressLearn"}, {"dry", true}});
    EXPECT_EQ(by_name["screen"], by_op["screen"]);
    for (const char* action : {"down", "up"})
        g.run({{"cmd", "pointer"}, {"action", action}, {"screen", by_op["screen"]}});
    g.t.frames(2);
    EXPECT_FALSE(g.object("btnLearning")["active"].get<bool>());
    EXPECT_TRUE(g.object("step1")["active"].get<bool>());
    EXPECT_FALSE(g.driver.run({{"cmd", "press"}, {"op", "pressLearn"}, {"dry", true}})["ok"].get<bool>())
        << "a hidden button has no point to press";
}

}  // namespace

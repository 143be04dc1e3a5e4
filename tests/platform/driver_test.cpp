// The driver's dry presses: they name the point a press would land on and change nothing, so input
// from outside the game (a browser) can press there for real. Its commands, and what it answers to others.
#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::Game;

// Sends JSON commands to the driver of a running game and checks the answers and their effect on
// the screen. A dry press or tap only returns a screen point; pointer commands at that point then
// do the real press. The other tests go through the text entry, handle, to see that each listed
// command is recognised and that incomplete ones are refused with an error.
TEST(DriverDryPress, NamesThePointAndARealPressThereDoesTheRest) {
    Game g("driver-dry", "en");
    g.play();
    // Repeated because a dry press that really pressed would hide the button, and the next round
    // would then fail.
    for (int round = 0; round < 3; ++round) {
        auto answer = g.run({{"cmd", "press"}, {"op", "pressLearn"}, {"dry", true}});
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
        EXPECT_TRUE(g.object("btnLearning")["active"].get<bool>()) << "a dry press pressed";
    }
    auto by_name = g.run({{"cmd", "tap"}, {"name", "btnLearning"}, {"dry", true}});
    auto by_op = g.run({{"cmd", "press"}, {"op", "pressLearn"}, {"dry", true}});
    EXPECT_EQ(by_name["screen"], by_op["screen"]);
    // A press takes both halves at the same point: down, then up.
    for (const char* action : {"down", "up"})
        g.run({{"cmd", "pointer"}, {"action", action}, {"screen", by_op["screen"]}});
    g.t.frames(2);
    EXPECT_FALSE(g.object("btnLearning")["active"].get<bool>());
    EXPECT_TRUE(g.object("step1")["active"].get<bool>());
    EXPECT_FALSE(g.driver.run({{"cmd", "press"}, {"op", "pressLearn"}, {"dry", true}})["ok"].get<bool>())
        << "a hidden button has no point to press";
}

TEST(DriverCommands, AnUnknownCommandListsTheKnownOnesAndEachOfThemIsAnswered) {
    Game g("driver-commands", "en");
    const std::vector<std::string> protocol = {"scene", "step",  "load", "find",       "tap",    "press",
                                               "pointer", "key", "clock", "store",    "ads",    "screenshot",
                                               "expect",  "scroll", "audio", "quit"};
    std::string error = g.driver.run({{"cmd", "dance"}})["error"];
    EXPECT_EQ(error.rfind("unknown command \"dance\"", 0), 0u) << error;
    for (const std::string& name : protocol) {
        // The leading space makes the name match only at the start of a word in the list.
        EXPECT_NE(error.find(" " + name), std::string::npos) << name << " is not listed in: " << error;
        // Sent without arguments, so many may answer with an error; only the "unknown command"
        // answer counts as a failure. "quit" comes last in the list, after the others have been
        // tried.
        std::string answer = g.driver.handle(json{{"cmd", name}}.dump());
        EXPECT_EQ(answer.find("unknown command"), std::string::npos) << answer;
    }
}

TEST(DriverCommands, AMissingArgumentIsABadCommandNotAGuess) {
    Game g("driver-bad-arguments", "en");
    // In turn: no point at all, a world point with one number, an empty screen point, and an
    // expect that names a key but no value to compare.
    for (const char* line : {R"({"cmd":"pointer","action":"down"})", R"({"cmd":"pointer","action":"down","world":[1]})",
                             R"({"cmd":"pointer","action":"down","screen":[]})", R"({"cmd":"expect","key":"Coin"})"}) {
        auto answer = json::parse(g.driver.handle(line));
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        EXPECT_EQ(answer["error"].get<std::string>().rfind("bad command: ", 0), 0u) << line << " -> " << answer.dump();
    }
}

}  // namespace

// The driver reports where the items of a scrolled list really are, and scrolls lists as a drag does.
#include <gtest/gtest.h>

#include "hub/main_scene.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::Game;

// Follows one button at the far right of a scrolled row to check that the driver reports its true
// position, refuses to tap it while out of view and moves the row by a given distance. After
// scrolling to the end, the same tap has to reach the hub and change the chosen clothing type. The
// second test sends scroll commands that cannot be carried out and expects an error for each.
TEST(DriverLists, FindTellsTheRealPlaceAndScrollBringsAnItemIntoView) {
    Game g("driver-lists", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    g.t.seconds(1);
    EXPECT_TRUE(g.run({{"cmd", "ads"}})["banner"].get<bool>()) << "the start page's banner has loaded";
    const std::string pet = "btnType_pet";  // the last clothing type, far right of the row
    json before = g.object(pet);
    EXPECT_FALSE(before["visible"].get<bool>());
    EXPECT_TRUE(before["active"].get<bool>());
    EXPECT_GT(before["screen"][0].get<double>(), 1080) << "beyond the right edge, not the screen's centre";
    json tapHidden = g.driver.run({{"cmd", "tap"}, {"name", pet}});
    EXPECT_FALSE(tapHidden["ok"].get<bool>()) << "a player cannot reach it yet";

    // The item's name is enough to find the list around it. A negative distance moves the content
    // left, so x drops by 400 while y stays the same.
    json moved = g.run({{"cmd", "scroll"}, {"name", pet}, {"distance", -400}});
    EXPECT_EQ(moved["list"], "Canvas/wardrobe/scrollTypeCloth");
    EXPECT_NEAR(moved["moved"][0].get<double>(), -400, 0.01);
    json after = g.object(pet);
    EXPECT_NEAR(after["screen"][0].get<double>(), before["screen"][0].get<double>() - 400, 0.01);
    EXPECT_NEAR(after["screen"][1].get<double>(), before["screen"][1].get<double>(), 0.01);

    // The distance is far longer than the row, so the list has to stop at its end; otherwise the
    // button would fly past the left edge and not be visible.
    g.run({{"cmd", "scroll"}, {"path", "Canvas/wardrobe/scrollTypeCloth"}, {"distance", -100000}});  // to the end
    EXPECT_TRUE(g.object(pet)["visible"].get<bool>());
    EXPECT_LT(g.object(pet)["screen"][0].get<double>(), 1080);
    g.run({{"cmd", "tap"}, {"name", pet}});
    g.t.frames(2);
    auto& hub = *g.t.engine.scenes().findWithTag("MainCamera")->get<pirouelle::ScriptMainScene>();
    EXPECT_EQ(hub.wardrobe.typeCloth, "pet") << "the tap reached the type scrolled into view";
}

TEST(DriverLists, ScrollRefusesWhatIsNoListOrHasNoDistance) {
    Game g("driver-lists-bad", "en");
    g.play();
    // In order: a button that is in no list, a missing distance, a distance given as text, and a
    // name that matches no object.
    for (json cmd : {json{{"cmd", "scroll"}, {"name", "btnShop"}, {"distance", 100}},
                     json{{"cmd", "scroll"}, {"name", "btnType_pet"}},
                     json{{"cmd", "scroll"}, {"name", "btnType_pet"}, {"distance", "far"}},
                     json{{"cmd", "scroll"}, {"name", "noSuchThing"}, {"distance", 100}}}) {
        // The driver is called directly because a refusal is the expected answer here.
        json a = g.driver.run(cmd);
        EXPECT_FALSE(a["ok"].get<bool>()) << cmd.dump();
        EXPECT_TRUE(a.contains("error"));
    }
}

}  // namespace

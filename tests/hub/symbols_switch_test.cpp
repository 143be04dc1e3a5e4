// The settings panel's switch for shapes on the ring game's colours: off until switched, stored as
// "Symbols", drawn as it is stored at every hub start, and read by the ring game.
#include <gtest/gtest.h>

#include "games/rings/rings.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::Game;

bool active(Game& g, const std::string& name) { return g.object(name)["active"].get<bool>(); }

// The two frames let the new scene take over and start before anything in it is looked up.
void load(Game& g, const char* scene) {
    g.run({{"cmd", "load"}, {"scene", scene}});
    g.t.frames(2);
}

void openSettings(Game& g) {
    g.run({{"cmd", "press"}, {"op", "openSetting"}});
    g.t.seconds(0.5);
}

// Clicks the switch; whether the button's click sounded.
bool pressSwitch(Game& g) {
    // This answer is dropped on purpose; only the one asked for after the press is searched for
    // the click.
    g.run({{"cmd", "audio"}});
    g.run({{"cmd", "press"}, {"op", "offSymbols"}});
    const auto answer = g.run({{"cmd", "audio"}});
    for (auto& p : answer["playing"])
        if (p["clip"] == "click") return true;
    return false;
}

// Leaves the hub for the ring game and stays there, so a caller must load "Main" again before it
// can use the settings panel.
bool ringsShowsSymbols(Game& g) {
    load(g, "Rings");
    return g.t.engine.scenes().findWithTag("MainCamera")->get<pirouelle::Rings>()->symbols;
}

TEST(SymbolsSwitch, OffAtFirstThenKeptAsSwitchedAcrossHubStartsAndScenes) {
    Game g("symbols-switch", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    openSettings(g);
    // A first start has no such key at all, and a missing key must be drawn as off.
    EXPECT_FALSE(g.store().has("Symbols"));
    EXPECT_TRUE(active(g, "krestikSymbols")) << "off until the player switches it on";
    EXPECT_EQ(g.object("wordSymbols")["text"], "Symbols");

    EXPECT_TRUE(pressSwitch(g));
    EXPECT_EQ(g.store().getString("Symbols"), "on");
    EXPECT_FALSE(active(g, "krestikSymbols"));

    EXPECT_TRUE(ringsShowsSymbols(g));
    // The hub is a new scene here, so the missing cross has to come from the stored "on".
    load(g, "Main");
    openSettings(g);
    EXPECT_FALSE(active(g, "krestikSymbols")) << "drawn on again when the hub starts";

    EXPECT_TRUE(pressSwitch(g));
    EXPECT_EQ(g.store().getString("Symbols"), "off");
    EXPECT_TRUE(active(g, "krestikSymbols"));
    EXPECT_FALSE(ringsShowsSymbols(g));
}

TEST(SymbolsSwitch, ATamperedValueReadsAsOffAndTheSwitchTurnsItOn) {
    Game g("symbols-tampered", "en");
    g.play();
    // Only the exact word "on" counts: "On" differs by one capital and still reads as off.
    for (const char* value : {"yes", "On", "true", "../../etc/passwd"}) {
        g.store().setString("Symbols", value);
        load(g, "Main");
        openSettings(g);
        EXPECT_TRUE(active(g, "krestikSymbols")) << value;
        // Because the odd value reads as off, a single press must store "on"; a switch that took
        // it for on would store "off".
        pressSwitch(g);
        EXPECT_EQ(g.store().getString("Symbols"), "on") << value;
        // The press has just replaced the odd value with "on", so it is put back for the ring game
        // to read for itself.
        g.store().setString("Symbols", value);
        EXPECT_FALSE(ringsShowsSymbols(g)) << value;
    }
}

}  // namespace

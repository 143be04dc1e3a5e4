// A won run on the frame: switch and date, winner draw and payment, experience and level-up, the
// final panel, after-run panels and the lock countdown.
#include <gtest/gtest.h>

#include <random>

#include "app/scenes.h"
#include "core/games/game_table.h"
#include "frame/game_frame_data.h"
#include "games/duhi/duhi_frame.h"
#include "games/fotoset/fotoset_frame.h"
#include "games/lift/lift_frame.h"
#include "games/para/para_frame.h"
#include "games/parashut/parashut_frame.h"
#include "games/rings/rings_frame.h"
#include "platform/time/clock.h"
#include "tests/frame/frame_test_game.h"

namespace {

using frame_testing::FrameScene;
using pirouelle::RunFrame;
namespace gf = pirouelle::game_frame;

// Takes whatever the win's draw gives. Tests that check amounts use winWithDraw instead, unless
// the pay does not depend on the draw.
void win(FrameScene& s) {
    s.pressOk(s.data.beginOp);
    s.pressOk("testWin");
}

// Wins with the generator seeded so that the win's draw gives d (tWinner = d - 1).
void winWithDraw(FrameScene& s, int d) {
    // Looks for a seed whose first number in 1 to drawEnd - 1 is d, by trying it on a separate
    // generator. This works as long as the win makes the same draw, with the same range, before it
    // draws anything else.
    for (unsigned seed = 1; seed < 500; ++seed) {
        std::mt19937 probe(seed);
        if (std::uniform_int_distribution<int>(1, s.data.drawEnd - 1)(probe) != d) continue;
        s.pressOk(s.data.beginOp);
        // Seeded after the run has begun and right before the win, so that no draw made at the
        // start can use up the number looked for.
        s.game().r.seed(seed);
        s.pressOk("testWin");
        ASSERT_EQ(s.game().tWinner, d - 1);
        return;
    }
    FAIL() << "no seed draws " << d;
}

TEST(RunFrameWin, WinStoresTheSwitchAndDateAndShowsTheWinnerPanel) {
    FrameScene s(gf::Rings);
    // Read before the win and compared after it, so both presses have to fall within the same
    // clock text.
    const std::string now = s.t.engine.clock().nowText();
    win(s);
    EXPECT_EQ(s.store().getString("Rings"), "close");
    EXPECT_EQ(s.store().getString("DataRings"), now);
    EXPECT_TRUE(s.shown("panelWinnerCount"));
    EXPECT_EQ(s.text("nameWinner"), "You win!");
    EXPECT_EQ(s.text("getWinner"), "Collect");
}

TEST(RunFrameWin, DrawDecidesCurrencyAmountAndTheWaitBeforeExperience) {
    struct Case {
        const pirouelle::GameFrameData& data;
        int level, d;
        const char* amount;
        const char* sprite;
        int coins, crystals;
        double expAfter;  // seconds from the press until the experience is shown
    };
    // The scenes start with 100 coins and 5 crystals, so Rings at level 3 with draw 3 must end at
    // 100 + 40 = 140 coins. Draws 8 and 9 there pay 2 crystals, and with them the experience waits
    // 1.2 s longer. In the other games' rows the wait does not depend on the currency.
    const Case cases[] = {
        {gf::Rings, 3, 9, "2", "ui/currency/crystal", 0, 2, 1.2 + 0.1},
        {gf::Rings, 3, 8, "2", "ui/currency/crystal", 0, 2, 1.2 + 0.1},
        {gf::Rings, 3, 3, "40", "ui/currency/coin", 40, 0, 0.1},
        {gf::Rings, 1, 7, "25", "ui/currency/coin", 25, 0, 0.1},
        {gf::Para, 5, 10, "5", "ui/currency/crystal", 0, 5, 0.1},
        {gf::Para, 2, 8, "30", "ui/currency/coin", 30, 0, 0.1},
        {gf::Fotoset, 5, 7, "6", "ui/currency/crystal", 0, 6, 0.15},
        {gf::Fotoset, 4, 6, "60", "ui/currency/coin", 60, 0, 0.15},
    };
    for (const Case& c : cases) {
        FrameScene s(c.data, eng::AdFill::All, c.level);
        winWithDraw(s, c.d);
        const std::string what = c.data.scene + " d=" + std::to_string(c.d);
        EXPECT_EQ(s.text("countTxtWin"), c.amount) << what;
        EXPECT_EQ(pirouelle::view::picture(s.named("imageValueWin")), c.sprite) << what;
        // Stored with the win, before the panel is collected; the counters count it in afterwards.
        EXPECT_EQ(s.store().getInt("Coin"), 100 + c.coins) << what;
        EXPECT_EQ(s.store().getInt("Crystall"), 5 + c.crystals) << what;
        EXPECT_GT(s.store().getInt("Experience"), 0) << what;
        // The store is already ahead of the screen here: the counters keep the old amounts until
        // the panel is collected.
        EXPECT_EQ(s.text("txtCoin"), "100") << what;
        EXPECT_EQ(s.text("txtCrystall"), "5") << what;
        s.pressOk("getRewardWinner");
        EXPECT_FALSE(s.shown("panelWinnerCount"));
        EXPECT_EQ(s.text("txtCoin"), std::to_string(100 + c.coins)) << what;
        EXPECT_EQ(s.text("txtCrystall"), std::to_string(5 + c.crystals)) << what;
        const std::string before = s.text("txtExp");
        // Checks 0.05 s on either side of the expected moment. For a wait of 1.3 s the text must
        // be unchanged at 1.25 s and different at 1.35 s.
        s.t.seconds(c.expAfter - 0.05);
        EXPECT_EQ(s.text("txtExp"), before) << what << ": not yet";
        s.t.seconds(0.1);
        EXPECT_NE(s.text("txtExp"), before) << what;
    }
}

TEST(RunFrameWin, CollectedRewardsPayCoinsThenCrystalsOrSkipThePanel) {
    FrameScene s(gf::Lift);
    // Set before the win, since the win pays what has been collected: 100 + 12 = 112 coins and 5 +
    // 3 = 8 crystals.
    s.game().collect = {12, 3};
    win(s);
    EXPECT_EQ(s.text("countTxtWinCoin"), "12");
    EXPECT_EQ(s.text("countTxtWinCryst"), "3");
    EXPECT_EQ(s.store().getInt("Coin"), 112);
    EXPECT_EQ(s.store().getInt("Crystall"), 8);
    s.pressOk("getRewardWinner");
    EXPECT_EQ(s.text("txtCoin"), "112");
    // The coins are counted in with the press and the crystals about a second later, so this
    // counter still shows the old 5.
    EXPECT_EQ(s.text("txtCrystall"), "5");
    s.t.seconds(1.05);
    EXPECT_EQ(s.text("txtCrystall"), "8");

    // collect is left as the scene made it, and with nothing picked up the winner panel is skipped
    // and the experience comes without a press.
    FrameScene none(gf::Parashut);
    win(none);
    EXPECT_FALSE(none.shown("panelWinnerCount"));
    EXPECT_EQ(none.store().getInt("Experience"), 7) << "a run without pickups pays only experience";
    none.t.seconds(0.2);
    EXPECT_EQ(none.text("txtExp"), "7/50");
}

TEST(RunFrameWin, AfterRunPanelsCountTheLockDownAndOpenTheGameAtTheEnd) {
    struct Case {
        const pirouelle::GameFrameData& data;
        const char* first;
        bool reloads;
    };
    for (const Case& c : {Case{gf::Rings, "20:00", true}, Case{gf::Para, "05:00", false},
                          Case{gf::Fotoset, "08:00", false}}) {
        FrameScene s(c.data);
        win(s);
        s.pressOk("getRewardWinner");
        // Stops on the very frame the time panel appears, so the countdown is read from its first
        // second. The limit is 600 frames, ten seconds.
        for (int i = 0; i < 600 && !s.shown("timePanel"); ++i) s.t.frames(1);
        const std::string what = c.data.scene;
        ASSERT_EQ(s.game().state(), RunFrame::State::AfterRun) << what;
        EXPECT_TRUE(s.shown("timePanel")) << what;
        EXPECT_FALSE(s.shown("beginBtn")) << what;
        EXPECT_TRUE(s.shown("panelStart")) << what;
        EXPECT_EQ(s.text("txtTime"), c.first) << what;
        // The marker again: it survives when the game opens in place and is replaced when the
        // scene is loaded anew.
        s.game().countLoseAds = 99;
        // For Rings 1200 - 1 = 1199 s pass, which leaves one second on the clock.
        s.t.seconds(c.data.lockSeconds - 1);
        EXPECT_EQ(s.text("txtTime"), "00:01") << what;
        s.t.seconds(1);
        EXPECT_EQ(s.text("txtTime"), "00:00") << what;
        EXPECT_EQ(s.store().getString(c.data.switchKey), "close") << what << ": half a second at 00:00";
        s.t.seconds(0.6);
        EXPECT_EQ(s.store().getString(c.data.switchKey), "open") << what;
        EXPECT_TRUE(s.shown("beginBtn")) << what;
        EXPECT_FALSE(s.shown("timePanel")) << what;
        EXPECT_EQ(s.game().countLoseAds != 99, c.reloads) << what << ": a new run starts fresh";
        s.pressOk(c.data.beginOp);
        // A reloaded scene needs no reset, being new. A game that stayed in its scene has to clear
        // the old run once before the next begins.
        EXPECT_EQ(s.calls.reset, c.reloads ? 0 : 1) << what;
        EXPECT_EQ(s.game().state(), RunFrame::State::Running) << what;
    }
}

TEST(RunFrameWin, LockCountdownStartsFromTheGamesLength) {
    FrameScene s(gf::Rings);
    win(s);
    s.pressOk("getRewardWinner");
    // By now the lock panel is up but its first second is not over; one second later it is.
    s.t.seconds(1.9);
    EXPECT_EQ(s.text("txtTime"), "20:00");
    s.t.seconds(1);
    EXPECT_EQ(s.text("txtTime"), "19:59");
}

TEST(RunFrameWin, LevelUpInTheScenePaysItsGiftsAndEndsInTheAfterRunPanels) {
    // Starts at level 1 with 45 experience, where 50 fill the level. The 3 left at level 2 show
    // that the win gave 8: 45 + 8 - 50 = 3.
    FrameScene s(gf::Rings, eng::AdFill::All, 1, 45);
    winWithDraw(s, 1);  // 25 coins
    s.pressOk("getRewardWinner");
    s.t.seconds(12);
    EXPECT_EQ(s.store().getInt("Level"), 2);
    EXPECT_EQ(s.store().getInt("Experience"), 3);
    // The starting 100, the 25 of the draw and 30 as the level's gift. The crystal comes from the
    // gift alone, as this draw pays coins.
    EXPECT_EQ(s.store().getInt("Coin"), 100 + 25 + 30);
    EXPECT_EQ(s.store().getInt("Crystall"), 5 + 1);
    EXPECT_EQ(s.text("txtExp"), "3/200");
    EXPECT_EQ(s.text("txtCoin"), std::to_string(100 + 25 + 30));
    EXPECT_EQ(s.text("txtCrystall"), "6");
    EXPECT_TRUE(s.shown("timePanel"));
    EXPECT_TRUE(s.shown("panelMark")) << "the level light opens the rate panel";
}

TEST(RunFrameWin, FullLastLevelShowsTheFinalPanelThenTheAfterRunPanels) {
    // 990 of 1000 at level 5, so the win fills the last level. The stored experience stops at
    // 1000, and EndGameExp records that the progression is over.
    FrameScene s(gf::Rings, eng::AdFill::All, 5, 990);
    win(s);
    s.pressOk("getRewardWinner");
    s.t.seconds(1.5);
    EXPECT_EQ(s.store().getInt("EndGameExp"), 1);
    EXPECT_EQ(s.store().getInt("Experience"), 1000);
    EXPECT_TRUE(s.shown("panelFinalGame"));
    // The two panels follow one another: the lock panel has to wait until the final one is closed.
    EXPECT_FALSE(s.shown("timePanel"));
    s.pressOk("closeindowEndGame");
    EXPECT_FALSE(s.shown("panelFinalGame"));
    EXPECT_TRUE(s.shown("timePanel"));
}

TEST(RunFrameWin, FinishedProgressionPaysButAwardsNoExperience) {
    FrameScene s(gf::Rings, eng::AdFill::All, 5, 1000);
    // Marks the progression as finished after the scene has been built, so the flag has to be read
    // later than that to count.
    s.store().setInt("EndGameExp", 1);
    winWithDraw(s, 2);
    // 100 + 65: the second draw at level 5 still pays its coins in full.
    EXPECT_EQ(s.store().getInt("Coin"), 165);
    s.pressOk("getRewardWinner");
    // 0.9 s and then 1.1 s after the press, one check on each side of the one-second wait.
    s.t.seconds(0.9);
    EXPECT_FALSE(s.shown("timePanel")) << "a second first";
    s.t.seconds(0.2);
    EXPECT_TRUE(s.shown("timePanel"));
    EXPECT_EQ(s.store().getInt("Experience"), 1000);
}

TEST(RunFrameWin, ClockTextOfTheLockCountdown) {
    // Minutes and seconds are both padded to two digits: 545 s are 9 * 60 + 5, hence "09:05".
    const std::pair<int, const char*> cases[] = {{1200, "20:00"}, {1199, "19:59"}, {545, "09:05"},
                                                 {600, "10:00"}, {1, "00:01"},      {0, "00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(RunFrame::clockText(seconds), text) << seconds;
}

// A game names the start overlay and its contents its own way; its widgets go into the frame's windows.
TEST(RunFrameData, PanelsTakeTheGamesNamesAndHandTheirWindowsOver) {
    // A copy, so the shared Rings data stays as it is for the other tests. Being declared before
    // the scene, it also outlives it.
    pirouelle::GameFrameData d = gf::Rings;
    d.mainPanelName = "overlay";
    d.startPanelName = "startContent";
    d.pausePanelName = "pauseContent";
    FrameScene s(d);
    // The usual names must be absent, or the frame would have built its own panels next to the
    // renamed ones.
    for (const char* frameName : {"panelMain", "panelStart", "panelPause"}) EXPECT_EQ(s.named(frameName), nullptr);
    ASSERT_NE(s.named("startContent"), nullptr);
    EXPECT_EQ(s.game().panelStart, s.named("startContent"));
    EXPECT_EQ(s.game().panelMain, s.named("overlay"));
    EXPECT_EQ(s.game().startWindow, s.named("startWindow"));
    // The windows keep their own names and hang under the renamed content panels, where the game's
    // widgets go.
    EXPECT_EQ(s.game().startWindow->parent(), s.named("startContent"));
    EXPECT_EQ(s.game().pauseWindow->parent(), s.named("pauseContent"));
}

TEST(RunFrameData, EveryGameHasItsColumn) {
    // Goes through the game table itself, so a game added there without frame data fails here.
    // Switch key and lock length stand in both places and have to agree.
    for (const pirouelle::GameRecord& game : pirouelle::kGames) {
        const std::string scene = game.scene;
        const auto* d = pirouelle::gameFrameData(scene);
        ASSERT_NE(d, nullptr) << scene;
        ASSERT_NE(d->progression, nullptr) << scene;
        EXPECT_EQ(d->progression->scene, scene);
        EXPECT_EQ(d->switchKey, game.switchKey);
        EXPECT_EQ(d->lockSeconds, game.cooldown);
    }
    // A scene that is not a game yields null, so callers have to check the result.
    EXPECT_EQ(pirouelle::gameFrameData("Main"), nullptr);
}

}  // namespace

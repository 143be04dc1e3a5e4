// The game menu in the running hub: games resting after a win, opened early for an advert, and the
// outfit check before a game's scene loads.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "core/games/game_table.h"
#include "hub/main_scene.h"
#include "platform/time/clock.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using nlohmann::json;
using testing_support::Game;

// One second of the Rings bar, whose cooldown is 1200 seconds, plus a little for rounding: about
// 0.00083 + 0.0001.
constexpr double kOneSecondOfFill = 1.0 / 1200 + 1e-4;

// A hub on its second start, so that no first-start greeting covers the menu.
struct Hub : Game {
    // The first start happens in play(), and the reload after it makes the second. The prefix
    // keeps these games' names apart from those of other tests.
    explicit Hub(const std::string& name) : Game("gm-" + name, "en") {
        play();
        reloadMain();
    }
    // Also used within a test to start the hub again after the advert mode or the stored state has
    // changed.
    void reloadMain() {
        run({{"cmd", "load"}, {"scene", "Main"}});
        t.frames(2);
    }
    pirouelle::ScriptMainScene& hub() {
        return testing_support::hub(t.engine);
    }
    // The game's run was won that many seconds ago.
    void won(const char* scene, int secondsAgo) {
        // The game table gives the two store keys that belong to the scene, so tests need not know
        // them. A scene name not in the table changes nothing and raises no failure.
        for (const auto& g : pirouelle::kGames) {
            if (std::string(g.scene) != scene) continue;
            store().setString(g.switchKey, "close");
            // Dated back from the game's own clock, not the machine's, because the tests move that
            // clock by hand.
            auto when = t.engine.clock().now() - std::chrono::seconds(secondsAgo);
            store().setString(g.dateKey, eng::Clock::format(when));
        }
    }
    void press(const std::string& op) { run({{"cmd", "press"}, {"op", op}}); }
    // Rests are judged when the menu opens, so a test stores its win dates before calling this.
    // One frame is run so that the checks see the opened menu.
    void openMenu() {
        press("openGame");
        t.frames(1);
    }
    bool active(const std::string& name) { return object(name)["active"].get<bool>(); }
    // Needs both the dark cover shown and the play button hidden. A false result alone does not
    // prove the game open, since a half-switched slot gives it too; TheEndOfARestOpensTheGame
    // checks the two objects one by one.
    bool resting(const std::string& prefix) { return active(prefix + "Black") && !active(prefix + "Button"); }
    // Adds up what the engine reports for the routine held by each slot, so a countdown left
    // running behind a closed menu is still counted.
    int runningCountdowns() {
        int n = 0;
        for (auto& slot : hub().gameMenu.gameSlots) n += t.engine.routines().running(slot.countdown);
        return n;
    }
};

// Rings rests for 1200 seconds. After 300 the bar stands at 300 / 1200 = 0.25 and 900 seconds, or
// 15 minutes, are left; ten seconds later it is 310 / 1200 and 14:50.
TEST(GameMenu, RingsWonFiveMinutesAgoRestsWithAQuarterOfItsBarFillingSecondBySecond) {
    Hub g("rings-rest");
    g.store().setString("Rings", "close");
    g.store().setString("DataRings", g.t.engine.clock().nowText());
    g.run({{"cmd", "clock"}, {"advance", 300}});
    g.openMenu();
    EXPECT_TRUE(g.resting("Rings"));
    EXPECT_NEAR(g.object("RingsEnergy")["fill"].get<double>(), 0.25, kOneSecondOfFill);
    EXPECT_EQ(g.object("RingsTimeLeft")["text"], "00:15:00");
    EXPECT_TRUE(g.active("LiftButton")) << "an open game is left as it is";

    g.t.seconds(10);
    EXPECT_NEAR(g.object("RingsEnergy")["fill"].get<double>(), 310 / 1200.0, kOneSecondOfFill);
    EXPECT_EQ(g.object("RingsTimeLeft")["text"], "00:14:50");
    EXPECT_EQ(g.store().getString("Rings"), "close");
}

// A win 1197 seconds ago leaves 3 of the 1200. After 2 seconds the game must still rest, and after
// 4 it must be open, with its stored key changed and its countdown ended while the menu stays up.
TEST(GameMenu, TheEndOfARestOpensTheGame) {
    Hub g("rest-end");
    g.won("Rings", 1197);
    g.openMenu();
    g.t.seconds(2);
    EXPECT_EQ(g.store().getString("Rings"), "close");
    EXPECT_TRUE(g.resting("Rings"));
    g.t.seconds(2);
    EXPECT_EQ(g.store().getString("Rings"), "open");
    EXPECT_FALSE(g.active("RingsBlack"));
    EXPECT_TRUE(g.active("RingsButton"));
    EXPECT_EQ(g.runningCountdowns(), 0);
}

TEST(GameMenu, EachGameRestsForItsOwnCooldownWhenTheMenuOpens) {
    struct Case {
        const char* scene;
        const char* prefix;
        // In seconds, from the win to the moment the game opens again.
        int cooldown;
    };
    // The prefix names the slot's objects in the menu. It equals the scene name except for
    // Fotoset, whose objects begin with Foto.
    const Case cases[] = {{"Fotoset", "Foto", 480}, {"Duhi", "Duhi", 600},         {"Para", "Para", 300},
                          {"Lift", "Lift", 900},    {"Parashut", "Parashut", 900}, {"Rings", "Rings", 1200}};
    // Seconds past the end of the rest: one second short still rests, while exactly on time and
    // five seconds late are both open. For Para these are wins 299, 300 and 305 seconds ago.
    for (int lateBy : {-1, 0, 5}) {
        Hub g("cooldowns");
        // All six wins are stored before the menu opens, so a single opening has to judge every
        // slot by its own cooldown.
        for (const Case& c : cases) g.won(c.scene, c.cooldown + lateBy);
        g.openMenu();
        for (const Case& c : cases) {
            const bool rests = lateBy < 0;
            EXPECT_EQ(g.resting(c.prefix), rests) << c.scene << " " << lateBy;
            // The store key can differ from the scene name, so it is looked up in the game table.
            for (const auto& k : pirouelle::kGames)
                if (std::string(k.scene) == c.scene) {
                    EXPECT_EQ(g.store().getString(k.switchKey), rests ? "close" : "open") << c.scene;
                }
        }
        // Each resting game has its own countdown, and a game opened at once must not start one.
        EXPECT_EQ(g.runningCountdowns(), lateBy < 0 ? 6 : 0);
    }
}

// While the menu is closed no countdown runs, so the time spent there can only come from the
// stored win date. A countdown that resumed from its last value would miss the 90 seconds advanced
// below.
TEST(GameMenu, ClosingStopsTheCountdownsAndReopeningCountsFromTheStoredTime) {
    Hub g("reopen");
    g.won("Rings", 300);
    g.won("Para", 100);
    g.openMenu();
    EXPECT_EQ(g.runningCountdowns(), 2);
    g.t.seconds(10);
    g.press("closeGame");
    // Gives the closing time to finish; the panel and the countdowns are checked only afterwards.
    g.t.seconds(2);
    EXPECT_FALSE(g.active("panelGame"));
    EXPECT_EQ(g.runningCountdowns(), 0);
    g.run({{"cmd", "clock"}, {"advance", 90}});
    g.openMenu();
    // Rings has rested 300 + 10 + 2 + 90 = 402 of 1200 seconds, a fill of 0.335, and Para 202 of
    // 300, about 0.673. The margin of two seconds takes in the frames run by the presses and
    // openings.
    EXPECT_NEAR(g.object("RingsEnergy")["fill"].get<double>(), (300 + 10 + 2 + 90) / 1200.0, 2 * kOneSecondOfFill);
    EXPECT_NEAR(g.object("ParaEnergy")["fill"].get<double>(), (100 + 10 + 2 + 90) / 300.0, 2.0 / 300);
}

// A win date the game cannot use (unreadable, missing, in the future, far beyond any clock) rests the
// game one whole cooldown from the first look, and no more.
TEST(GameMenu, AnOddWinDateRestsTheGameOnceForItsCooldown) {
    // The last two entries are not stored as they stand: "+5h" becomes a date five hours ahead of
    // the game clock, and "missing" removes the key, which is a different case from an empty text.
    for (const char* date : {"garbage", "", "2026-13-45 99:99:99", "9999-12-31 23:59:59", "+5h", "missing"}) {
        Hub g("odd-date");
        g.store().setString("Para", "close");
        if (std::string(date) == "missing") g.store().remove("DataPara");
        else if (std::string(date) == "+5h")
            g.store().setString("DataPara", eng::Clock::format(g.t.engine.clock().now() + std::chrono::hours(5)));
        else g.store().setString("DataPara", date);
        g.openMenu();
        EXPECT_TRUE(g.resting("Para")) << date;
        // Para's whole cooldown of 300 seconds, whatever the date was.
        EXPECT_EQ(g.object("ParaTimeLeft")["text"], "00:05:00") << date;
        EXPECT_EQ(g.store().getString("DataPara"), g.t.engine.clock().nowText()) << "stored again as now: " << date;
        g.press("closeGame");
        g.t.seconds(2);
        // The 2 seconds after closing and these 290 make 292, so 8 of the 300 are left. If the
        // second opening had judged the date odd again, it would show the full five minutes.
        g.run({{"cmd", "clock"}, {"advance", 290}});
        g.openMenu();
        EXPECT_EQ(g.object("ParaTimeLeft")["text"], "00:00:08") << "counted from the first look: " << date;
        // One second more than the 8 that are left.
        g.t.seconds(9);
        EXPECT_EQ(g.store().getString("Para"), "open") << date;
    }
}

// Two games rest, so the watched branch can tell opening the chosen game from opening both. Each
// branch gets a hub of its own.
TEST(GameMenu, AGameAdvertWatchedToTheEndOpensTheGameAndOneClosedEarlyClosesTheMenu) {
    for (bool watched : {true, false}) {
        Hub g(watched ? "advert-watched" : "advert-early");
        g.won("Rings", 300);
        g.won("Lift", 100);
        g.openMenu();
        g.t.seconds(1);  // the advert has loaded
        EXPECT_TRUE(g.active("RingsOpenAdsBtn"));
        EXPECT_TRUE(g.active("LiftOpenAdsBtn"));
        // Taken before the advert is shown, so that the comparison at the end proves a further
        // request in both branches.
        int requests = g.run({{"cmd", "ads"}})["requests"];
        g.press("opentRewardGame:Rings");
        EXPECT_TRUE(g.run({{"cmd", "ads"}})["showing"].get<bool>());
        if (watched) {
            // Long enough for the advert to run to its end; the other branch closes it after one
            // second.
            g.t.seconds(7);
            EXPECT_EQ(g.store().getString("Rings"), "open");
            EXPECT_TRUE(g.active("RingsButton"));
            EXPECT_FALSE(g.active("RingsBlack"));
            EXPECT_TRUE(g.resting("Lift")) << "only the chosen game opens";
            // Only Lift's countdown is left: it was won 100 seconds ago and rests for 900.
            EXPECT_EQ(g.runningCountdowns(), 1);
            EXPECT_TRUE(g.active("panelGame"));
        } else {
            g.t.seconds(1);
            g.run({{"cmd", "ads"}, {"close", true}});
            g.t.seconds(2);
            EXPECT_EQ(g.store().getString("Rings"), "close");
            EXPECT_FALSE(g.active("panelGame"));
            EXPECT_EQ(g.runningCountdowns(), 0);
            // Reads each button's own flag. The closed panel above would hide the buttons in any
            // case and so prove nothing about them.
            for (const auto& slot : g.hub().gameMenu.gameSlots) EXPECT_FALSE(slot.openAdsBtn->activeSelf());
        }
        EXPECT_GT(g.run({{"cmd", "ads"}})["requests"].get<int>(), requests) << "a new game advert is requested";
    }
}

// The hub is loaded again after the mode is set, so that it starts with no advert to be had. The
// game still rests as usual; only the button stays away.
TEST(GameMenu, NoAdvertButtonWithoutALoadedAdvert) {
    Hub g("no-advert");
    g.run({{"cmd", "ads"}, {"mode", "none"}});
    g.reloadMain();
    g.won("Rings", 300);
    g.openMenu();
    g.t.seconds(2);
    EXPECT_TRUE(g.resting("Rings"));
    EXPECT_FALSE(g.active("RingsOpenAdsBtn"));
}

// Follows the button through three states of the network: no fill, an advert loaded after the menu
// is opened again, and an advert used up with no successor.
TEST(GameMenu, TheAdvertButtonShowsExactlyWhileAnAdvertIsLoadedAndAFailedRequestIsMadeAgain) {
    Hub g("advert-again");
    g.run({{"cmd", "ads"}, {"mode", "none"}});
    g.reloadMain();
    g.won("Rings", 300);
    g.won("Lift", 100);
    g.openMenu();
    g.t.seconds(2);
    EXPECT_FALSE(g.active("RingsOpenAdsBtn")) << "nothing filled";
    // The network comes back: the next opening asks again, and the button comes with the advert.
    g.run({{"cmd", "ads"}, {"mode", "fill"}});
    // The request is made again on opening, so the menu has to be closed and opened once more; the
    // 2 seconds that follow let the advert load.
    g.press("closeGame");
    g.t.seconds(1);
    g.openMenu();
    g.t.seconds(2);
    EXPECT_TRUE(g.active("RingsOpenAdsBtn"));
    EXPECT_TRUE(g.active("LiftOpenAdsBtn"));
    // Watched for Rings while the next request does not fill: Lift's button goes with the advert.
    g.run({{"cmd", "ads"}, {"mode", "none"}});
    g.press("opentRewardGame:Rings");
    g.t.seconds(7);
    // Lift has rested little more than 100 of its 900 seconds, so its button is gone for want of
    // an advert and not because the game has opened.
    EXPECT_TRUE(g.resting("Lift"));
    EXPECT_FALSE(g.active("LiftOpenAdsBtn")) << "no button without an advert behind it";
}

// Each row states which of the three lines are fulfilled: g1 is the shower, g2 the clothes and g3
// the shoes. A row without ticks expects the check to pass.
TEST(GameMenu, TheOutfitCheckRefusesAnUnreadyGirlAndTicksWhatSheHas) {
    struct Case {
        const char* op;
        const char* shower;
        const char* down;
        const char* up;
        const char* sviter;
        const char* shoes;
        const char* ticks;  // g1 g2 g3: '+' fulfilled, '-' not, ' ' hidden; empty: the game loads
    };
    // Trousers and skirts need a blouse or jacket with them, while a dress or shorts 7 is enough
    // alone; shorts 6 is not. A swimsuit without shoes is what Para asks for, so its third line is
    // hidden, but the photo game still wants shoes. Duhi lets her in dirty and undressed.
    const Case cases[] = {
        {"loadRings", "dirty", "jince/1", "blusa/1", "", "shoes/1", "-++"},
        {"loadRings", "clear", "jince/1", "", "", "shoes/1", "+-+"},
        {"loadRings", "clear", "", "blusa/1", "", "shoes/1", "+-+"},
        {"loadRings", "clear", "jubka/2", "blusa/1", "", "", "++-"},
        {"loadRings", "clear", "jubka/2", "blusa/1", "", "shoes/2", ""},
        {"loadLift", "clear", "jince/3", "", "kurtka/2", "shoes/1", ""},
        {"loadParashut", "clear", "platya/4", "", "", "shoes/1", ""},
        {"loadFotoModel", "clear", "shorts/7", "", "", "shoes/1", ""},
        {"loadFotoModel", "clear", "shorts/6", "", "", "shoes/1", "+-+"},
        {"loadFotoModel", "clear", "kupa/1", "", "", "", "++-"},
        {"loadPara", "clear", "platya/1", "", "", "shoes/1", "+- "},
        {"loadPara", "dirty", "kupa/2", "", "", "", "-+ "},
        {"loadPara", "clear", "kupa/2", "", "", "", ""},
        {"loadDuhi", "dirty", "", "", "", "", ""},
    };
    // The press and the scene differ in more than the prefix: loadFotoModel leads to Fotoset.
    const std::map<std::string, std::string> scenes = {{"loadRings", "Rings"},    {"loadLift", "Lift"},
                                                       {"loadParashut", "Parashut"}, {"loadFotoModel", "Fotoset"},
                                                       {"loadPara", "Para"},      {"loadDuhi", "Duhi"}};
    Hub g("outfit");
    for (const Case& c : cases) {
        const std::string what = std::string(c.op) + " " + c.shower + " " + c.down + "|" + c.up + "|" + c.sviter +
                                 "|" + c.shoes;
        // The case before may have left a game's scene active, so each one begins from a fresh
        // hub. The outfit keys are written after the load, which therefore cannot alter them.
        g.reloadMain();
        const std::pair<const char*, const char*> keys[] = {
            {"shower", c.shower}, {"PathDown", c.down}, {"PathUp", c.up}, {"PathSviter", c.sviter}, {"PathShoes", c.shoes}};
        for (auto [k, v] : keys) g.store().setString(k, v);
        g.openMenu();
        // Taken with the menu already open, so whatever opening it stores is not blamed on the
        // press.
        const auto before = g.store().all();
        // GoogleTest allows one capture of stderr at a time, so this one is ended below on every
        // pass, before any branch is taken.
        testing::internal::CaptureStderr();
        g.press(c.op);
        g.t.frames(2);
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string scene = scenes.at(c.op);
        if (*c.ticks) {
            EXPECT_TRUE(g.active("panelNoReady")) << what;
            for (int i = 0; i < 3; ++i) {
                const std::string tick = "g" + std::to_string(i + 1);
                // The search includes hidden objects, since a tick that should be hidden must
                // still be found for its flag to be read.
                auto* o = g.t.engine.scenes().findAllByName(tick, true)[0];
                EXPECT_EQ(o->activeSelf(), c.ticks[i] != ' ') << what << " " << tick;
                // A hidden tick's picture does not matter, so it is compared only for the lines
                // shown.
                if (c.ticks[i] != ' ') {
                    EXPECT_EQ(g.object(tick)["sprite"], c.ticks[i] == '+' ? "ui/mark/tick_on" : "ui/mark/not_yet")
                        << what << " " << tick;
                }
            }
            EXPECT_EQ(g.object("wordOuterwearTxt")["text"], scene == "Para" ? "Put on a swimsuit" : "Get dressed");
            // The OK button stands right under the last line shown: no empty row between.
            const int lines = scene == "Para" ? 2 : 3;
            const float lastLine = g.object(lines == 2 ? "g2" : "g3")["screen"][1].get<float>();
            const float ok = g.object("ReadyOk")["screen"][1].get<float>();
            EXPECT_NEAR(ok - lastLine, 136, 1) << what;  // as under the full list
            g.press("ReadyOk");
            EXPECT_FALSE(g.active("panelNoReady")) << what;
            // OK only closes the panel; the refused game must not load afterwards.
            EXPECT_EQ(g.t.engine.scenes().activeName(), "Main") << what;
        } else if (g.t.engine.scenes().has(scene)) {
            // The outfit passed and the build has the scene, so the press must have led into it
            // within the two frames.
            EXPECT_EQ(g.t.engine.scenes().activeName(), scene) << what;
        } else {
            // A game not in this build: the hub stays as it was and says why in the log.
            EXPECT_EQ(g.t.engine.scenes().activeName(), "Main") << what;
            // The scene's name is looked for in quotation marks, so the message has to name this
            // very scene.
            EXPECT_NE(log.find("\"" + scene + "\""), std::string::npos) << what << ": " << log;
            EXPECT_EQ(g.store().all(), before) << what;
            EXPECT_FALSE(g.active("panelNoReady")) << what;
            EXPECT_TRUE(g.active("panelGame")) << what;
            g.press("closeGame");
        }
    }
}

}  // namespace

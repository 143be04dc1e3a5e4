// The shower scene played as a player does: rubbing the girl with the washcloth, rinsing her with the
// shower head, drying every drop with the towel; what a wash stores, what it pays, and the exit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/progress/progress_tables.h"
#include "platform/ads/ad_network.h"
#include "platform/time/clock.h"
#include "shower/bath_room.h"
#include "shower/shower_girl.h"
#include "shower/shower_places.h"
#include "shower/tools.h"
#include "tests/support/play_game.h"

namespace {

using json = nlohmann::json;
using pirouelle::BathRoom;
using pirouelle::ShowerGirl;
namespace shower = pirouelle::shower;

// Plays the Shower scene through driver commands and reads the results from the girl's fields, the
// scene's objects and the stored keys. ShowerGame writes the shower's keys before the scene loads,
// and its gesture helpers press a tool, hold it frame by frame and let it go. A whole wash needs
// them in one order, because the girl's state moves from "start" to "mochalka" while she is
// rubbed, to "dush" once there is enough foam, to "polotence" once it is rinsed off, and back to
// "start" when she is dry. Tests that care only about the payment call final() on the girl and
// skip the gestures.
constexpr const char* kLongAgo = "2020-01-01 10:00:00";

struct ShowerGame : testing_support::PlayGame<BathRoom> {
    // The scene has no outfit and no press that starts a run, so begin() has nothing to send here.
    // The data folder's name is built from "shower-" and the given name, and snap() looks for
    // SHOWER_SCREENSHOTS.
    explicit ShowerGame(const std::string& name, const char* ads = "none")
        : PlayGame({"Shower", "shower", "", {}}, name, ads) {}
    // Into the shower, dirty or clean, at a level with some experience.
    void enter(bool dirty, int level = 1, int experience = 0) {
        // These keys must be in the store before PlayGame::enter, which loads the scene.
        auto& s = store();
        s.setString("shower", dirty ? "dirty" : "clear");
        s.setString("PathEye", dirty ? "eye/Sad/3" : "eye/Happy/3");
        // An old stamp makes the later checks mean something: zero minutes since DataShower can
        // only come from a wash that wrote the time anew.
        s.setString("DataShower", kLongAgo);
        // The qualified name is needed. A plain enter(level, experience) would pick this same
        // function, with the level turned into `dirty`, and call itself without end.
        PlayGame::enter(level, experience);
    }
    ShowerGirl& girl() { return *t.engine.scenes().find("Girl")->get<ShowerGirl>(); }
    pirouelle::PolotenceGo& towel() { return *t.engine.scenes().find("polotence")->get<pirouelle::PolotenceGo>(); }
    // Takes x and y of the first object with that name. A name that finds nothing gives null json,
    // and get<float> then throws.
    eng::Vec2 world(const std::string& name) {
        json w = object(name)["world"];
        return {w[0].get<float>(), w[1].get<float>()};
    }
    void pointer(const char* action, eng::Vec2 at) {
        run({{"cmd", "pointer"}, {"action", action}, {"world", {at.x, at.y}}});
    }
    // Holds the washcloth on the girl's body (or elsewhere), rubbing in small circles.
    void rub(double seconds, eng::Vec2 centre = {0.0f, -0.5f}) {
        // The cloth is picked up where it lies now, and the press gets a frame of its own before
        // the first move.
        pointer("down", world("mochalka"));
        t.frames(1);
        for (int f = 0; f < int(seconds * 60); ++f) {
            // The angle grows by 0.2 a frame, so one circle takes about 31 frames, roughly half a
            // second. A rub of 9.2 seconds makes 552 moves, comfortably more than the 428 steps
            // the foam needs.
            const float a = float(f) * 0.2f;
            pointer("move", {centre.x + 0.3f * std::cos(a), centre.y + 0.3f * std::sin(a)});
            t.frames(1);
        }
        pointer("up", {centre.x, centre.y});
        t.frames(2);
    }
    // Holds the shower head until the foam is gone (or for a while).
    void rinse(double atMost = 60) {
        // Read before the press, since a held head can move; the release then uses the same point
        // as the press.
        const eng::Vec2 head = world("head");
        pointer("down", head);
        // Ends on whichever comes first, the last bubble or the frame limit. rinse(2) therefore
        // stops after 120 frames at most and can leave foam behind, which is how a test interrupts
        // a rinse.
        for (int f = 0; f < int(atMost * 60) && !girl().bbls.empty(); ++f) t.frames(1);
        t.frames(2);
        pointer("up", head);
        t.frames(2);
    }
    // Wipes every drop that shows, then lets go of the towel.
    void dry() {
        pointer("down", world("polotence"));
        t.frames(1);
        for (size_t i = 0; i < girl().kap.size(); ++i) {
            const std::string name = "kap" + std::to_string(i);
            // Looked up when the drop's turn comes, so one that is already hidden costs no move.
            if (!shown(name)) continue;
            pointer("move", world(name));
            t.frames(3);
        }
        pointer("up", {0, 0});
        t.frames(2);
    }
    // The state is checked after each tool because the next one does nothing before its step. An
    // ASSERT returns only from this function, so a caller that goes on must ask HasFatalFailure
    // first.
    void wash() {
        rub(9.2);
        ASSERT_EQ(girl().state, "dush");
        rinse();
        ASSERT_EQ(girl().state, "polotence");
        dry();
        ASSERT_EQ(girl().state, "start");
    }
    // An object without a sprite gives an empty string; get<std::string> on null would throw.
    std::string sprite(const std::string& name) {
        json s = object(name)["sprite"];
        return s.is_null() ? std::string() : s.get<std::string>();
    }
};

// Compares x and y within 0.001 and ignores the z that the hint places carry.
bool near(eng::Vec2 a, eng::Vec3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

TEST(ShowerScene, ADirtyGirlWashedStepByStepIsStoredCleanWithHappyEyes) {
    ShowerGame game("dirty");
    // Starts at 1 so that a counted wash shows as 2; the clean girl's test starts from the same
    // value and expects it to stay.
    game.store().setInt("BathRoomBegin", 1);
    game.enter(true);
    EXPECT_EQ(game.sprite("lips"), "lips/Sad/1");
    EXPECT_EQ(game.sprite("eye"), "eye/Sad/3");
    // The shut eyes' path is the open eyes' path with the number repeated: "eye/Sad/3" gives
    // "eye/Sad/3/3".
    EXPECT_EQ(game.sprite("closeEye"), "eye/Sad/3/3");
    for (const char* o : {"dirty", "sleza1", "sleza2", "green"}) EXPECT_TRUE(game.shown(o)) << o;
    EXPECT_EQ(game.sprite("pic"), "scene/shower/washcloth");
    game.snap("dirty");

    // Rubbing: foam, eyes shut against the soap, no tears; the cloud asks for the shower at 428 steps.
    game.rub(9.2);
    EXPECT_GE(game.girl().count1, shower::kFoamSteps);
    // A lower bound, as the rub goes on after the state has changed and may leave more foam than
    // the step asks for.
    EXPECT_GE(game.girl().bbls.size(), size_t(shower::kFoamSteps * shower::kBubblesPerStep));
    EXPECT_EQ(game.girl().state, "dush");
    EXPECT_TRUE(game.shown("closeEye"));
    EXPECT_FALSE(game.shown("sleza1"));
    EXPECT_EQ(game.sprite("pic"), "scene/shower/head");
    EXPECT_TRUE(game.shown("RainForPic"));
    EXPECT_TRUE(near(game.world("finger"), shower::kHintShower));
    game.snap("foam");

    // Rinsing: the foam and the dirt go, all 25 drops come, the eyes open and the towel is next.
    game.rinse();
    EXPECT_TRUE(game.girl().bbls.empty());
    EXPECT_EQ(game.girl().count1, 0);
    EXPECT_EQ(game.girl().state, "polotence");
    // The fourth colour component is the alpha: the dirt fades out while the object stays in the
    // scene.
    EXPECT_NEAR(game.object("dirty")["color"][3].get<float>(), 0.0f, 1e-3);
    for (size_t i = 0; i < 25; ++i) EXPECT_TRUE(game.shown("kap" + std::to_string(i))) << i;
    EXPECT_TRUE(game.shown("eye"));
    EXPECT_FALSE(game.shown("green"));
    EXPECT_EQ(game.sprite("pic"), "scene/shower/towel");
    EXPECT_TRUE(near(game.world("finger"), shower::kHintTowel));
    game.snap("drops");

    game.dry();
    EXPECT_EQ(game.girl().state, "start");
    EXPECT_EQ(game.towel().count, 0);
    EXPECT_EQ(game.store().getString("shower"), "clear");
    EXPECT_EQ(game.store().getString("PathEye"), "eye/Happy/3");
    EXPECT_EQ(game.stored("BathRoomBegin"), 2);
    EXPECT_EQ(game.t.engine.clock().minutesSince(game.store().getString("DataShower")), 0);
    EXPECT_EQ(game.sprite("eye"), "eye/Happy/3");
    EXPECT_EQ(game.sprite("closeEye"), "eye/Happy/3/3");
    EXPECT_EQ(game.sprite("lips"), "lips/Happy/1");
    EXPECT_EQ(game.sprite("pic"), "scene/shower/washcloth");
    EXPECT_TRUE(near(game.world("finger"), shower::kHintWashcloth));
    // The flying text goes with a paid wash; the clean girl's test expects it hidden.
    EXPECT_TRUE(game.shown("txtFly"));
    game.t.seconds(0.4);
    game.snap("clean");
}

// Stored eyes that name no eye are the first eyes, and the wash leaves them happy, never a bare path.
TEST(ShowerScene, AWashOfOddlyStoredEyesLeavesTheFirstHappyEyes) {
    for (const char* eye : {"eye/Sad", "eye/Happy/", "eye/Sad/99", "../eye/Sad/1", "eye/Sad/3/3"}) {
        ShowerGame game("odd-eye");
        game.enter(true);
        // Written after enter(), which stores a proper PathEye itself, and followed by a second
        // load so that the scene starts from the odd value.
        game.store().setString("PathEye", eye);
        game.load();
        // Runs the end of a wash directly, without rubbing, rinsing or drying.
        game.girl().final();
        game.t.seconds(3);
        EXPECT_EQ(game.store().getString("PathEye"), "eye/Happy/1") << eye;
        EXPECT_EQ(game.sprite("eye"), "eye/Happy/1") << eye;
        EXPECT_EQ(game.sprite("closeEye"), "eye/Happy/1/1") << eye;
    }
}

TEST(ShowerScene, ACleanGirlsShowerRestartsTheCountdownAndPaysNothing) {
    ShowerGame game("clean");
    game.store().setInt("BathRoomBegin", 1);
    // Experience starts at 40, not zero, so both an unwanted payment and a reset would show.
    game.enter(false, 2, 40);
    const int coins = game.stored("Coin");
    EXPECT_EQ(game.sprite("lips"), "lips/Happy/1");
    EXPECT_FALSE(game.shown("dirty"));
    game.wash();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // Longer than a paid wash takes to count in its coins and experience, so a late payment would
    // be caught as well.
    game.t.seconds(4);
    EXPECT_EQ(game.t.engine.clock().minutesSince(game.store().getString("DataShower")), 0);
    EXPECT_EQ(game.stored("BathRoomBegin"), 1);
    EXPECT_EQ(game.store().getString("shower"), "clear");
    EXPECT_EQ(game.stored("Coin"), coins);
    EXPECT_EQ(game.stored("Experience"), 40);
    EXPECT_FALSE(game.shown("txtFly"));

    // A second wash in the same visit starts from nothing again.
    EXPECT_EQ(game.girl().count1, 0);
    // Two seconds is 120 moves. A count left over from the first wash would already be 428 or more
    // and break the upper limit of 150.
    game.rub(2);
    EXPECT_EQ(game.girl().state, "mochalka");
    EXPECT_GT(game.girl().count1, 0);
    EXPECT_LT(game.girl().count1, 150);
}

// The award of a wash, level by level, as the end of a dirty wash runs it.
TEST(ShowerScene, WashingADirtyGirlStoresItsRewardAtOnceAndCountsCoinsThenExperienceIn) {
    struct Row {
        int level, experience;
        int coinGet, expGet;
    };
    // The expected payments are written out here and compared with the game's tables, so a changed
    // table fails the test. No row fills its level, which keeps the level-up out of these timings.
    const Row rows[] = {{1, 0, 5, 3}, {2, 10, 10, 5}, {3, 0, 15, 8}, {4, 100, 20, 10}, {5, 500, 30, 15}};
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        ShowerGame game("pay-" + std::to_string(row.level));
        game.enter(true, row.level, row.experience);
        EXPECT_EQ(game.g().coinGet()[size_t(row.level - 1)], row.coinGet);
        EXPECT_EQ(game.g().expGet()[size_t(row.level - 1)], row.expGet);
        const int coins = game.stored("Coin");
        game.girl().final();
        EXPECT_EQ(game.store().getString("shower"), "clear");
        // Read with no frame run since final(): the reward is in the store before the counting on
        // screen begins.
        EXPECT_EQ(game.stored("Coin"), coins + row.coinGet) << "stored with the clean girl";
        EXPECT_EQ(game.stored("Experience"), row.experience + row.expGet);
        const int target = pirouelle::ProgressTables::target(row.level);
        const std::string expBefore = std::to_string(row.experience) + "/" + std::to_string(target);
        // The checks fall on either side of each step of the animation: 1.1 seconds is before the
        // coins land, 1.4 is after them but before the experience, and 2.6 is after both. At level
        // 2 the text goes from "10/200" to "15/200" and the bar fills to 0.075.
        game.t.seconds(1.1);
        EXPECT_EQ(game.text("txtCoin"), std::to_string(coins)) << "the coins fly in after 1.2 seconds";
        game.t.seconds(0.3);
        EXPECT_EQ(game.text("txtCoin"), std::to_string(coins + row.coinGet));
        EXPECT_EQ(game.text("txtExp"), expBefore) << "the experience a second later";
        game.t.seconds(1.2);
        EXPECT_EQ(game.object("txtExp")["text"], std::to_string(row.experience + row.expGet) + "/" + std::to_string(target));
        EXPECT_NEAR(game.object("fillExp")["fill"].get<float>(), float(row.experience + row.expGet) / float(target), 1e-4);
    }
}

TEST(ShowerScene, AWashThatFillsTheLevelRunsTheLevelUpAndAFinishedGamePaysNothing) {
    {
        // The braces end this game before the next one begins, as each TestEngine starts SDL and
        // quits it again.
        ShowerGame game("levelup");
        // 48 and the wash's 3 make 51, one more than level 1 needs, so the level rises and 1 is
        // carried over. The coins are 5 for the wash and 30 for the level.
        game.enter(true, 1, 48);
        const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
        game.girl().final();
        game.t.seconds(12);
        EXPECT_EQ(game.stored("Level"), 2);
        EXPECT_EQ(game.stored("Experience"), 1);
        EXPECT_EQ(game.stored("Coin"), coins + 5 + 30);
        EXPECT_EQ(game.stored("Crystall"), crystals + 1);
        EXPECT_EQ(game.object("txtExp")["text"], "1/200");
        EXPECT_EQ(game.object("txtLevel")["sprite"], "ui/hud/level_2");
        EXPECT_TRUE(game.shown("panelMark")) << "a new level asks for a rating";
    }
    {
        ShowerGame game("finished");
        // Can be set before enter(), which writes the level, the experience and the shower's keys
        // but leaves this one alone.
        game.store().setInt("EndGameExp", 1);
        game.enter(true, 5, 1000);
        const int coins = game.stored("Coin");
        game.girl().final();
        game.t.seconds(4);
        EXPECT_EQ(game.stored("Coin"), coins);
        EXPECT_EQ(game.stored("Experience"), 1000);
        EXPECT_EQ(game.store().getString("shower"), "clear");
        EXPECT_EQ(game.store().getString("PathEye"), "eye/Happy/3");
    }
}

// The exit pressed as soon as the girl is clean is never a dead button: the reward is stored already, and
// the scene leaves once the player has seen it fly in (coins, experience, a new level's panel).
TEST(ShowerScene, AnExitPressedDuringThePaymentLeavesWhenItHasLanded) {
    struct Row {
        const char* name;
        int experience;
        int level, experienceAfter, coinsGained, crystalsGained;
    };
    const Row rows[] = {{"award", 0, 1, 3, 5, 0}, {"level-up", 48, 2, 1, 5 + 30, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShowerGame game(std::string("leave-") + row.name);
        game.enter(true, 1, row.experience);
        const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
        game.girl().final();
        EXPECT_TRUE(game.object("btnExit")["interactable"].get<bool>());
        EXPECT_EQ(game.object("btnExit")["color"][0].get<float>(), 1.0f) << "drawn live, not greyed";
        // Pressed straight after final(), with no frame between them, so the whole payment is
        // still to be shown.
        game.run({{"cmd", "press"}, {"op", "loadMain"}});
        EXPECT_EQ(game.stored("Coin"), coins + row.coinsGained);
        EXPECT_EQ(game.stored("Crystall"), crystals + row.crystalsGained);
        EXPECT_EQ(game.stored("Level"), row.level);
        EXPECT_EQ(game.stored("Experience"), row.experienceAfter);
        game.t.seconds(1.0);
        EXPECT_EQ(game.t.engine.scenes().activeName(), "Shower") << "the coins fly in first";
        std::string coinsShown;
        ASSERT_TRUE(game.waitFor([&] {
            // Must come first: once the hub is up, txtCoin would be the hub's own text and no
            // longer the last value seen in the shower.
            if (game.t.engine.scenes().activeName() == "Main") return true;
            coinsShown = game.text("txtCoin");
            // The rating panel opens on a new level and holds the exit back, so it is closed as a
            // player would close it.
            if (game.shown("panelMark")) game.run({{"cmd", "press"}, {"op", "closeMark"}});  // a new level's rating
            return false;
        }, 20));
        EXPECT_EQ(coinsShown, std::to_string(coins + row.coinsGained)) << "counted in before leaving";
    }
}

TEST(ShowerScene, ToolsOutOfTurnStayAndFoamNeedsTheGirl) {
    ShowerGame game("order");
    game.enter(true);
    const eng::Vec2 head = game.world("head"), towelAt = game.world("polotence");
    // The towel and the shower head do nothing before their steps.
    game.pointer("down", towelAt);
    game.t.frames(2);
    game.pointer("move", {0, 0});
    game.t.frames(5);
    EXPECT_FALSE(game.towel().flag);
    game.pointer("up", {0, 0});
    game.pointer("down", head);
    game.t.frames(5);
    EXPECT_FALSE(game.t.engine.scenes().find("shower")->get<pirouelle::ShowerGo>()->flag);
    EXPECT_EQ(game.girl().state, "start");
    game.pointer("up", head);
    game.t.frames(2);
    EXPECT_EQ(game.world("polotence").x, towelAt.x);

    // Rubbing the wall makes no foam; rubbing her does, and a short rub keeps the step open.
    game.rub(1.5, {-2.2f, 2.0f});
    // The circle is centred at (-2.2, 2.0) with a radius of 0.3, so it stays away from her body.
    // Picking up the cloth is still enough to move the state to "mochalka".
    EXPECT_EQ(game.girl().count1, 0);
    EXPECT_TRUE(game.girl().bbls.empty());
    EXPECT_EQ(game.girl().state, "mochalka");
    game.rub(3);
    const int first = game.girl().count1;
    EXPECT_GT(first, 100);
    EXPECT_EQ(game.girl().state, "mochalka");
    EXPECT_TRUE(near(game.world("mochalka"), shower::kWashclothAt));
    game.t.seconds(1);
    EXPECT_EQ(game.girl().count1, first) << "a released washcloth stops the foam at once";
    // The count carries over between rubs: these 390 moves come on top of the 180 of the rub
    // before.
    game.rub(6.5);
    EXPECT_GE(game.girl().count1, shower::kFoamSteps);
    EXPECT_EQ(game.girl().state, "dush");

    // An interrupted rinse keeps the shower step; the washcloth is put away until the next wash.
    const eng::Vec2 cloth = game.world("mochalka");
    game.rinse(2);
    EXPECT_EQ(game.girl().state, "dush");
    EXPECT_FALSE(game.girl().bbls.empty());
    // Pressing the cloth now must not take the state back to "mochalka".
    game.pointer("down", cloth);
    game.t.frames(3);
    EXPECT_EQ(game.girl().state, "dush");
    game.pointer("up", cloth);
    game.rinse();
    EXPECT_EQ(game.girl().state, "polotence");
    for (size_t i = 0; i < 25; ++i) EXPECT_TRUE(game.shown("kap" + std::to_string(i))) << i;
}

// A rinse stopped just before its 25th drop and resumed with under 25 passes of foam left reveals no
// drop by itself; the towel must still find all 25.
TEST(ShowerScene, ARinseResumedWithLittleFoamLeftStillLeavesEveryDrop) {
    ShowerGame game("resumed");
    game.enter(true);
    game.rub(9.2);
    ASSERT_EQ(game.girl().state, "dush");
    // Exactly 428 passes of foam: drops come at passes 0, 17, ..., 408.
    auto& foam = game.girl().bbls;
    // The rub leaves more foam than the step needs, and the surplus would shift the passes at
    // which drops come. Trimming makes the stopping point below exact.
    while (foam.size() > size_t(shower::kFoamSteps * shower::kBubblesPerStep)) {
        // The bubble's scene object goes first, while the list can still reach it; popping alone
        // would leave it on screen.
        game.t.engine.scenes().destroy(*foam.back());
        foam.pop_back();
    }
    const eng::Vec2 head = game.world("head");
    game.pointer("down", head);
    while (foam.size() > size_t(24 * shower::kBubblesPerStep)) game.t.frames(1);
    // With 24 of the 428 passes left, passes 0 to 403 have run. Drops came at 0, 17 and so on up
    // to 391, which makes 24; the 25th was due at pass 408.
    game.pointer("up", head);
    game.t.frames(2);
    int drops = 0;
    for (size_t i = 0; i < 25; ++i) drops += game.shown("kap" + std::to_string(i));
    ASSERT_EQ(drops, 24) << "stopped between the 24th and the 25th drop";

    game.rinse();
    ASSERT_EQ(game.girl().state, "polotence");
    for (size_t i = 0; i < 25; ++i) EXPECT_TRUE(game.shown("kap" + std::to_string(i))) << i;
    game.dry();
    EXPECT_EQ(game.girl().state, "start");
    EXPECT_EQ(game.store().getString("shower"), "clear");
}

TEST(ShowerScene, TheShowerHeadFollowsTheFingerWithinItsRangeAndSwingsBack) {
    ShowerGame game("head");
    game.enter(false);
    // Set by hand to reach the shower's step without rubbing first.
    game.girl().state = "dush";
    const eng::Vec2 head = game.world("head");
    const float restY = game.world("shower").y;
    game.pointer("down", head);
    game.t.frames(2);
    game.pointer("move", {head.x + 0.4f, head.y - 0.5f});
    game.t.frames(2);
    // The finger's offset is shared between two objects: "shower" slides sideways and keeps its
    // height, while "head" takes the way down.
    EXPECT_NEAR(game.world("shower").x, shower::kShowerRestX + 0.4f, 0.02f);
    EXPECT_NEAR(game.world("head").y, head.y - 0.5f, 0.01f);
    EXPECT_EQ(game.world("shower").y, restY);
    game.snap("hose");
    // Out of range sideways and more than 0.95 down: the head and the hose stay as they were.
    game.pointer("move", {1.5f, head.y - 2.0f});
    game.t.frames(2);
    EXPECT_NEAR(game.world("shower").x, shower::kShowerRestX + 0.4f, 0.02f);
    EXPECT_NEAR(game.world("head").y, head.y - 0.5f, 0.01f);
    game.pointer("up", {1.5f, head.y - 2.0f});
    game.t.seconds(3);
    EXPECT_NEAR(game.world("shower").x, shower::kShowerRestX, 0.01f);
    EXPECT_NEAR(game.world("head").y, head.y, 0.01f);
}

TEST(ShowerScene, LeavingShowsALoadedInterstitialFirstElseGoesHomeAtOnce) {
    for (const char* ads : {"fill", "none"}) {
        SCOPED_TRACE(ads);
        ShowerGame game(std::string("exit-") + ads, ads);
        // A clean girl earns nothing, so no payment delays the exit and only the advert can.
        game.enter(false);
        game.run({{"cmd", "press"}, {"op", "loadMain"}});
        game.t.frames(2);
        // Compared as a std::string, since == on two char pointers would compare addresses.
        if (std::string(ads) == "fill") {
            EXPECT_TRUE(game.t.engine.ads().showing());
            EXPECT_EQ(game.t.engine.scenes().activeName(), "Shower");
            // Closing the advert is what lets the scene go home; until then Shower stays active.
            game.t.engine.ads().closeCurrent();
            game.t.frames(2);
        } else {
            EXPECT_FALSE(game.t.engine.ads().showing());
        }
        EXPECT_EQ(game.t.engine.scenes().activeName(), "Main");
    }
}

}  // namespace

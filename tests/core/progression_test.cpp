// The player's progress: HUD, awards of won runs and purchases, the level-up sequence per scene and
// the full last level.
#include "core/progress/progression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/anim/script_on_go.h"
#include "core/games/game_table.h"
#include "core/progress/level_up_host.h"
#include "core/view.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/test_engine.h"

namespace {

using pirouelle::Progression;
using pirouelle::SceneProgression;
// The scenes' progression data: the hub's and the shower's, and each game's made from its record.
namespace sp {
using pirouelle::scene_progression::Main;
using pirouelle::scene_progression::Shower;
// The scene has to be in the game table, since the record found is used directly. The references
// below are bound once, before the tests run.
const pirouelle::SceneProgression& game(std::string_view scene) {
    return pirouelle::gameProgression(*pirouelle::gameRecord(scene));
}
const pirouelle::SceneProgression &Rings = game("Rings"), &Para = game("Para"), &Lift = game("Lift"),
                                  &Parashut = game("Parashut"), &Fotoset = game("Fotoset"), &Duhi = game("Duhi");
}  // namespace sp
namespace view = pirouelle::view;

// About 0.042 seconds. A timed step is checked this much before its moment, when it must not have
// happened, and this much after, when it must.
constexpr double kMargin = 2.5 / 60;  // a wait may land a frame either way

// A scene with the objects the progress shows itself on, and a progress bound to its controller object.
struct Rig {
    // The engine comes first because host is created in its scenes while the members are
    // initialised in this order.
    testing_support::TestEngine t;
    eng::GameObject& host;
    Progression p;
    // Count the calls of the two callbacks, by which the progress hands over to the scene at the
    // end of a sequence.
    int afterRun = 0, rebuilt = 0;

    Rig(const SceneProgression& data, int level, int experience, int coin = 100, int crystall = 5)
        : host(t.engine.scenes().create("MainCamera")), p(data) {
        eng::Store& s = t.engine.store();
        s.setInt("Level", level);
        s.setInt("Experience", experience);
        s.setInt("Coin", coin);
        s.setInt("Crystall", crystall);
        s.setInt("EndGameExp", 0);
        p.bind(host);
        p.levelPicture = {"badge/1", "badge/2", "badge/3", "badge/4", "badge/5"};
        p.txtLevel = &image("txtLevel");
        p.txtCoin = &text("txtCoin");
        p.txtCrystall = &text("txtCrystall");
        p.txtExp = &text("txtExp");
        p.fillExp = &image("fillExp");
        p.panelNewLevel = &hidden("panelNewLevel");
        p.numberStar = &image("numberStar");
        p.starMain = &animated(image("starMain"));
        p.txtNewLevel = &animated(text("txtNewLevel"));
        view::hide(p.starMain);
        view::hide(p.txtNewLevel);
        p.wordTxtNewLevel = "Level {0}!";
        // The loop goes through the addresses of the pointers so that each field gets an effect
        // object of its own and can be checked apart from the rest.
        for (eng::GameObject** e : {&p.RainLevelChange, &p.StarWhiteStarLEvel, &p.coinEffect, &p.crystallEffect,
                                    &p.lightFinalLevel, &p.ParticleExp, &p.ParticleExperienceStar,
                                    &p.particleEndGame, &p.CoinPS})
            *e = &effect();
        p.panelFinalGame = &hidden("panelFinalGame");
        p.panelMark = &hidden("panelMark");
        p.effectsAudio = &t.engine.scenes().create("effectsAudio");
        p.effectsAudio->add<eng::AudioSource>();
        // Both callbacks hold the address of this rig, so it has to stay where it was built.
        p.afterRunPanels = [this] { ++afterRun; };
        p.rebuildWardrobe = [this] { ++rebuilt; };
        // Comes after the objects are set because it draws the HUD on them. The frame and the
        // emptied sound log after it leave a quiet start for the test.
        p.initFourParams();
        t.frames(1);
        t.engine.audio().takePlayed();
    }

    eng::GameObject& text(const char* name) {
        eng::GameObject& o = t.engine.scenes().create(name);
        o.add<eng::Text>();
        return o;
    }
    eng::GameObject& image(const char* name) {
        eng::GameObject& o = t.engine.scenes().create(name);
        o.add<eng::Image>();
        return o;
    }
    eng::GameObject& hidden(const char* name) {
        eng::GameObject& o = t.engine.scenes().create(name);
        o.setActive(false);
        return o;
    }
    eng::GameObject& animated(eng::GameObject& o) {
        o.add<eng::Animator>();
        return o;
    }
    // A looping effect goes on until it is stopped, so emitting() tells whether the progress has
    // played it and not yet stopped it.
    eng::GameObject& effect() {
        eng::GameObject& o = t.engine.scenes().create("effect");
        auto& ps = o.add<eng::ParticleSystem>();
        ps.playOnAwake = false;
        ps.looping = true;
        return o;
    }

    double now() const { return t.engine.gameTime(); }
    // Runs whole frames, so it ends at the moment or up to a frame past it, and does nothing when
    // the moment has passed.
    void runTo(double moment) {
        while (now() < moment) t.frames(1);
    }
    int stored(const char* key) { return t.engine.store().getInt(key); }
    bool emitting(eng::GameObject* o) { return o->get<eng::ParticleSystem>()->isEmitting(); }
    bool triggered(eng::GameObject* o, const char* name) { return o->get<eng::Animator>()->isTriggerSet(name); }
    // Taking the log also empties it, so a call gives the clips since the one before; calling it
    // for nothing marks where a check begins.
    std::vector<std::string> sounds() {
        std::vector<std::string> clips;
        for (const eng::PlayedSound& s : t.engine.audio().takePlayed()) clips.push_back(s.clip);
        return clips;
    }
    // Runs a won run's award until its experience has been added.
    void winRun() {
        const SceneProgression& d = p.data();
        double start = now();
        p.startExp();
        // Experience is counted in after the first wait, and after the coins' wait too where the
        // scene shows coins first, as the shower does.
        runTo(start + d.firstWait + (d.coinsFirst ? d.coinWait : 0) + kMargin);
    }
};

// Stored levels outside 1 to 5 are brought to the nearer end: 9 becomes 5, 0 and -4 become 1.
// Experience over the target shows as it is, 250/50, but the bar stops at 1.
TEST(Progression, HudStartsFromTheStoreWithTheLevelHeldInRange) {
    struct Case {
        int storedLevel, level;
        std::string badge, text;
        float fill;
    } cases[] = {
        {3, 3, "badge/3", "250/500", 0.5f},
        {9, 5, "badge/5", "250/1000", 0.25f},
        {0, 1, "badge/1", "250/50", 1.0f},
        {-4, 1, "badge/1", "250/50", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        Rig r(sp::Rings, c.storedLevel, 250, 120, 7);
        EXPECT_EQ(r.p.level, c.level);
        EXPECT_EQ(view::picture(r.p.txtLevel), c.badge);
        EXPECT_EQ(view::text(r.p.txtExp), c.text);
        EXPECT_FLOAT_EQ(view::fill(r.p.fillExp), c.fill);
        EXPECT_EQ(view::text(r.p.txtCoin), "120");
        EXPECT_EQ(view::text(r.p.txtCrystall), "7");
    }
}

// A win gives 8 here: 45 + 8 = 53, less the 50 of level 1 leaves 3, and 3 / 200 fills 0.015 of the
// bar. The panel follows 1.5 seconds later, and the HUD's gifts and badge wait for the calls of
// the animation events, which the test makes itself.
TEST(Progression, RingsWinAtLevelOneCarriesTheRestIntoLevelTwoAndPaysItsGifts) {
    Rig r(sp::Rings, 1, 45, 100, 5);
    const double start = r.now();
    r.p.startExp();
    r.runTo(start + 0.1 + kMargin);
    EXPECT_EQ(r.p.level, 2);
    EXPECT_EQ(r.p.experience, 3);
    EXPECT_EQ(r.stored("Level"), 2);
    EXPECT_EQ(r.stored("Experience"), 3);
    EXPECT_EQ(view::text(r.p.txtExp), "3/200");
    EXPECT_FLOAT_EQ(view::fill(r.p.fillExp), 0.015f);
    EXPECT_TRUE(r.emitting(r.p.ParticleExp));
    EXPECT_TRUE(r.emitting(r.p.ParticleExperienceStar));
    EXPECT_EQ(view::picture(r.p.txtLevel), "badge/1") << "the badge changes with the level light";

    r.runTo(start + 0.1 + 1.5 - kMargin);
    EXPECT_FALSE(view::shown(r.p.panelNewLevel));
    r.runTo(start + 0.1 + 1.5 + kMargin);
    EXPECT_TRUE(view::shown(r.p.panelNewLevel));
    EXPECT_TRUE(view::shown(r.p.starMain));
    EXPECT_EQ(view::picture(r.p.numberStar), "badge/2");
    EXPECT_TRUE(r.emitting(r.p.StarWhiteStarLEvel));
    r.runTo(start + 0.1 + 1.7 + kMargin);
    EXPECT_FALSE(r.emitting(r.p.ParticleExperienceStar));
    EXPECT_EQ(r.afterRun, 0) << "the sequence, not the award, leads to the after-run panels";

    r.sounds();
    r.p.ChangeLevelStart();
    r.t.seconds(6);
    EXPECT_EQ(view::text(r.p.txtNewLevel), "Level 2!");
    EXPECT_EQ(r.stored("Coin"), 130);
    EXPECT_EQ(r.stored("Crystall"), 6);
    EXPECT_EQ(view::text(r.p.txtCoin), "130");
    EXPECT_EQ(view::text(r.p.txtCrystall), "6");
    EXPECT_TRUE(r.triggered(r.p.starMain, "Out"));
    EXPECT_TRUE(r.triggered(r.p.txtNewLevel, "Out"));
    EXPECT_FALSE(r.emitting(r.p.StarWhiteStarLEvel));
    EXPECT_EQ(r.afterRun, 1);
    EXPECT_EQ(r.rebuilt, 0);

    r.p.PlayLightLevel();
    EXPECT_EQ(view::picture(r.p.txtLevel), "badge/2");
    EXPECT_TRUE(view::shown(r.p.panelMark));
    EXPECT_TRUE(r.emitting(r.p.lightFinalLevel));
    r.p.offPanelChengeLevel();
    EXPECT_FALSE(view::shown(r.p.panelNewLevel));
    r.t.frames(1);
    EXPECT_EQ(r.sounds(), (std::vector<std::string>{"newLevelSound", "bril1", "bril2", "bril4"}));
}

// Reaching the target exactly is enough: Para's 47 + 3 = 50 and the shower's 195 + 5 = 200 raise
// the level with nothing left over. Below it the level stays, as with Fotoset's 480 + 10 = 490 of
// 500.
TEST(Progression, WonRunAwardsMissOrReachTheTarget) {
    struct Case {
        const SceneProgression& scene;
        int level, experience;
        int newLevel, newExperience;
        std::string text;
        float fill;
    } cases[] = {
        {sp::Rings, 1, 45, 2, 3, "3/200", 0.015f},
        {sp::Para, 1, 47, 2, 0, "0/200", 0.0f},  // exactly the target
        {sp::Lift, 2, 100, 2, 110, "110/200", 0.55f},
        {sp::Fotoset, 3, 480, 3, 490, "490/500", 0.98f},
        {sp::Duhi, 4, 790, 5, 2, "2/1000", 0.002f},
        {sp::Parashut, 4, 780, 5, 0, "0/1000", 0.0f},
        {sp::Shower, 1, 40, 1, 43, "43/50", 0.86f},
        {sp::Shower, 2, 195, 3, 0, "0/500", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.scene + " " + c.text);
        Rig r(c.scene, c.level, c.experience);
        r.winRun();
        EXPECT_EQ(r.p.level, c.newLevel);
        EXPECT_EQ(r.stored("Level"), c.newLevel);
        EXPECT_EQ(r.stored("Experience"), c.newExperience);
        EXPECT_EQ(view::text(r.p.txtExp), c.text);
        EXPECT_NEAR(view::fill(r.p.fillExp), c.fill, 1e-6);
        EXPECT_EQ(r.stored("EndGameExp"), 0);

        // The next scene fills its bar from the store to the same value.
        Progression next(c.scene);
        // It is given the bar alone to draw on, so what the bar shows can come from nowhere but
        // the store.
        next.bind(r.host);
        next.fillExp = &r.image("nextFill");
        next.initFourParams();
        EXPECT_NEAR(view::fill(next.fillExp), view::fill(r.p.fillExp), 1e-6);
    }
}

// At level 3 a wash gives 15 coins and 8 experience. Both are in the store before the HUD starts
// counting, so leaving the scene during the waits loses none of it; the coins show at 1.2 seconds
// and the experience a second later.
TEST(Progression, ShowerStoresItsWholeRewardAtOnceAndShowsCoinsBeforeTheExperience) {
    Rig r(sp::Shower, 3, 100, 50);
    const double start = r.now();
    r.p.startExp();
    EXPECT_EQ(r.stored("Coin"), 65) << "stored in the frame the wash is done";
    EXPECT_EQ(r.stored("Experience"), 108);
    r.runTo(start + 1.2 - kMargin);
    EXPECT_EQ(view::text(r.p.txtCoin), "50");
    r.runTo(start + 1.2 + kMargin);
    EXPECT_EQ(view::text(r.p.txtCoin), "65");
    EXPECT_TRUE(r.emitting(r.p.CoinPS));
    EXPECT_EQ(view::text(r.p.txtExp), "100/500");
    r.runTo(start + 2.2 + kMargin);
    EXPECT_EQ(view::text(r.p.txtExp), "108/500");
    r.t.seconds(5);
    EXPECT_EQ(r.afterRun, 0) << "the shower has no after-run panels";
}

// 10 experience at level 1 stays under 50 with any of the three awards, so no level-up gets in
// between. Both times count from startExp(): in Rings the experience shows at 0.1 seconds and the
// panels follow at 1.8.
TEST(Progression, AwardBelowTargetLeadsToTheAfterRunPanelsAfterTheSceneWaits) {
    struct Case {
        const SceneProgression& scene;
        double awardAt, panelsAt;
    } cases[] = {
        {sp::Rings, 0.1, 1.8},
        {sp::Fotoset, 0.15, 1.95},
        {sp::Duhi, 1.2, 2.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.scene);
        Rig r(c.scene, 1, 10);
        const double start = r.now();
        r.p.startExp();
        EXPECT_GT(r.stored("Experience"), 10) << "stored at once";
        r.runTo(start + c.awardAt - kMargin);
        EXPECT_EQ(view::text(r.p.txtExp), "10/50");
        r.runTo(start + c.awardAt + kMargin);
        EXPECT_NE(view::text(r.p.txtExp), "10/50");
        r.runTo(start + c.panelsAt - kMargin);
        EXPECT_EQ(r.afterRun, 0);
        r.runTo(start + c.panelsAt + kMargin);
        EXPECT_EQ(r.afterRun, 1);
        EXPECT_FALSE(view::shown(r.p.panelNewLevel));
    }
}

// The gain depends on the currency and the level: crystals give 15 at level 3 and 7 at level 1,
// coins 5 at level 1. In the third case 45 + 7 = 52 passes 50 and leaves 2.
TEST(Progression, HubPurchaseExperienceByCurrency) {
    struct Case {
        int level, experience;
        const char* paidWith;
        int newLevel, newExperience;
        std::string text;
    } cases[] = {
        {3, 100, "crystall", 3, 115, "115/500"},
        {1, 0, "coin", 1, 5, "5/50"},
        {1, 45, "crystall", 2, 2, "2/200"},
        {4, 790, "coin", 5, 4, "4/1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Rig r(sp::Main, c.level, c.experience);
        r.p.checkExp(r.p.experience, c.paidWith);
        EXPECT_EQ(r.p.level, c.newLevel);
        EXPECT_EQ(r.stored("Level"), c.newLevel);
        EXPECT_EQ(r.stored("Experience"), c.newExperience);
        EXPECT_EQ(view::text(r.p.txtExp), c.text);
        EXPECT_NEAR(view::fill(r.p.fillExp),
                    float(c.newExperience) / float(pirouelle::ProgressTables::target(c.newLevel)), 1e-6);
        EXPECT_TRUE(r.emitting(r.p.ParticleExperienceStar));
        // Just past the 1.5 seconds after which a level-up opens its panel, so a purchase that
        // stays within its level has had time to show that it opens none.
        r.t.seconds(1.6);
        EXPECT_EQ(view::shown(r.p.panelNewLevel), c.newLevel != c.level);
    }
}

// Filling level 5 has no level to go on to: the experience is held at 1000, EndGameExp is set to 1
// and the final panel opens instead of the level-up one.
TEST(Progression, FullLastLevelEndsProgression) {
    struct Case {
        const SceneProgression& scene;
        int experience;
        const char* purchase;  // nullptr: a won run
        std::string sound;
        int afterRunOnClose;
    } cases[] = {
        {sp::Parashut, 990, nullptr, "finalSound", 1},
        {sp::Shower, 990, nullptr, "winner", 0},
        {sp::Main, 995, "crystall", "winner", 0},
        {sp::Main, 995, "coin", "winner", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.scene + (c.purchase ? std::string(" ") + c.purchase : ""));
        Rig r(c.scene, 5, c.experience);
        if (c.purchase) r.p.checkExp(r.p.experience, c.purchase);
        else r.winRun();
        EXPECT_EQ(r.stored("EndGameExp"), 1);
        EXPECT_TRUE(r.p.progressionFinished());
        EXPECT_EQ(r.stored("Experience"), 1000);
        EXPECT_EQ(r.stored("Level"), 5);
        EXPECT_EQ(view::text(r.p.txtExp), "1000/1000");
        EXPECT_FLOAT_EQ(view::fill(r.p.fillExp), 1.0f);
        EXPECT_TRUE(view::shown(r.p.panelFinalGame));
        EXPECT_TRUE(r.emitting(r.p.particleEndGame));
        r.t.frames(1);
        std::vector<std::string> clips = r.sounds();
        EXPECT_NE(std::find(clips.begin(), clips.end(), c.sound), clips.end());
        // Four seconds are longer than the after-run waits of the scenes timed above, so a count
        // of 0 shows that the run's panels are held back until the final panel is closed.
        r.t.seconds(4);
        EXPECT_FALSE(view::shown(r.p.panelNewLevel));
        EXPECT_EQ(r.afterRun, 0);
        // Closing leads on to the after-run panels in Parashut, but not in the shower or the hub.
        r.p.closeindowEndGame();
        EXPECT_FALSE(view::shown(r.p.panelFinalGame));
        EXPECT_EQ(r.afterRun, c.afterRunOnClose);
    }
}

// The times count from ChangeLevelStart(), not from the purchase. The hub ends by rebuilding the
// wardrobe, the two games by their after-run panels and the shower by neither.
TEST(Progression, LevelUpGiftsAndEndingComeAtTheSceneTimes) {
    struct Case {
        const SceneProgression& scene;
        double coinAt, crystalAt, outAt, endAt;
        int afterRun, rebuilt;
    } cases[] = {
        {sp::Main, 2.0, 2.6, 3.8, 4.65, 0, 1},
        {sp::Lift, 2.0, 3.2, 4.4, 5.6, 1, 0},
        {sp::Rings, 2.0, 3.2, 4.4, 5.3, 1, 0},
        {sp::Shower, 1.6, 2.2, 3.0, 3.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.scene);
        Rig r(c.scene, 3, 499, 10, 1);  // a purchase reaches level 4: 150 coins and 4 crystals
        r.p.checkExp(r.p.experience, "coin");
        EXPECT_EQ(r.stored("Coin"), 160) << "the gifts are stored with the level";
        EXPECT_EQ(r.stored("Crystall"), 5);
        const double start = r.now();
        r.p.ChangeLevelStart();
        r.runTo(start + c.coinAt - kMargin);
        // The store already has 160, but the HUD holds the old total until the coins arrive in the
        // sequence: 10 + 150 = 160.
        EXPECT_EQ(view::text(r.p.txtCoin), "10");
        r.runTo(start + c.coinAt + kMargin);
        EXPECT_EQ(view::text(r.p.txtCoin), "160");
        r.runTo(start + c.crystalAt - kMargin);
        EXPECT_EQ(view::text(r.p.txtCrystall), "1");
        r.runTo(start + c.crystalAt + kMargin);
        EXPECT_EQ(view::text(r.p.txtCrystall), "5");
        r.runTo(start + c.outAt - kMargin);
        EXPECT_FALSE(r.triggered(r.p.starMain, "Out"));
        r.runTo(start + c.outAt + kMargin);
        EXPECT_TRUE(r.triggered(r.p.starMain, "Out"));
        if (c.endAt > c.outAt) {
            r.runTo(start + c.endAt - kMargin);
            EXPECT_EQ(r.afterRun + r.rebuilt, 0);
        }
        r.runTo(start + c.endAt + kMargin);
        EXPECT_EQ(r.afterRun, c.afterRun);
        EXPECT_EQ(r.rebuilt, c.rebuilt);
    }
}

TEST(Progression, TamperedStoredLevelNeverLeavesTheTables) {
    {
        // 49 + 8 = 57 passes the 50 of level 1, and the gifts are those of level 2, 30 coins and a
        // crystal, as if level 1 had been stored.
        Rig r(sp::Rings, 0, 49, 0, 0);  // read as level 1
        r.winRun();
        EXPECT_EQ(r.p.level, 2);
        r.p.ChangeLevelStart();
        r.t.seconds(6);
        EXPECT_EQ(r.stored("Coin"), 30);
        EXPECT_EQ(r.stored("Crystall"), 1);
    }
    {
        Rig r(sp::Rings, 77, 995);  // read as level 5: the win fills the last level
        r.winRun();
        EXPECT_EQ(r.stored("EndGameExp"), 1);
        EXPECT_EQ(r.stored("Experience"), 1000);
    }
}

// Totals and awards stay within 0 and kMaxTotal whatever is stored, and experience within its level's
// target: an award larger than what several levels need raises each of them with its gifts.
TEST(Progression, TotalsSaturateAndLargeExperienceRaisesLevelsInTurn) {
    constexpr int kMax = pirouelle::ProgressTables::kMaxTotal;
    // In the two-level case 300 + 8 = 308, less 50 and then 200, leaves 58 at level 3, with the
    // gifts of levels 2 and 3 added up: 110 coins and 3 crystals. In the last case four level-ups
    // add up to 510 coins and 13 crystals, and the rest of the experience is cut at 1000.
    struct Case {
        const char* what;
        int level, experience, coin, crystall;
        int coinPaid;  // a payment before the award, as a winner panel makes
        int newLevel, newExperience, newCoin, newCrystall, endGame;
    } cases[] = {
        {"coins near the 32-bit limit", 2, 0, 2147483000, 5, 25, 2, 10, kMax, 5, 0},
        {"crystals near the limit, a level-up gift", 1, 49, 0, 2147483647, 0, 2, 7, 30, kMax, 0},
        {"negative stored totals count as none", 1, -40, -50, -3, 25, 1, 8, 25, 0, 0},
        {"experience for two levels", 1, 300, 0, 0, 0, 3, 58, 30 + 80, 1 + 2, 0},
        {"experience near the limit fills the last level", 1, 2147483640, 0, 0, 0, 5, 1000, 510, 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r(sp::Rings, c.level, c.experience, c.coin, c.crystall);
        // Negative totals are raised to 0 before anything is added: -50 coins and a payment of 25
        // give 25, not -25.
        r.p.addCoin(c.coinPaid);
        r.winRun();
        EXPECT_EQ(r.stored("Level"), c.newLevel);
        EXPECT_EQ(r.stored("Experience"), c.newExperience);
        EXPECT_EQ(r.stored("Coin"), c.newCoin);
        EXPECT_EQ(r.stored("Crystall"), c.newCrystall);
        EXPECT_EQ(r.stored("EndGameExp"), c.endGame);
        EXPECT_LE(r.stored("Experience"), pirouelle::ProgressTables::target(c.newLevel));
        r.p.ChangeLevelStart();
        r.t.seconds(8);
        EXPECT_EQ(view::text(r.p.txtCoin), std::to_string(c.newCoin)) << "the HUD catches up";
        EXPECT_EQ(view::text(r.p.txtCrystall), std::to_string(c.newCrystall));
    }
    // Starting full, the total is driven to its lower end and back to the upper one, both times by
    // an amount larger than the range between them.
    Rig r(sp::Main, 1, 0, kMax, 0);
    r.p.addCoin(-kMax - 500);  // a spend larger than the total
    EXPECT_EQ(r.stored("Coin"), 0);
    r.p.addCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(r.stored("Coin"), kMax);
}

// A play scene's controller as the level-up animation events find it: it forwards them to its progress.
class ForwardingController : public eng::Component, public pirouelle::LevelUpHost {
public:
    Progression progress{sp::Lift};
    // Bound in awake() because the progress needs the object this component sits on, which exists
    // by then.
    void awake() override { progress.bind(object()); }
    void PlayLightLevel() override { progress.PlayLightLevel(); }
    void ChangeLevelStart() override { progress.ChangeLevelStart(); }
    void offPanelChengeLevel() override { progress.offPanelChengeLevel(); }
};

TEST(Progression, AnimationEventsReachTheActiveSceneControllersProgress) {
    testing_support::TestEngine t;
    ForwardingController* controller = nullptr;
    eng::GameObject* star = nullptr;
    // The lambda runs when the scene is loaded, so controller and star stay null until then. It
    // fills the locals by reference, which therefore have to outlive the load.
    t.engine.scenes().registerScene("Lift", [&](eng::Engine& e) {
        eng::GameObject& cam = e.scenes().create("controller");
        cam.setTag("MainCamera");
        controller = &cam.add<ForwardingController>();
        controller->progress.levelPicture = {"badge/1", "badge/2", "badge/3", "badge/4", "badge/5"};
        controller->progress.txtLevel = &e.scenes().create("txtLevel");
        controller->progress.txtLevel->add<eng::Image>();
        controller->progress.panelNewLevel = &e.scenes().create("panelNewLevel");
        controller->progress.txtCoin = &e.scenes().create("txtCoin");
        controller->progress.txtCoin->add<eng::Text>();
        star = &e.scenes().create("starMain");
        star->add<pirouelle::ScriptOnGO>();
    });
    t.engine.store().setInt("Level", 2);
    t.engine.scenes().load("Lift");
    t.frames(1);
    controller->progress.initFourParams();
    controller->progress.checkExp(199, "coin");  // reaches level 3: its gifts are stored at once
    // The stored totals start at 0, so 80 coins and 2 crystals are the gifts of level 3 alone.
    EXPECT_EQ(t.engine.store().getInt("Coin"), 80);
    EXPECT_EQ(t.engine.store().getInt("Crystall"), 2);
    EXPECT_EQ(view::text(controller->progress.txtCoin), "0");
    auto* events = star->get<pirouelle::ScriptOnGO>();

    events->call("ChangeLevelStart");
    t.seconds(6);
    EXPECT_EQ(view::text(controller->progress.txtCoin), "80") << "the sequence counts the gifts in";
    // The panel is closed before the light plays, the other way round from the hub's sequence; the
    // test expects each call to work without the other.
    events->call("offPanelChengeLevel");
    EXPECT_FALSE(view::shown(controller->progress.panelNewLevel));
    events->call("PlayLightLevel");
    // levelPicture is counted from 0, so level 3 takes its third entry.
    EXPECT_EQ(view::picture(controller->progress.txtLevel), "badge/3");
}

}  // namespace

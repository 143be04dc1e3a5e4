// The level-up as the player sees it in the hub: star, gifts, the light to the badge, the rate panel.
#include "core/layout/level_up_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

namespace view = pirouelle::view;

// Runs the hub with a player just short of level 2 and turns what shows and sounds in each frame
// into a list of events. Time has to pass through frame() or seconds() here, since frames run
// directly on the engine would go unrecorded.
struct LevelUpInHub {
    testing_support::Game g{"level-up", "en"};
    pirouelle::ScriptMainScene* hub = nullptr;
    // What each event of the sequence does that shows: ChangeLevelStart plays the fanfare, PlayLightLevel
    // the light's chord, offPanelChengeLevel hides the panel.
    std::vector<std::string> events;

    // The level and experience go into the store before the hub is loaded, because the scene takes
    // them from there. 45 of the 50 that level 1 needs leaves one purchase to go. Taking the
    // played sounds at the end keeps those of the loading out of the events.
    LevelUpInHub() {
        g.play();
        g.store().setInt("Level", 1);
        g.store().setInt("Experience", 45);
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        hub = &testing_support::hub(g.t.engine);
        g.t.engine.audio().takePlayed();
    }
    eng::GameObject* light() { return g.t.engine.scenes().findAllByName("levelLight", true).at(0); }
    // One frame, noting the sequence's events it saw.
    void frame() {
        // The hiding is seen as a change from shown to hidden within one frame, so the state has
        // to be read before the frame runs.
        bool panelWasShown = view::shown(hub->progress.panelNewLevel);
        g.t.frames(1);
        for (const eng::PlayedSound& s : g.t.engine.audio().takePlayed()) {
            if (s.clip == "newLevelSound") events.push_back("ChangeLevelStart");
            if (s.clip == "bril4") events.push_back("PlayLightLevel");
        }
        if (panelWasShown && !view::shown(hub->progress.panelNewLevel)) events.push_back("offPanelChengeLevel");
    }
    // At 60 frames a second, 12 seconds are 720 calls of frame().
    void seconds(double s) {
        for (int i = 0; i < int(s * 60); ++i) frame();
    }
};

// The lists are compared whole, so an event that is missing, repeated or out of turn fails the
// test.
const std::vector<std::string> kInOrder{"ChangeLevelStart", "PlayLightLevel", "offPanelChengeLevel"};

TEST(LevelUpPresentation, EverythingStartsHiddenAndIdle) {
    LevelUpInHub h;
    auto& p = h.hub->progress;
    for (eng::GameObject* o : {p.panelNewLevel, p.starMain, p.txtNewLevel, p.panelMark, p.panelFinalGame, h.light()})
        EXPECT_FALSE(view::shown(o)) << o->name();
    for (eng::GameObject* o : {p.RainLevelChange, p.StarWhiteStarLEvel, p.coinEffect, p.crystallEffect,
                               p.lightFinalLevel, p.ParticleExp, p.ParticleExperienceStar, p.particleEndGame}) {
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->get<eng::ParticleSystem>()->isAlive()) << o->name();
    }
    EXPECT_EQ(p.coinEffect->name(), "CoinChangeLevel");
    EXPECT_EQ(p.crystallEffect->name(), "CrystalChangeLevel");
}

TEST(LevelUpPresentation, AHubPurchaseReachingTheTargetPlaysTheWholeSequenceOnce) {
    LevelUpInHub h;
    auto& p = h.hub->progress;
    const int coins = p.coin, crystals = p.crystall;
    p.checkExp(45, "crystall");  // +7: 52 of 50
    EXPECT_EQ(h.g.store().getInt("Level"), 2);

    bool sawStarAndText = false, sawGifts = false, badgeBeforeLight = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        h.frame();
        if (view::shown(p.starMain) && view::shown(p.txtNewLevel)) sawStarAndText = true;
        if (p.coin == coins + 30 && view::shown(p.panelNewLevel)) sawGifts = true;
        // Fewer than two events means PlayLightLevel has not been seen yet, and until then the
        // badge has to keep the picture of level 1.
        if (h.events.size() < 2 && view::picture(p.txtLevel) != "ui/hud/level_1") badgeBeforeLight = true;
    }
    EXPECT_TRUE(sawStarAndText);
    EXPECT_TRUE(sawGifts) << "the gifts are paid while the star is up";
    EXPECT_FALSE(badgeBeforeLight) << "the HUD badge changes when the light reaches it";
    EXPECT_EQ(h.events, kInOrder);

    EXPECT_EQ(p.coin, coins + 30);
    EXPECT_EQ(p.crystall, crystals + 1);
    EXPECT_EQ(h.g.store().getInt("Coin"), coins + 30);
    EXPECT_EQ(h.g.store().getInt("Crystall"), crystals + 1);
    EXPECT_EQ(h.g.object("txtLevel")["sprite"], "ui/hud/level_2");
    EXPECT_EQ(h.g.object("numberStar")["sprite"], "ui/hud/level_2");
    EXPECT_EQ(h.g.object("txtNewLevel")["text"], "Level 2 reached!");
    // 52 less the 50 of level 1 leaves 2 towards the 200 of level 2.
    EXPECT_EQ(h.g.object("txtExp")["text"], "2/200");
    EXPECT_TRUE(view::shown(p.panelMark));
    EXPECT_FALSE(view::shown(p.panelNewLevel));
    EXPECT_FALSE(view::shown(h.light()));
}

TEST(LevelUpPresentation, ASecondLevelUpInTheSameVisitRunsAgain) {
    LevelUpInHub h;
    auto& p = h.hub->progress;
    p.checkExp(45, "crystall");
    h.seconds(12);
    // The first level-up leaves the rate panel open; it is closed as a player would before going
    // on.
    h.g.run({{"cmd", "press"}, {"op", "closeMark"}});
    // The first run's events are dropped so that the comparison covers the second alone.
    h.events.clear();
    const int coins = p.coin;
    p.checkExp(195, "crystall");  // level 2 gives 12: 207 of 200
    h.seconds(12);
    EXPECT_EQ(h.events, kInOrder);
    EXPECT_EQ(p.coin, coins + 80);
    EXPECT_EQ(h.g.object("txtLevel")["sprite"], "ui/hud/level_3");
    EXPECT_EQ(h.g.object("txtNewLevel")["text"], "Level 3 reached!");
    EXPECT_FALSE(view::shown(p.panelNewLevel));
}

}  // namespace

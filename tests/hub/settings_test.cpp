// The hub's settings panel (music, sound, language, reset, exit) and the first-start tutorial.
#include <gtest/gtest.h>

#include "core/lang/hub_lang.h"
#include "core/lang/lang_key.h"
#include "core/view.h"
#include "hub/class_window_product.h"
#include "hub/main_scene.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/resources/resources.h"
#include "platform/ui/dropdown.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using testing_support::Game;
using testing_support::hub;

// The half second after the press lets the panel's window arrive, so callers can read and press
// what is on it.
void openSettings(Game& g) {
    g.run({{"cmd", "press"}, {"op", "openSetting"}});
    g.t.seconds(0.5);
}

bool active(Game& g, const std::string& name) { return g.object(name)["active"].get<bool>(); }

// Expected texts are parsed from the same language files the game ships, so the tests hold no copy
// of a translation. A missing file fails the expectation, then "{}" stands in for it, so the parse
// still has something to read and the test runs on.
pirouelle::Lang record(Game& g, const std::string& code) {
    auto text = g.t.engine.resources().readText("Language/Main/" + code);
    EXPECT_TRUE(text) << code;
    return pirouelle::parseLangRecord<pirouelle::Lang>(text.value_or("{}"));
}

// Each pass goes off, through a hub reload, then on again, checking the stored word, the audio
// parameter and the cross together, since a switch that moved only one of them would look right
// until the next start.
TEST(Settings, SoundAndMusicSwitchOffAndOnAndStayOffOnTheNextStart) {
    struct Case {
        const char *op, *key, *parameter, *cross;
    };
    // Both switches go through the same steps. In each row op is the button's operation, key the
    // stored setting, parameter the volume it drives, and cross the object that is active while
    // the setting is off.
    for (Case c : {Case{"offSound", "Sound", "SoundVolume", "krestikSound"},
                   Case{"offMusic", "Music", "MusicVolume", "krestikMusic"}}) {
        Game g(std::string("settings-") + c.key, "en");
        enterHub(g);
        auto& audio = g.t.engine.audio();
        openSettings(g);
        EXPECT_FALSE(active(g, c.cross)) << c.key;
        g.run({{"cmd", "press"}, {"op", c.op}});
        EXPECT_EQ(g.store().getString(c.key), "off") << c.key;
        // The parameter runs in decibels, not from 0 to 1: off is -80 and on is 0.
        EXPECT_FLOAT_EQ(audio.parameter(c.parameter), -80.0f) << c.key;
        EXPECT_TRUE(active(g, c.cross)) << c.key;

        // After the reload the cross can come only from the stored "off", not from the press that
        // drew it before.
        reloadHub(g);
        openSettings(g);
        EXPECT_TRUE(active(g, c.cross)) << c.key << " is drawn off again when the hub starts";
        g.run({{"cmd", "press"}, {"op", c.op}});
        EXPECT_EQ(g.store().getString(c.key), "on") << c.key;
        EXPECT_FLOAT_EQ(audio.parameter(c.parameter), 0.0f) << c.key;
        EXPECT_FALSE(active(g, c.cross)) << c.key;
    }
}

TEST(Settings, TheHubAppliesAStoredSoundOffWhenItStarts) {
    Game g("settings-sound-start", "en");
    enterHub(g);
    g.store().setString("Sound", "off");
    // The volume is put back to 0 by hand, so the -80 expected below can come only from the hub
    // applying the stored "off" as it starts.
    g.t.engine.audio().setParameter("SoundVolume", 0.0f);
    reloadHub(g);
    EXPECT_FLOAT_EQ(g.t.engine.audio().parameter("SoundVolume"), -80.0f);
}

TEST(Settings, ChoosingALanguageStoresItAndRewritesEveryHubTextAtOnce) {
    Game g("settings-lang", "en");
    enterHub(g);
    openSettings(g);
    // The way a player does it: open the list, tap the entry.
    g.run({{"cmd", "tap"}, {"name", "drop"}});
    // Items count from 0, so "Item 1" is the second entry, French, which is why NumListLang is
    // expected to be 1.
    g.run({{"cmd", "tap"}, {"name", "Item 1"}});
    EXPECT_EQ(g.store().getString("Lang"), "fr");
    EXPECT_EQ(g.store().getInt("NumListLang"), 1);
    pirouelle::Lang fr = record(g, "fr");
    // Pairs an object's name with the word the French record holds for it.
    const std::pair<const char*, std::string> shown[] = {
        {"wordSettings", fr.wordSettings}, {"wordMusic", fr.wordMusic},   {"wordLanguage", fr.wordLanguage},
        {"wordExit", fr.wordExit},         {"wordDailyGift", fr.wordDailyGift}, {"wordPickUp", fr.wordPickUp},
        {"wordShop", fr.wordShop},         {"wordResetQuestions", fr.wordResetQuestions}};
    for (auto& [name, text] : shown) {
        // A name may belong to several objects, and each one found must carry the new word. The
        // check for an empty answer matters, because the loop over no objects would pass without
        // testing anything.
        auto found = g.run({{"cmd", "find"}, {"name", name}})["objects"];
        ASSERT_FALSE(found.empty()) << name;
        for (auto& o : found) EXPECT_EQ(o["text"], text) << name;
    }
    // If the two records held the same word, the checks above could not tell a rewritten text from
    // an untouched one.
    EXPECT_NE(fr.wordSettings, record(g, "en").wordSettings);

    auto& drop = *hub(g).settings.drop->get<eng::Dropdown>();
    // Each row is the dropdown position, the code to be stored and the stored position. The
    // dropdown stands at 1 after the tap, so starting at 0 and leaving out 1 makes each step a
    // real change of value.
    const std::tuple<int, const char*, int> entries[] = {{0, "en", 0}, {2, "ru_RU", 2}, {3, "es", 3},
                                                         {4, "pt", 4}, {5, "in", 5},    {6, "hi", 6}};
    for (auto [entry, code, index] : entries) {
        drop.setValue(entry);
        EXPECT_EQ(g.store().getString("Lang"), code) << entry;
        EXPECT_EQ(g.store().getInt("NumListLang"), index) << entry;
        EXPECT_EQ(g.object("wordSettings")["text"], record(g, code).wordSettings) << code;
    }
    // A label the game does not know is Hindi.
    drop.setValueWithoutNotify(0);
    // The label is overwritten while the dropdown stays at 0, the English entry, and the handler
    // is called directly. Storing "hi" with 6 shows that the choice is made from the label's text
    // and not from the position.
    pirouelle::view::setText(hub(g).settings.labelDrop, "Deutsch");
    hub(g).settings.changeValueLang();
    EXPECT_EQ(g.store().getString("Lang"), "hi");
    EXPECT_EQ(g.store().getInt("NumListLang"), 6);
}

TEST(Settings, OpeningShowsTheStoredLanguageAndPutsTheProductWindowAway) {
    Game g("settings-shows-lang", "en");
    enterHub(g);
    // The language goes straight into the store and the hub is reloaded, so the panel has to show
    // something it read, not something chosen through its own dropdown.
    g.store().setString("Lang", "pt");
    g.store().setInt("NumListLang", 4);
    reloadHub(g);
    hub(g).wardrobe.ChooseTypeCloth("blusa");
    hub(g).wardrobe.classWP.at(0)->press();
    g.t.frames(2);
    // Without this the later check that the window is gone would also pass for a window that never
    // opened.
    ASSERT_TRUE(active(g, "kassa"));
    hub(g).settings.openSetting();  // the product window covers the settings button: called as a binding would
    g.t.seconds(0.5);
    EXPECT_FALSE(active(g, "kassa"));
    EXPECT_EQ(g.object("labelDrop")["text"], "Português");
    EXPECT_EQ(hub(g).settings.drop->get<eng::Dropdown>()->value(), 4);
    EXPECT_EQ(g.store().getString("Lang"), "pt") << "showing the language does not choose it again";
}

// A stored language the game does not have reads as English everywhere, the dropdown included; a
// dropdown position that disagrees with the language follows the language.
TEST(Settings, AnUnknownLanguageReadsAsEnglishAndTheDropdownFollowsTheLanguage) {
    // numListLang is the position put into the store and index the one the dropdown must show;
    // they differ on purpose in some rows.
    struct Case {
        const char* lang;
        int numListLang;
        const char *label, *shop;  // the dropdown's entry and the shop button's word
        int index;
    };
    // The "fr" row tells following the language from following the position: the stored 4 is the
    // Portuguese entry, yet 1 is expected. The "de" row likewise stores 3, the Spanish entry, and
    // must show 0.
    const Case cases[] = {
        {"de", 3, "English", "Shop", 0},       {"EN", 0, "English", "Shop", 0},
        {"", 6, "English", "Shop", 0},         {"../Main/en", 0, "English", "Shop", 0},
        {"ru_RU/../en", 2, "English", "Shop", 0}, {"fr", 4, "Le français", "Boutique", 1},
    };
    Game g("settings-odd-lang", "en");
    enterHub(g);
    // One game serves all the rows: each overwrites both keys and reloads the hub, so nothing is
    // carried over from the row before.
    for (const Case& c : cases) {
        g.store().setString("Lang", c.lang);
        g.store().setInt("NumListLang", c.numListLang);
        reloadHub(g);
        EXPECT_EQ(g.object("wordShop")["text"], c.shop) << "Lang = " << c.lang;
        openSettings(g);
        EXPECT_EQ(hub(g).settings.drop->get<eng::Dropdown>()->value(), c.index) << "Lang = " << c.lang;
        EXPECT_EQ(g.object("labelDrop")["text"], c.label) << "Lang = " << c.lang;
        EXPECT_EQ(g.store().getString("Lang"), c.lang) << "reading does not choose a language";
    }
}

// Answering no must leave the whole store as it was, and answering yes must empty it, so that the
// next play is a first start.
TEST(Settings, ResetAsksFirstAndYesStartsTheGameOver) {
    Game g("settings-reset", "en");
    enterHub(g);
    // Any amount other than the 120 coins of a first start would do; it lets the check after the
    // reset tell new coins from kept ones.
    g.store().setInt("Coin", 777);
    openSettings(g);
    // Switching the sound off gives the reset a muted volume to undo as well as a stored key to
    // remove, which the last checks of this test rely on.
    g.run({{"cmd", "press"}, {"op", "offSound"}});
    // The whole store is kept for comparison, so a change to any key by the question or by its no
    // would show.
    auto before = g.store().all();
    g.run({{"cmd", "press"}, {"op", "pressSbros"}});
    EXPECT_TRUE(active(g, "panelSbros"));
    g.run({{"cmd", "press"}, {"op", "noSbros"}});
    EXPECT_FALSE(active(g, "panelSbros"));
    EXPECT_EQ(g.store().all(), before);

    g.run({{"cmd", "press"}, {"op", "pressSbros"}});
    g.run({{"cmd", "press"}, {"op", "yesSbros"}});
    g.t.frames(2);
    EXPECT_EQ(g.t.engine.scenes().activeName(), "StartScene");
    ASSERT_EQ(g.store().all().size(), 1u) << "only the start page's music key is written again";
    EXPECT_EQ(g.store().getString("Music"), "on");

    g.play();
    EXPECT_TRUE(active(g, "panelStartGame")) << "a first start greets with the tutorial";
    EXPECT_EQ(g.store().getInt("Coin"), 120);
    EXPECT_EQ(g.object("txtCoin")["text"], "120");
    EXPECT_TRUE(active(g, "present"));
    EXPECT_EQ(g.store().getString("Sound"), "on");
    EXPECT_FLOAT_EQ(g.t.engine.audio().parameter("SoundVolume"), 0.0f) << "the game starting over is heard";
    EXPECT_FALSE(g.object("krestikSound")["active"].get<bool>());
}

TEST(Settings, ClosingHidesThePanelAfterItsWindowLeavesAndFreesTheGarments) {
    Game g("settings-close", "en");
    enterHub(g);
    openSettings(g);
    EXPECT_FALSE(hub(g).garmentTouchOn);
    g.run({{"cmd", "press"}, {"op", "closeSetting"}});
    // Touch comes back in the same moment as the press, while the panel itself stays active until
    // its window has gone.
    EXPECT_TRUE(hub(g).garmentTouchOn);
    EXPECT_TRUE(active(g, "panelSetting")) << "the window is still leaving";
    g.t.seconds(1);
    EXPECT_FALSE(active(g, "panelSetting"));
}

TEST(Settings, ExitReturnsToTheStartPageKeepingProgress) {
    Game g("settings-exit", "en");
    enterHub(g);
    openSettings(g);
    auto before = g.store().all();
    g.run({{"cmd", "press"}, {"op", "exitGame"}});
    g.t.frames(2);
    EXPECT_EQ(g.t.engine.scenes().activeName(), "StartScene");
    // Unlike a reset, leaving for the start page must neither change, add nor remove a stored key.
    EXPECT_EQ(g.store().all(), before);
}

TEST(Tutorial, LanguageChangesReachItsTextsOnlyWhileItIsShown) {
    Game g("tutorial-lang", "en");
    g.play();
    pirouelle::Lang en = record(g, "en"), fr = record(g, "fr");
    auto& drop = *hub(g).settings.drop->get<eng::Dropdown>();
    // A first start leaves the tutorial open, so this change is made while its texts are on the
    // screen.
    drop.setValue(1);
    EXPECT_EQ(g.object("wordLearnPhrase1")["text"], fr.wordLearnPhrase1);

    // Going back to English before closing fixes the language the hidden texts must keep: after
    // the next change the settings word is French while these are still English.
    drop.setValue(0);
    EXPECT_EQ(g.object("wordLearnPhrase1")["text"], en.wordLearnPhrase1);
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    drop.setValue(1);
    EXPECT_EQ(g.object("wordSettings")["text"], fr.wordSettings);
    auto& scenes = g.t.engine.scenes();
    const std::pair<const char*, std::string> kept[] = {{"wordInstruction", en.wordInstruction},
                                                        {"wordLearnPhrase1", en.wordLearnPhrase1},
                                                        {"wordLearnPhrase5", en.wordLearnPhrase5}};
    for (auto& [name, text] : kept) EXPECT_EQ(pirouelle::view::text(scenes.findAllByName(name, true).at(0)), text) << name;
}

TEST(Tutorial, ThreeStepsEachMovedOnByATap) {
    Game g("tutorial-steps", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "pressLearn"}});
    EXPECT_FALSE(active(g, "btnLearning"));
    EXPECT_FALSE(active(g, "startHelloText"));
    EXPECT_TRUE(active(g, "step1"));
    // The finger's animator needs a moment after the step appears before it is in its "Tap" state.
    g.t.seconds(0.3);
    EXPECT_TRUE(hub(g).settings.fingerLearn1->get<eng::Animator>()->isInState("Tap"));

    g.run({{"cmd", "press"}, {"op", "playCircle1"}});
    EXPECT_TRUE(active(g, "circle1"));
    // The two waits bracket the change of step: at 1.4 seconds after the tap step 1 is still
    // there, and at 1.8 it has given way to step 2.
    g.t.seconds(1.4);
    EXPECT_TRUE(active(g, "step1")) << "the circle's ripple is seen out first";
    g.t.seconds(0.4);
    EXPECT_FALSE(active(g, "step1"));
    EXPECT_TRUE(active(g, "step2"));
    g.t.seconds(0.3);
    EXPECT_TRUE(hub(g).settings.fingerLearn2->get<eng::Animator>()->isInState("Tap"));

    g.run({{"cmd", "press"}, {"op", "playCircle2"}});
    // Two seconds cover the whole ripple in one go, as its timing was already checked on the first
    // step.
    g.t.seconds(2);
    EXPECT_FALSE(active(g, "step2"));
    EXPECT_TRUE(active(g, "step3"));
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    EXPECT_FALSE(active(g, "panelStartGame"));
}

}  // namespace

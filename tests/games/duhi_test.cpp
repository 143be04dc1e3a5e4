// The perfume game: its rules (wanted ingredients and decoys, the belt's speed table, bottle places,
// rewards) and whole runs in the real scene played by pressing when the wanted ingredient is in the
// zone: the chain on the belt, hearts, pause, losses with their interstitials and continues, the reset
// after a declined continue, and a won run with its bottles, rewards, experience and lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "games/duhi/duhi.h"
#include "games/duhi/duhi_rules.h"
#include "games/duhi/script_fruit.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "tests/support/play_game.h"

namespace {

namespace duhi = pirouelle::duhi;
using pirouelle::Duhi;
using pirouelle::ScriptFruit;

// ---- Rules -------------------------------------------------------------------------------------------

TEST(DuhiRules, ANewIngredientNeverRepeatsTheCurrentAndEveryOtherOneComes) {
    // A fixed seed makes the draws the same on each run of the test.
    std::mt19937 r(5);
    for (int current = 0; current < duhi::kIngredients; ++current) {
        std::set<int> seen;
        // 400 draws are far more than needed for each of the other ingredients to turn up, which
        // the size check below relies on.
        for (int i = 0; i < 400; ++i) {
            const int next = duhi::drawOtherThan(r, current);
            ASSERT_NE(next, current);
            ASSERT_GE(next, 0);
            ASSERT_LT(next, duhi::kIngredients);
            seen.insert(next);
        }
        EXPECT_EQ(seen.size(), size_t(duhi::kIngredients - 1)) << current;
    }
    std::set<int> rands;
    for (int i = 0; i < 200; ++i) rands.insert(duhi::drawCountRand(r));
    // The set comparison demands that all four numbers occur and no other. They match the chain on
    // the belt, where the wanted ingredient comes every second to fifth.
    EXPECT_EQ(rands, (std::set<int>{2, 3, 4, 5}));
}

TEST(DuhiRules, BeltSpeedsAndHoldsAreWholeAndLevelThreeHasItsOwnRows) {
    struct Row {
        int level, perfume;
        std::set<int> speeds, holds;
    };
    // Each row is level, perfume, speeds and hold times. Compare {3, 1} with {1, 1}: the speeds
    // are the same, but level 3 lacks the hold of 4 s. For the second perfume level 3 has the
    // extra speed 4 that level 5 does not.
    const Row rows[] = {
        {3, 1, {2, 3}, {2, 3}},       {3, 2, {2, 3, 4}, {2, 3}},    {1, 1, {2, 3}, {2, 3, 4}},
        {5, 2, {2, 3}, {2, 3}},       {2, 3, {2, 3, 4}, {1, 2}},    {4, 4, {2, 3, 4, 5}, {1}},
    };
    std::mt19937 r(9);
    for (const Row& row : rows) {
        std::set<int> speeds, holds;
        for (int i = 0; i < 600; ++i) {
            const duhi::SpeedHold h = duhi::drawBeltSpeed(r, row.level, row.perfume);
            // Checked before the cast to int below, which would cut a speed of 2.4 down to 2 and
            // hide it.
            ASSERT_EQ(h.speed, std::floor(h.speed));
            ASSERT_EQ(h.seconds, std::floor(h.seconds));
            speeds.insert(int(h.speed));
            holds.insert(int(h.seconds));
        }
        EXPECT_EQ(speeds, row.speeds) << "level " << row.level << " perfume " << row.perfume;
        EXPECT_EQ(holds, row.holds) << "level " << row.level << " perfume " << row.perfume;
    }
}

TEST(DuhiRules, ARunsBottlesGoToTheMiddleThreePlacesAndRewardsFollowTheLevel) {
    // The number 2 appears twice: without the flag it gives place 2, with it place 3. The outer
    // places 0 and 4 are thus left free, as the won run further down confirms.
    EXPECT_EQ(duhi::bottlePlace(1, false), 1);
    EXPECT_EQ(duhi::bottlePlace(2, false), 2);
    EXPECT_EQ(duhi::bottlePlace(2, true), 3);
    std::mt19937 r(2);
    for (int level = 1; level <= 5; ++level) {
        int crystals = 0;
        for (int i = 0; i < 900; ++i) {
            const duhi::PerfumeReward p = duhi::drawPerfumeReward(r, level);
            if (p.crystals) {
                // A reward is one or the other: a single crystal with no coins, or the level's
                // coins.
                EXPECT_EQ(p.crystals, 1);
                EXPECT_EQ(p.coins, 0);
                ++crystals;
            } else {
                // Levels count from 1 and the table from 0.
                EXPECT_EQ(p.coins, duhi::coinRewLevel[size_t(level - 1)]);
            }
        }
        // 900 draws at one in nine give 100 on average with a spread of about 9.4, so 40 either
        // way is more than four times the spread.
        EXPECT_NEAR(crystals, 100, 40) << "a crystal for one draw in nine, level " << level;
    }
}

// ---- The real scene ----------------------------------------------------------------------------------

struct DuhiGame : testing_support::PlayGame<Duhi> {
    // Adverts fill by default. Tests that pass "none" have no continue offer, so a loss there
    // leads straight to the restart plate.
    explicit DuhiGame(const std::string& name, const char* ads = "fill")
        : PlayGame({"Duhi", "duhi", "starts", {}}, name, ads) {}
    // Tells whether the player could press right now. The helpers below wait for it before they
    // press.
    bool canPress() { return g().pressBtn->get<eng::Button>()->interactable; }
    // Where an ingredient on the belt is, found by id (the chain repeats itself every half second, so
    // positions alone cannot tell ingredients apart); NaN once it is gone.
    float xOf(uint64_t id) {
        for (eng::GameObject* f : g().fruits)
            if (f->id() == id) return f->worldPosition().x;
        // NaN makes any EXPECT_NEAR on it fail, so an ingredient that has gone cannot pass for one
        // in its place.
        return NAN;
    }
    // Begins (or restarts) and waits out the 3-2-1.
    void begin(const char* op = "starts") {
        run({{"cmd", "press"}, {"op", op}});
        // create turns true when the belt starts to be filled. Four seconds cover the countdown,
        // for a first start as well as for the restart with "zanovo".
        ASSERT_TRUE(waitFor([&] { return g().create; }, 4)) << "the countdown ends in the first perfume";
    }
    // Presses while an ingredient that is (or is not) the wanted one sits in the zone, and lets it land.
    void pressOn(bool wanted) {
        // The null check has to come first, since the zone is empty between two ingredients. A
        // failed wait ends just this helper, which is why the tests ask HasFatalFailure
        // afterwards.
        ASSERT_TRUE(waitFor([&] {
            eng::GameObject* f = g().fruitInQuad;
            return f && g().showsWanted(f) == wanted && canPress();
        }, 20)) << "no " << (wanted ? "wanted" : "other") << " ingredient came into the zone";
        run({{"cmd", "press"}, {"op", "pressDown"}});
        t.seconds(0.75);
    }
    void pressOnEmptyZone() {
        // Waits for a gap between ingredients, so that the press counts as a miss and not as a
        // choice.
        ASSERT_TRUE(waitFor([&] { return !g().fruitInQuad && canPress(); }, 5));
        run({{"cmd", "press"}, {"op", "pressDown"}});
        t.frames(2);
    }
    // Right ingredients until the perfume is done and the belt flushes.
    void makePerfume() {
        // The guard limits the rounds to 30, so a perfume that cannot be finished ends in the
        // ASSERT below instead of an endless loop.
        for (int guard = 0; guard < 30 && g().create; ++guard) {
            // Ends for one of two reasons: the perfume is done and create has gone false, or a
            // wanted ingredient can be pressed. The lines after it tell the two apart.
            waitFor([&] { return !g().create || (g().fruitInQuad && g().showsWanted(g().fruitInQuad) && canPress()); },
                    20);
            if (!g().create) break;
            if (!canPress()) {  // the last right ingredient is brewing
                t.frames(1);
                continue;
            }
            pressOn(true);
            // A failure inside pressOn does not stop this loop by itself. Without the check it
            // would go on pressing and pile up failures.
            if (testing::Test::HasFatalFailure()) return;
        }
        ASSERT_FALSE(g().create) << "the perfume was finished";
    }
};

TEST(DuhiScene, StartsWithTheLevelsRecipeThreeHeartsAndNoGirl) {
    DuhiGame game("start");
    // Level 2 asks for 5 ingredients in the first perfume; the tests that enter without a level
    // see 4.
    game.enter(2);
    EXPECT_EQ(game.text("countFruitTxt"), "0/5");
    EXPECT_EQ(game.text("countDuhiTxt"), "0/3");
    EXPECT_TRUE(game.shown("beginBtn"));
    EXPECT_FALSE(game.shown("cloud"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("heart" + std::to_string(i)));
    EXPECT_TRUE(game.object("girl").is_null()) << "the perfume game shows no girl";
    EXPECT_EQ(game.g().speed, 2.4f);
}

TEST(DuhiScene, TheBeltCarriesTheWantedEverySecondToFifthAndADecoyFirstAfterEachChange) {
    DuhiGame game("chain");
    game.enter();
    game.begin();
    Duhi& g = game.g();
    EXPECT_NE(g.currentNumSprite, 0) << "the first wanted ingredient of a visit is never the first picture";
    EXPECT_TRUE(game.shown("cloud"));
    // The cloud must show the same picture that currentNumSprite points to, since the other checks
    // go by that number.
    EXPECT_EQ(game.object("pictureInCloud")["sprite"], g.spriteFruits[size_t(g.currentNumSprite)]);

    struct Made {
        int picture, wanted, changes;
    };
    std::vector<Made> made;
    std::set<uint64_t> known;  // by id: a removed ingredient's memory may hold the next one
    // The first press waits until frame 600, which gives ten seconds of belt with one and the same
    // wanted ingredient.
    int changes = 0, previousWanted = g.currentNumSprite, rightPresses = 0, nextPress = 600;
    // At most 2400 frames, 40 s. Presses lie at least 600 frames apart, so the third cannot come
    // before frame 1800 and there are 30 s or more of belt to judge.
    for (int f = 0; f < 60 * 40 && rightPresses < 3; ++f) {
        // Looked at before the new ingredient is noted, so one made in the same frame as a change
        // is counted under the new wanted picture.
        if (g.currentNumSprite != previousWanted) {
            previousWanted = g.currentNumSprite;
            ++changes;
        }
        // Looks at the last entry alone, which is enough while at most one ingredient is added per
        // frame. insert reports whether the id was new, so each is noted once.
        if (!g.fruits.empty() && known.insert(g.fruits.back()->id()).second)
            made.push_back({g.fruits.back()->get<ScriptFruit>()->picture, g.currentNumSprite, changes});
        // Now and then a right ingredient, so the wanted one changes.
        if (f >= nextPress && g.fruitInQuad && g.showsWanted(g.fruitInQuad) && game.canPress()) {
            game.run({{"cmd", "press"}, {"op", "pressDown"}});
            ++rightPresses;
            nextPress = f + 600;
        }
        game.t.frames(1);
    }
    ASSERT_GE(made.size(), 30u);
    // Decoys never show the wanted one; between two wanted ones there are 1 to 4 decoys, and the count
    // starts again with every new wanted one, so the first ingredient made after a change is a decoy.
    int decoys = 0, changeSeen = 0;
    for (const Made& m : made) {
        if (m.changes != changeSeen) {
            changeSeen = m.changes;
            decoys = 0;
        }
        // The wanted one closes a group: with 4 decoys before it, it is the fifth. Two wanted ones
        // in a row would leave decoys at 0 and fail.
        if (m.picture == m.wanted) {
            EXPECT_GE(decoys, 1);
            decoys = 0;
        } else {
            ++decoys;
            EXPECT_LE(decoys, 4) << "a wanted ingredient comes at least every fifth";
        }
    }
    // Without a single change the rule about the first ingredient after one would not have been
    // tried at all.
    EXPECT_GE(changes, 1);
}

TEST(DuhiScene, ARightIngredientFillsTheFlaskAndAWrongOneOrAnEmptyPressCostsAHeart) {
    DuhiGame game("hearts");
    game.enter();
    game.begin();
    Duhi& g = game.g();
    const int firstWanted = g.currentNumSprite;
    // Empties the list of sounds played so far, so the clips checked below come from the right
    // press.
    game.t.engine.audio().takePlayed();
    game.pressOn(true);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_NE(g.currentNumSprite, firstWanted) << "the cloud asks for the next ingredient";
    EXPECT_EQ(game.object("pictureInCloud")["sprite"], g.spriteFruits[size_t(g.currentNumSprite)]);
    game.t.seconds(1.2);
    EXPECT_EQ(game.text("countFruitTxt"), "1/4");
    // One of four ingredients fills a quarter of the line.
    EXPECT_NEAR(game.object("fillFruitLine")["fill"].get<double>(), 0.25, 0.01);
    EXPECT_EQ(g.countError, 3);
    std::set<std::string> clips;
    for (const eng::PlayedSound& p : game.t.engine.audio().takePlayed()) clips.insert(p.clip);
    for (const char* clip : {"splash", "bril1", "fillUp"}) EXPECT_TRUE(clips.count(clip)) << clip;

    game.pressOn(false);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // Hearts go from the highest number down: the first error takes heart2, the second heart1, and
    // heart0 is the last.
    EXPECT_EQ(g.countError, 2);
    EXPECT_FALSE(game.shown("heart2"));
    EXPECT_TRUE(game.shown("explHeart2"));
    EXPECT_TRUE(game.shown("panelRed"));
    EXPECT_FALSE(game.object("badFruit").is_null()) << "the cauldron spits the wrong one out";
    game.snap("wrong");
    game.pressOnEmptyZone();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(g.countError, 1);
    EXPECT_FALSE(game.shown("heart1"));
    EXPECT_TRUE(game.shown("heart0"));
    EXPECT_TRUE(game.canPress()) << "a heart is left";
    EXPECT_EQ(game.text("countFruitTxt"), "1/4") << "errors take nothing from the flask";
}

TEST(DuhiScene, AnIngredientAlreadyOnTheBeltThatShowsTheNewWantedOneIsARightChoice) {
    DuhiGame game("keep");
    game.enter();
    game.begin();
    Duhi& g = game.g();
    ASSERT_TRUE(game.waitFor([&] { return g.fruitInQuad && g.showsWanted(g.fruitInQuad) && game.canPress(); }, 20));
    std::map<uint64_t, std::string> before;  // by id: a removed ingredient's memory may hold a new one
    // Notes the picture of what lies on the belt before the press, to be compared once the wanted
    // ingredient has changed.
    for (eng::GameObject* f : g.fruits) before[f->id()] = f->get<eng::SpriteRenderer>()->sprite;
    game.run({{"cmd", "press"}, {"op", "pressDown"}});
    game.t.seconds(0.75);
    for (eng::GameObject* f : g.fruits) {
        // Ingredients made since the press have no earlier picture to compare.
        if (!before.count(f->id())) continue;
        EXPECT_EQ(f->get<eng::SpriteRenderer>()->sprite, before[f->id()]) << "pictures stay as made";
    }
    // The next one coming shows the new wanted ingredient (it may, by chance): pressing it is right.
    eng::GameObject* next = nullptr;
    // The belt runs towards larger x, so an ingredient left of -1 is still on its way. New ones
    // are added at the end of the list, so the first match is the one furthest along.
    for (eng::GameObject* f : g.fruits)
        if (before.count(f->id()) && f->worldPosition().x < -1.0f && !next) next = f;
    ASSERT_NE(next, nullptr);
    // Makes the chance certain by changing the sprite alone. ScriptFruit's own picture number
    // stays as it was, so the press can be right just if the choice is judged by the sprite shown.
    next->get<eng::SpriteRenderer>()->setSprite(g.spriteFruits[size_t(g.currentNumSprite)]);
    ASSERT_TRUE(game.waitFor([&] { return g.fruitInQuad == next && game.canPress(); }, 5));
    EXPECT_TRUE(game.shown("whiteRama")) << "the zone lights up for the wanted ingredient";
    game.run({{"cmd", "press"}, {"op", "pressDown"}});
    game.t.seconds(2);
    EXPECT_EQ(g.countError, 3);
    // The ingredient pressed at the start and this one make two, and no heart was lost.
    EXPECT_EQ(game.text("countFruitTxt"), "2/4");
}

TEST(DuhiScene, PauseStopsTheBeltAndContinueRunsTheChainOn) {
    DuhiGame game("pause");
    game.enter();
    game.begin();
    Duhi& g = game.g();
    game.t.seconds(2);
    game.run({{"cmd", "press"}, {"op", "pause"}});
    EXPECT_TRUE(game.shown("panelPause"));
    EXPECT_EQ(game.text("countDuhiPauseTxt"), "0/3");
    // Positions are kept in list order. Comparing them by index is sound because the count is
    // checked first.
    std::vector<float> held;
    for (eng::GameObject* f : g.fruits) held.push_back(f->worldPosition().x);
    const size_t count = g.fruits.size();
    game.t.seconds(3);
    ASSERT_EQ(g.fruits.size(), count) << "nothing new comes while paused";
    for (size_t i = 0; i < count; ++i) EXPECT_FLOAT_EQ(g.fruits[i]->worldPosition().x, held[i]);
    game.snap("pause");
    const uint64_t newest = g.fruits.back()->id();
    game.run({{"cmd", "press"}, {"op", "cont"}});
    // At 2.4 units a second, one second moves the ingredient by 2.4. It is looked up by id, as
    // others may have left or joined the list meanwhile.
    game.t.seconds(1);
    EXPECT_FALSE(game.shown("panelMain"));
    auto it = std::find_if(g.fruits.begin(), g.fruits.end(), [&](eng::GameObject* f) { return f->id() == newest; });
    ASSERT_NE(it, g.fruits.end());
    EXPECT_NEAR((*it)->worldPosition().x, held.back() + 2.4f, 0.1f) << "the belt moves again at its speed";
    game.t.seconds(2);
    EXPECT_GT(g.fruits.size(), count) << "and the chain goes on";
    // Ids grow as objects are made, so a higher one at the end of the list is an ingredient made
    // after the pause.
    EXPECT_GT(g.fruits.back()->id(), newest);
}

TEST(DuhiScene, LossesShowTheInterstitialOnTheFirstAndThirdAndAContinueLeavesTwoHearts) {
    DuhiGame game("losses");
    game.enter();
    game.begin();
    Duhi& g = game.g();
    // One miss for each of the three hearts.
    for (int i = 0; i < 3; ++i) game.pressOnEmptyZone();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(g.countError, 0);
    EXPECT_FALSE(game.canPress());
    g.pressDown();  // a press that still gets through changes nothing
    EXPECT_EQ(g.countError, 0);
    // The belt runs on for the second before the interstitial.
    const uint64_t newest = g.fruits.back()->id();
    const float x = game.xOf(newest);
    game.t.seconds(0.5);
    // Half a second at 2.4 units a second is 1.2 units: the lost run still moves.
    EXPECT_NEAR(game.xOf(newest), x + 1.2f, 0.1f);
    EXPECT_FALSE(game.shown("panelLoser"));
    // Now 1.1 s after the check began, just past the second that the interstitial waits.
    game.t.seconds(0.6);
    ASSERT_TRUE(game.t.engine.ads().showing()) << "first loss of the visit";
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    EXPECT_TRUE(game.shown("panelLoser"));
    EXPECT_TRUE(game.shown("WindowContinue"));
    EXPECT_FALSE(g.create);
    // Taken anew, because the belt went on after the loss and may have received more ingredients
    // since.
    const uint64_t last = g.fruits.back()->id();
    const float stopped = game.xOf(last);
    const size_t count = g.fruits.size();
    game.t.seconds(1);
    EXPECT_FLOAT_EQ(game.xOf(last), stopped) << "the lose panel stops the belt";
    EXPECT_EQ(g.fruits.size(), count);
    game.snap("lose");

    game.run({{"cmd", "press"}, {"op", "showReward"}});
    // The rewarded advert is left to run to its end; closing it by hand would count as a refusal.
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    EXPECT_FALSE(game.shown("panelLoser"));
    // Two hearts come back, not three, so the next loss takes two misses.
    EXPECT_EQ(g.countError, 2);
    EXPECT_TRUE(game.shown("heart0"));
    EXPECT_TRUE(game.shown("heart1"));
    EXPECT_FALSE(game.shown("heart2"));
    EXPECT_TRUE(g.create);
    EXPECT_TRUE(game.canPress());
    game.t.seconds(1);  // the next adverts load

    // The second loss goes straight to the lose panel.
    for (int i = 0; i < 2; ++i) game.pressOnEmptyZone();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // This wait already counts towards the offer's 240 frames, so the 3.5 s allowed further down
    // are enough for the button to appear.
    game.t.seconds(1.2);
    EXPECT_FALSE(game.t.engine.ads().showing());
    EXPECT_TRUE(game.shown("panelLoser"));

    // No thanks (it comes with the number 6, 240 frames into the offer): the run is reset behind the
    // restart plate.
    ASSERT_TRUE(game.waitFor([&] { return game.shown("netSpasibo"); }, 3.5));
    EXPECT_EQ(game.text("numAd"), "6");
    game.run({{"cmd", "press"}, {"op", "closeContinuePanel"}});
    EXPECT_TRUE(game.shown("PlahaZanovo"));
    EXPECT_FALSE(game.shown("WindowContinue"));
    EXPECT_TRUE(g.fruits.empty());
    EXPECT_EQ(g.countError, 3);
    // The reset clears the text. It is filled with "0/4" when the next run begins.
    EXPECT_EQ(game.text("countFruitTxt"), "");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("heart" + std::to_string(i)));
    game.snap("restart");

    // The third loss shows an interstitial again.
    game.begin("zanovo");
    EXPECT_FALSE(game.shown("panelLoser"));
    EXPECT_EQ(game.text("countFruitTxt"), "0/4");
    game.t.seconds(1);
    for (int i = 0; i < 3; ++i) game.pressOnEmptyZone();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    game.t.seconds(1.2);
    EXPECT_TRUE(game.t.engine.ads().showing());
}

TEST(DuhiScene, AnOfferThatEndsWithoutAContinueResetsTheRunBehindTheRestartPlate) {
    struct Case {
        const char* name;
        bool watchAndClose;  // the advert is closed before its reward; else the countdown runs out
    };
    // A new game for each case, since both need the offer of a first loss with the run untouched.
    for (const Case& c : {Case{"closed", true}, Case{"timeout", false}}) {
        SCOPED_TRACE(c.name);
        DuhiGame game(std::string("offer-") + c.name);
        game.enter();
        game.begin();
        Duhi& g = game.g();
        g.countLoseAds = 3;  // a loss without interstitial
        for (int i = 0; i < 3; ++i) game.pressOnEmptyZone();
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        game.t.frames(2);
        ASSERT_TRUE(game.shown("WindowContinue"));
        // Kept so that the advert asked for after the close shows up as an increase, whatever was
        // requested before.
        const int requests = game.t.engine.ads().requestCount();
        if (c.watchAndClose) {
            game.run({{"cmd", "press"}, {"op", "showReward"}});
            game.t.frames(10);
            ASSERT_TRUE(game.t.engine.ads().showing());
            game.t.engine.ads().closeCurrent();
            game.t.frames(3);
            EXPECT_GT(game.t.engine.ads().requestCount(), requests) << "the next rewarded advert is asked for";
        } else {
            game.t.frames(600);  // ten numbers, one tick a frame
            game.t.frames(3);
        }
        EXPECT_TRUE(game.shown("PlahaZanovo"));
        EXPECT_FALSE(game.shown("WindowContinue"));
        EXPECT_FALSE(game.shown("txtContinue"));
        EXPECT_TRUE(g.fruits.empty());
        EXPECT_EQ(g.countError, 3);
        // Back to the first perfume, with the belt cleared, nothing being made and the cloud
        // empty. Both ways out have to leave the same state.
        EXPECT_EQ(g.currentPerfume, 0);
        EXPECT_FALSE(g.create);
        EXPECT_EQ(game.text("countDuhiTxt"), "");
        EXPECT_EQ(game.object("pictureInCloud")["sprite"], nullptr);
    }
}

TEST(DuhiScene, AFinishedPerfumeStartsTheCooldownAndALossLaterResetsTheRunButKeepsTheBottle) {
    DuhiGame game("reset", "none");
    game.enter();
    // Rewards are checked as differences from these, so the test does not depend on what the
    // player starts with.
    const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
    game.begin();
    Duhi& g = game.g();
    const std::string start = game.t.engine.clock().nowText();
    game.makePerfume();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(game.store().getString("Duhi"), "close");
    EXPECT_EQ(game.store().getString("DataDuhi"), game.t.engine.clock().nowText());
    // The dates are compared as text, which relies on a clock text that sorts in order of time.
    EXPECT_GT(game.store().getString("DataDuhi"), start);
    // The perfume's reward is stored with the cooldown it starts; the counters count it in later.
    EXPECT_EQ((game.stored("Coin") - coins) + (game.stored("Crystall") - crystals) * 8, 8);
    // The counters on screen still hold the old amounts at this point, as opposed to the store.
    EXPECT_EQ(game.text("txtCoin"), std::to_string(coins));
    EXPECT_EQ(game.text("txtCrystall"), std::to_string(crystals));
    EXPECT_EQ(game.text("countDuhiTxt"), "1/3");
    game.t.seconds(0.6);
    EXPECT_FALSE(game.object("prfbCool").is_null()) << "a praise word";
    ASSERT_TRUE(game.waitFor([&] { return g.create; }, 8)) << "the next perfume comes after the countdown";
    const std::string bottle = game.object("perfume1")["sprite"];
    EXPECT_EQ(bottle.rfind("games/duhi/bottle/", 0), 0u);
    // The draw may pay 8 coins or one crystal. The test reads which one it was and then demands
    // exactly that, with the other currency untouched.
    const bool crystal = game.stored("Crystall") > crystals;
    EXPECT_EQ(game.stored("Coin"), coins + (crystal ? 0 : 8));
    EXPECT_EQ(game.stored("Crystall"), crystals + (crystal ? 1 : 0));
    // The first perfume runs at 2.4, so a whole number shows that the speed now comes from the
    // draw.
    EXPECT_EQ(g.speed, std::floor(g.speed)) << "the second perfume runs at a drawn whole speed";
    EXPECT_EQ(game.text("countFruitTxt"), "0/5");
    game.snap("second");

    // Without adverts the loss resets the run at once: perfume 1, three hearts, the first speed.
    for (int i = 0; i < 3; ++i) game.pressOnEmptyZone();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    game.t.frames(2);
    EXPECT_TRUE(game.shown("PlahaZanovo"));
    EXPECT_EQ(g.currentPerfume, 0);
    EXPECT_EQ(g.speed, 2.4f);
    EXPECT_EQ(game.object("perfume1")["sprite"], bottle) << "a revealed bottle keeps its design";
    // The bottle keeps its picture but goes back to where it started, ready for the next run.
    const eng::Vec3 home = g.perfumes[1]->worldPosition();
    EXPECT_NEAR(home.x, Duhi::kBottleHome.x, 1e-4);
    EXPECT_NEAR(home.y, Duhi::kBottleHome.y, 1e-4);
    // Losing does not undo the lock that the finished perfume has started, yet the restart plate
    // still begins another run.
    EXPECT_EQ(game.store().getString("Duhi"), "close");
    game.begin("zanovo");
    EXPECT_EQ(game.text("countDuhiTxt"), "0/3");
    EXPECT_EQ(game.text("countFruitTxt"), "0/4");
    EXPECT_EQ(g.countError, 3);
}

TEST(DuhiScene, AWonRunRevealsThreeBottlesAwardsExperienceAndRestsForTenMinutes) {
    DuhiGame game("win", "none");
    game.enter(1, 0);
    Duhi& g = game.g();
    const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
    game.begin();
    std::string dateAfterSecond;
    std::set<std::string> designs;
    for (int perfume = 0; perfume < 3; ++perfume) {
        game.makePerfume();
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << "perfume " << perfume + 1;
        // Noted after the second perfume, so that the check at the end can show the third left the
        // date alone.
        if (perfume == 1) dateAfterSecond = game.store().getString("DataDuhi");
        // After the third perfume no further one starts, so waiting for create would time out.
        if (perfume < 2) {
            ASSERT_TRUE(game.waitFor([&] { return g.create; }, 8));
        }
        if (perfume == 0) game.snap("run");
    }
    EXPECT_EQ(game.stored("Experience"), 5) << "stored with the last perfume";
    // The experience is in the store at once, while its counter has not moved yet.
    EXPECT_EQ(game.text("txtExp"), "0/50");
    game.t.seconds(0.3);
    game.snap("won");
    EXPECT_EQ(game.text("countDuhiTxt"), "3/3");
    ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 6));
    for (int place = 1; place <= 3; ++place) {
        designs.insert(game.object("perfume" + std::to_string(place))["sprite"].get<std::string>());
        const eng::Vec3 at = g.perfumes[size_t(place)]->worldPosition();
        // Places 1, 2 and 3 lie at -0.99, 0 and 0.99, centred on the middle one.
        EXPECT_NEAR(at.x, float(place - 2) * 0.99f, 0.01f) << "bottle " << place << " on its shelf place";
    }
    EXPECT_EQ(designs.size(), 3u) << "three different designs";
    EXPECT_TRUE(game.object("perfume0")["sprite"].is_null());
    EXPECT_TRUE(game.object("perfume4")["sprite"].is_null());
    EXPECT_EQ(game.stored("Experience"), 5);
    // A crystal is counted as 8, so each perfume adds 8 whichever way its draw fell: two paid in
    // coins and one in a crystal give 16 + 8 = 24.
    const int paid = (game.stored("Coin") - coins) + (game.stored("Crystall") - crystals) * 8;
    EXPECT_EQ(paid, 24) << "three perfumes pay 8 coins or a crystal each";
    EXPECT_EQ(game.store().getString("DataDuhi"), dateAfterSecond) << "the last perfume stores no date";
    EXPECT_EQ(game.store().getString("Duhi"), "close");
    EXPECT_FALSE(game.shown("beginBtn"));
    EXPECT_EQ(game.text("txtTime"), "10:00");
    game.snap("locked");

    // The lock lasts 600 s. The extra second covers the short stay at 00:00 before the game opens.
    game.t.seconds(601);
    EXPECT_EQ(game.store().getString("Duhi"), "open");
    EXPECT_TRUE(game.shown("beginBtn"));
    // The next run of the visit starts fresh; the shown bottles keep their designs.
    game.begin();
    EXPECT_EQ(g.currentPerfume, 0);
    EXPECT_EQ(g.countError, 3);
    EXPECT_EQ(g.speed, 2.4f);
    EXPECT_EQ(game.text("countDuhiTxt"), "0/3");
    EXPECT_EQ(game.object("perfume2")["sprite"].get<std::string>().empty(), false);
}

TEST(DuhiScene, WithTheProgressionFinishedTheLastPerfumePaysAndLocksAfterASecond) {
    DuhiGame game("endgame", "none");
    game.enter(5, 1000);
    // Set after entering and before the run begins, so the run finds the progression finished.
    game.store().setInt("EndGameExp", 1);
    Duhi& g = game.g();
    // Counts from 0, so 2 is the third perfume. Set before the start, it makes the countdown lead
    // straight into that recipe, 12 ingredients at level 5.
    g.currentPerfume = 2;  // straight to the last perfume of the run
    const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
    game.begin();
    EXPECT_EQ(game.text("countFruitTxt"), "0/12");
    game.makePerfume();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // 0.4 s, the praise and the bottle, 0.85 s, the reward, then 1 s to the lock.
    game.t.seconds(1.25 + 0.1);
    // The last perfume at this level pays 25 coins or one crystal, and which of the two is left to
    // the draw.
    EXPECT_TRUE(game.stored("Coin") == coins + 25 || game.stored("Crystall") == crystals + 1);
    EXPECT_FALSE(game.shown("timePanel"));
    // 1.35 + 1.0 = 2.35 s after the perfume, just past the 0.4 + 0.85 + 1 = 2.25 s at which the
    // lock is due. The check before it, at 1.35 s, falls inside the last second.
    game.t.seconds(1.0);
    EXPECT_TRUE(game.shown("timePanel"));
    // Experience and level stay as they were, so no level panel may open.
    EXPECT_EQ(game.stored("Experience"), 1000);
    EXPECT_EQ(game.stored("Level"), 5);
    EXPECT_FALSE(game.shown("panelNewLevel"));
}

}  // namespace

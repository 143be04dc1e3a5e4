// The daily present: the cards, the reward drawn from the level's range, the payout and the next day.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "hub/main_scene.h"
#include "platform/anim/particle_system.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using testing_support::Game;
using testing_support::hub;

bool active(Game& g, const std::string& name) { return g.object(name)["active"].get<bool>(); }

// "source: clip" of every sound started since the last call.
std::vector<std::string> sounds(Game& g) {
    std::vector<std::string> out;
    const auto answer = g.run({{"cmd", "audio"}});
    for (auto& p : answer["playing"]) {
        std::string source = p["source"].get<std::string>();
        // Keeps the part of the source after its last slash. Without a slash rfind gives npos, and
        // adding 1 wraps it to 0, so the whole name stays.
        out.push_back(source.substr(source.rfind('/') + 1) + ": " + p["clip"].get<std::string>());
    }
    return out;
}

bool effectAlive(const eng::GameObject* o) { return o->get<eng::ParticleSystem>()->isAlive(); }

void touch(Game& g, eng::Vec2 at) {
    g.t.engine.input().pointerDown(at);
    g.t.frames(1);
    g.t.engine.input().pointerUp(at);
    g.t.frames(1);
}

// Smallest and largest value added so far. It starts upside down, so the first value sets both
// ends: 17 gives 17..17. One with nothing added matches none of the expected ranges.
struct Range {
    int low = INT_MAX, high = INT_MIN;  // both included
    void add(int v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool operator==(const Range&) const = default;
};
// Lets a failed comparison print a range as 15..24 instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Range& r) { return o << r.low << ".." << r.high; }

TEST(Present, RewardsAndTheOtherCardsFollowTheLevel) {
    struct Case {
        int level;
        Range coin, crystall, shownCoin, shownCrystall;
    };
    const Case cases[] = {
        {1, {15, 24}, {1, 1}, {25, 34}, {3, 3}}, {2, {20, 29}, {1, 1}, {29, 38}, {3, 3}},
        {3, {30, 39}, {1, 2}, {39, 48}, {3, 5}}, {4, {40, 49}, {1, 2}, {54, 68}, {3, 5}},
        {5, {50, 59}, {1, 2}, {64, 78}, {3, 5}},
    };
    Game g("present-ranges", "en");
    enterHub(g);
    auto& h = hub(g);
    for (const Case& c : cases) {
        h.progress.level = c.level;
        Range real[2], shown[2];
        // Both ends are compared exactly, so there must be enough draws to hit them: real coins at
        // level 1 run over ten values, shown coins at level 4 over fifteen.
        for (int i = 0; i < 600; ++i) {
            h.dailyPresent.randomRewardPresent();
            real[h.dailyPresent.rndPresent].add(h.dailyPresent.sum);
            // Draws what an unpicked card shows and writes the same rndPresent and sum, so the
            // real reward must be read before this call. rndPresent picks the range: 0 for coins,
            // 1 for crystals.
            h.dailyPresent.randomRewardPresentDop(1);
            shown[h.dailyPresent.rndPresent].add(h.dailyPresent.sum);
        }
        EXPECT_EQ(real[0], c.coin) << "level " << c.level;
        EXPECT_EQ(real[1], c.crystall) << "level " << c.level;
        EXPECT_EQ(shown[0], c.shownCoin) << "level " << c.level;
        EXPECT_EQ(shown[1], c.shownCrystall) << "level " << c.level;
    }
}

TEST(Present, PickedCardPaysAndTheBoxComesBackAWholeDayLater) {
    Game g("present-take", "en");
    enterHub(g);
    g.run({{"cmd", "clock"}, {"advance", 180}});  // she is dirty: the thought cloud with its drops is up
    // The hub looks at the time passed when it starts, so moving the clock needs a reload before
    // it shows.
    reloadHub(g);
    ASSERT_TRUE(active(g, "kapelki"));
    const int coin = g.store().getInt("Coin"), crystall = g.store().getInt("Crystall");

    g.run({{"cmd", "press"}, {"op", "openPresent"}});
    EXPECT_FALSE(active(g, "present"));
    EXPECT_FALSE(active(g, "kapelki")) << "the drops hide while the present is open";
    g.t.seconds(1.6);
    g.run({{"cmd", "press"}, {"op", "PressCardPresent:2"}});
    // One card to a present: after the pick, neither the close button nor another card may be
    // pressed.
    EXPECT_FALSE(g.object("presentWindowClose")["interactable"].get<bool>());
    EXPECT_FALSE(g.object("cardsPresent0")["interactable"].get<bool>());
    g.t.seconds(0.5);

    auto& h = hub(g);
    // Copied before the take, because a draw for the other cards writes the same two fields.
    const int sum = h.dailyPresent.sum, kind = h.dailyPresent.rndPresent;
    EXPECT_EQ(g.object("cardsPresent2")["sprite"], "ui/present/card_face");
    EXPECT_EQ(g.object("summaRewardPresent2")["text"], std::to_string(sum));
    EXPECT_EQ(g.object("imageRewardPresent2")["sprite"], kind ? "ui/currency/crystal" : "ui/currency/coin");
    // The level 1 ranges of the test above: 15 to 24 coins or 1 crystal.
    EXPECT_TRUE(kind ? sum == 1 : sum >= 15 && sum < 25) << sum;
    EXPECT_EQ(g.object("cardsPresent0")["sprite"], "ui/present/card_back") << "the others wait for the take";

    g.run({{"cmd", "press"}, {"op", "pressGetRewardPresent"}});
    EXPECT_EQ(g.store().getString("Present"), "false");
    // The test runs no frames between the press and this check, so the stored date must equal the
    // clock's text exactly.
    EXPECT_EQ(g.store().getString("DataPresent"), g.t.engine.clock().nowText());
    EXPECT_EQ(g.store().getInt("Coin"), coin + (kind ? 0 : sum));
    EXPECT_EQ(g.store().getInt("Crystall"), crystall + (kind ? sum : 0));
    EXPECT_EQ(g.object(kind ? "txtCrystall" : "txtCoin")["text"], std::to_string(kind ? crystall + sum : coin + sum));

    g.t.seconds(1.5);
    for (const char* other : {"0", "1"}) {
        EXPECT_EQ(g.object(std::string("cardsPresent") + other)["sprite"], "ui/present/card_face") << other;
        int shown = std::stoi(g.object(std::string("summaRewardPresent") + other)["text"].get<std::string>());
        bool coins = g.object(std::string("imageRewardPresent") + other)["sprite"] == "ui/currency/coin";
        // The cards left over show more than a real reward gives at this level: 25 to 34 coins
        // against at most 24, or 3 crystals against 1.
        EXPECT_TRUE(coins ? shown >= 25 && shown <= 34 : shown == 3) << other << ": " << shown;
    }
    g.t.seconds(2);
    EXPECT_FALSE(active(g, "panelPresent"));
    EXPECT_TRUE(active(g, "kapelki"));
    EXPECT_FALSE(active(g, "present"));

    // This is 86,340 seconds, one minute short of a day; the 60 added below complete the 86,400.
    g.run({{"cmd", "clock"}, {"advance", 23 * 3600 + 59 * 60}});
    reloadHub(g);
    EXPECT_FALSE(active(g, "present"));
    EXPECT_EQ(g.store().getString("Present"), "false");
    g.run({{"cmd", "clock"}, {"advance", 60}});
    reloadHub(g);
    EXPECT_TRUE(active(g, "present"));
    EXPECT_EQ(g.store().getString("Present"), "true");
}

// A taken date that cannot be read or lies ahead holds the present back one whole day from the first
// look, never for ever.
TEST(Present, AnOddTakenDateBringsThePresentBackADayAfterTheFirstLook) {
    // Text that is no date, a date far ahead, and one shaped like a date but with month and day
    // 99. Waiting for the second to pass would take centuries, so the hub has to count from its
    // first look instead.
    for (const char* date : {"garbage", "2999-01-01 00:00:00", "9999-99-99 99:99:99"}) {
        Game g("present-odd", "en");
        enterHub(g);
        g.store().setString("Present", "false");
        g.store().setString("DataPresent", date);
        reloadHub(g);
        EXPECT_FALSE(active(g, "present")) << date;
        g.run({{"cmd", "clock"}, {"advance", 86400}});
        reloadHub(g);
        EXPECT_TRUE(active(g, "present")) << date;
        EXPECT_EQ(g.store().getString("Present"), "true") << date;
    }
}

TEST(Present, ClosedBeforePickingItStaysOnOffer) {
    Game g("present-close", "en");
    enterHub(g);
    g.run({{"cmd", "press"}, {"op", "openPresent"}});
    g.t.seconds(1.6);
    g.run({{"cmd", "press"}, {"op", "closePresent"}});
    // The box is back at the press itself, while the panel is given half a second more to go.
    EXPECT_TRUE(active(g, "present"));
    g.t.seconds(0.5);
    EXPECT_FALSE(active(g, "panelPresent"));
    EXPECT_EQ(g.store().getString("Present"), "true");
    // The date is written by taking the reward, so closing without a pick must leave none behind.
    EXPECT_FALSE(g.store().has("DataPresent"));

    g.run({{"cmd", "press"}, {"op", "openPresent"}});
    g.t.seconds(1.6);
    for (const char* card : {"cardsPresent0", "cardsPresent1", "cardsPresent2"}) {
        EXPECT_TRUE(active(g, card)) << card;
        EXPECT_TRUE(g.object(card)["interactable"].get<bool>()) << card;
        EXPECT_EQ(g.object(card)["sprite"], "ui/present/card_back") << card;
    }
}

TEST(Present, OpensWithFireworksAndPaysWithItsSoundThenTheGarmentsTakeTouchesAgain) {
    Game g("present-effects", "en");
    enterHub(g);
    g.store().setString("PathUp", "blusa/1");
    reloadHub(g);
    auto& h = hub(g);
    // The point is found before the panel opens and used twice: ignored with the present open,
    // obeyed after it closes, which shows the spot was right.
    auto blouse = g.driver.tapPoint(*h.outfit.up);
    ASSERT_TRUE(blouse);
    sounds(g);

    g.run({{"cmd", "press"}, {"op", "openPresent"}});
    g.t.frames(1);
    const auto opened = sounds(g);
    // Searched for rather than compared as a whole list, so other sounds may start in the same
    // frame.
    for (const char* sound : {"panelPresent: appearSound", "effectsAudio: bril4"})
        EXPECT_NE(std::find(opened.begin(), opened.end(), sound), opened.end()) << sound;
    EXPECT_TRUE(effectAlive(h.dailyPresent.salutPresent));
    g.t.seconds(1.6);
    touch(g, *blouse);
    EXPECT_EQ(g.store().getString("PathUp"), "blusa/1") << "the open present keeps the garments from touches";

    g.run({{"cmd", "press"}, {"op", "PressCardPresent:0"}});
    g.t.seconds(0.5);
    sounds(g);
    g.run({{"cmd", "press"}, {"op", "pressGetRewardPresent"}});
    g.t.frames(1);
    // The reward is drawn, so the test asks which kind came up and expects the sound and the
    // effect that belong to it: bril2 for crystals, bril1 for coins.
    const bool crystals = h.dailyPresent.rndPresent == 1;
    const auto payout = sounds(g);
    EXPECT_NE(std::find(payout.begin(), payout.end(), crystals ? "effectsAudio: bril2" : "effectsAudio: bril1"),
              payout.end());
    EXPECT_TRUE(effectAlive(crystals ? h.dailyPresent.crystallGetPresent : h.dailyPresent.coinGetPresent));
    g.t.seconds(3.5);
    ASSERT_FALSE(active(g, "panelPresent"));
    touch(g, *blouse);
    EXPECT_EQ(g.store().getString("PathUp"), "") << "touching the blouse takes it off again";
}

}  // namespace

// The shop's two free rewards and the hub's reward window: the wait and amount of each level, the advert
// they need, and what taking one (or leaving its advert early) restarts.
#include <gtest/gtest.h>

#include <chrono>

#include "core/ads/advert.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/ads/ad_network.h"
#include "platform/anim/animator.h"
#include "platform/time/clock.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using testing_support::enterHubAt;
using testing_support::expectProgress;
using testing_support::Game;
using testing_support::hub;

bool shown(const eng::GameObject* o) { return pirouelle::view::shown(o); }
std::string text(Game& g, const std::string& name) { return g.object(name)["text"].get<std::string>(); }
// A mark counts as moving while its animator is enabled, so the object passed in must have one.
bool markMoving(const eng::GameObject* mark) { return mark->get<eng::Animator>()->enabled(); }

// A later start of the hub at that level, with the daily present waiting or already taken today.
void startHub(Game& g, int level, bool presentWaiting) {
    g.store().setInt("Level", level);
    g.store().setString("Present", presentWaiting ? "true" : "false");
    // The present's date is taken from the game's clock at this call, so "false" means taken today
    // even when the test has moved the clock before.
    g.store().setString("DataPresent", g.t.engine.clock().nowText());
    g.run({{"cmd", "load"}, {"scene", "Main"}});
    g.t.frames(2);
}

// The reward was taken that many seconds ago.
void takenAgo(Game& g, const char* key, int seconds) {
    // The time is stamped first and the clock moved after, which makes it exactly that old. The
    // move ages the other stored times too.
    g.store().setString(key, g.t.engine.clock().nowText());
    g.run({{"cmd", "clock"}, {"advance", seconds}});
}

void openShop(Game& g) {
    g.run({{"cmd", "press"}, {"op", "openShop"}});
    // A single frame draws the panel but leaves the countdown no time to tick, so tests can
    // compare it to the second.
    g.t.frames(1);
}

void watchAdvert(Game& g, const std::string& type) {
    g.run({{"cmd", "press"}, {"op", "ShowRewadShop:" + type}});
    // Waits out the full advert and one second more, for the reward to be paid.
    g.t.seconds(eng::AdNetwork::kRewardSeconds + 1);
}

TEST(TimedRewards, EachRewardRestsItsLevelsTimeAndOffersItsLevelsAmount) {
    struct Case {
        int reward, level, takenMinutesAgo;
        const char *countdown, *amount;
    };
    // The countdown is the level's rest less the minutes gone. Coins at level 2 rest 45 minutes,
    // so 40 gone leave 00:05:00; crystals at level 4 rest 120, so 30 gone leave 01:30:00.
    const Case cases[] = {
        {1, 2, 40, "00:05:00", "60"},  {1, 1, 0, "00:30:00", "40"},  {1, 5, 0, "01:30:00", "150"},
        {2, 5, 0, "02:00:00", "5"},    {2, 1, 119, "00:01:00", "3"}, {2, 4, 30, "01:30:00", "4"},
    };
    Game g("timed-table", "en");
    enterHub(g);
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.reward);
        // A waiting present keeps the reward window from opening over the hub.
        startHub(g, c.level, true);
        // Written after the hub has started, so the right countdown depends on the shop using the
        // stored time as it is now, not as it was at the start.
        takenAgo(g, c.reward == 1 ? "TimeBuy1" : "TimeBuy2", c.takenMinutesAgo * 60);
        openShop(g);
        auto& h = hub(g);
        EXPECT_EQ(text(g, "timeBuy" + n), c.countdown) << "reward " << n << " at level " << c.level;
        EXPECT_EQ(text(g, "txtCountBuy" + n), c.amount) << "reward " << n << " at level " << c.level;
        EXPECT_TRUE(shown(c.reward == 1 ? h.shop.shadowBuy1 : h.shop.shadowBuy2)) << "reward " << n;
        EXPECT_FALSE(shown(c.reward == 1 ? h.shop.btnGetBuy1 : h.shop.btnGetBuy2)) << "reward " << n;
    }
}

// A taken time that cannot be read or lies ahead (the clock set back) rests the reward its own length
// once, from the first look: neither for ever nor for the hours the clock went back.
TEST(TimedRewards, AnOddTakenTimeRestsTheRewardOnceForItsLength) {
    Game g("timed-odd", "en");
    enterHub(g);
    // An unreadable text, an empty one, and a time six hours ahead of the clock.
    for (const std::string date : {std::string("garbage"), std::string(),
                                   eng::Clock::format(g.t.engine.clock().now() + std::chrono::hours(6))}) {
        startHub(g, 1, true);
        g.store().setString("TimeBuy2", date);
        openShop(g);
        EXPECT_EQ(text(g, "timeBuy2"), "02:00:00") << date;
        g.run({{"cmd", "press"}, {"op", "closeShop"}});
        g.t.seconds(2);
        // Counted from the time six hours ahead, the reward would still have hours to rest after
        // these two, and if each opening began the rest anew it would never be ready. It has to
        // count from the first opening.
        g.run({{"cmd", "clock"}, {"advance", 2 * 3600}});
        openShop(g);
        g.t.seconds(2);
        EXPECT_FALSE(shown(hub(g).shop.shadowBuy2)) << "ready after its two hours: " << date;
        g.run({{"cmd", "press"}, {"op", "closeShop"}});
        // The shop is given time to leave before the next row loads the hub again.
        g.t.seconds(2);
    }
}

TEST(TimedRewards, TheCrystalRewardAtLevelFivePaysFiveAndRestsTwoHoursAgain) {
    Game g("timed-crystals", "en");
    enterHub(g);
    startHub(g, 5, true);
    // 120 minutes is the crystal reward's whole rest, so it is ready as soon as the shop opens.
    takenAgo(g, "TimeBuy2", 120 * 60);
    openShop(g);
    g.t.seconds(1);
    auto& h = hub(g);
    ASSERT_TRUE(shown(h.shop.btnGetBuy2));
    EXPECT_FALSE(shown(h.shop.shadowBuy2));
    EXPECT_TRUE(markMoving(h.shop.videoBuy2));
    // Both purses are noted, as the crystal reward must leave the coins alone.
    const int crystall = g.store().getInt("Crystall"), coin = g.store().getInt("Coin");

    watchAdvert(g, "buy2");
    EXPECT_EQ(g.store().getInt("Crystall"), crystall + 5);
    EXPECT_EQ(g.store().getInt("Coin"), coin);
    EXPECT_EQ(text(g, "txtCrystall"), std::to_string(crystall + 5));
    // The taken time must have been written again during the advert: watchAdvert lasts
    // kRewardSeconds + 1, and the old stamp is two hours back.
    EXPECT_LE(g.t.engine.clock().secondsSince(g.store().getString("TimeBuy2")), int64_t(eng::AdNetwork::kRewardSeconds) + 1);
    g.t.seconds(2);
    EXPECT_TRUE(shown(h.shop.shadowBuy2)) << "the reward rests again";
    EXPECT_FALSE(shown(h.shop.btnGetBuy2));
    // Only hours and minutes are compared, since the seconds depend on how long the advert and the
    // waits took.
    EXPECT_EQ(text(g, "timeBuy2").substr(0, 5), "01:59");
}

TEST(TimedRewards, WithoutAnAdvertTheCoverGoesButTheTakeButtonWaitsForOne) {
    Game g("timed-no-advert", "en");
    enterHub(g);
    // Set before the hub starts, so that the advert it asks for finds nothing.
    g.run({{"cmd", "ads"}, {"mode", "none"}});
    startHub(g, 1, true);
    // Level 1 rests the coin reward 30 minutes; two seconds are left so that the wait runs out
    // while the shop is open.
    takenAgo(g, "TimeBuy1", 30 * 60 - 2);
    openShop(g);
    auto& h = hub(g);
    EXPECT_EQ(text(g, "timeBuy1"), "00:00:02");
    g.t.seconds(3);
    EXPECT_FALSE(shown(h.shop.shadowBuy1)) << "the wait is over";
    EXPECT_FALSE(shown(h.shop.btnGetBuy1)) << "but there is no advert to take it with";
    EXPECT_FALSE(markMoving(h.shop.videoBuy1));

    g.run({{"cmd", "ads"}, {"mode", "fill"}});
    // The advert is asked for directly with the shop still open, so the button has to appear
    // without a new opening.
    h.ad->CreateAndLoadRewardedAdShop();
    // Just past the network's loading time.
    g.t.seconds(eng::AdNetwork::kLoadSeconds + 0.1);
    EXPECT_TRUE(shown(h.shop.btnGetBuy1)) << "the button comes with the advert";
    EXPECT_TRUE(markMoving(h.shop.videoBuy1));
}

TEST(RewardWindow, OffersTheReadyCoinRewardOnlyWhenNoPresentWaits) {
    struct Case {
        const char* what;
        bool presentWaiting;
        int takenMinutesAgo;
        bool window;
    };
    // Level 2 rests the coin reward 45 minutes, so 45 is the first minute it is ready and 44 is
    // one too few.
    const Case cases[] = {{"coin reward ready, present taken", false, 45, true},
                          {"coin reward ready, present waiting", true, 45, false},
                          {"coin reward still resting", false, 44, false}};
    Game g("reward-window-when", "en");
    enterHub(g);
    for (const Case& c : cases) {
        // This comes before the hub starts, because the window is offered by the start itself, and
        // because startHub must date the present after the clock has moved.
        takenAgo(g, "TimeBuy1", c.takenMinutesAgo * 60);
        startHub(g, 2, c.presentWaiting);
        g.t.seconds(1);
        EXPECT_EQ(shown(hub(g).shop.BuyWindowPresent), c.window) << c.what;
        EXPECT_EQ(shown(hub(g).dailyPresent.present), c.presentWaiting) << c.what;
        // The amount is checked only where the window is expected to be open.
        if (c.window) {
            EXPECT_EQ(text(g, "txtWindowCountPresent"), "60") << "the level's coin amount";
        }
    }
}

TEST(RewardWindow, TakingItPaysAndRestartsTheShopsCoinReward) {
    Game g("reward-window-take", "en");
    enterHub(g);
    // One minute over the 30 that level 1 rests the coin reward.
    takenAgo(g, "TimeBuy1", 31 * 60);
    startHub(g, 1, false);
    g.t.seconds(1);
    auto& h = hub(g);
    ASSERT_TRUE(shown(h.shop.BuyWindowPresent));
    EXPECT_EQ(text(g, "txtWindowCountPresent"), "40");
    const int coin = g.store().getInt("Coin");

    // The window uses the same "buy1" operation as the shop's coin reward, which is why taking it
    // here also restarts the rest shown there.
    watchAdvert(g, "buy1");
    EXPECT_FALSE(shown(h.shop.BuyWindowPresent));
    EXPECT_EQ(g.store().getInt("Coin"), coin + 40);
    EXPECT_EQ(text(g, "txtCoin"), std::to_string(coin + 40));
    g.t.seconds(2);
    openShop(g);
    EXPECT_TRUE(shown(h.shop.shadowBuy1)) << "the shop's coin reward rests from the window's take";
    EXPECT_EQ(text(g, "timeBuy1").substr(0, 5), "00:29");
}

TEST(RewardWindow, AdvertsLeftEarlyPayNothing) {
    Game g("reward-window-early", "en");
    enterHub(g);
    takenAgo(g, "TimeBuy1", 31 * 60);
    startHub(g, 1, false);
    g.t.seconds(1);
    auto& h = hub(g);
    // The whole store is compared later, so a restarted taken time would show as well as a paid
    // coin.
    const auto before = g.store().all();

    // From the reward window: the window goes, the reward stays ready.
    g.run({{"cmd", "press"}, {"op", "ShowRewadShop:buy1"}});
    g.t.seconds(1);
    // One second into the advert, before its reward is due.
    g.run({{"cmd", "ads"}, {"close", true}});
    g.t.frames(3);
    EXPECT_FALSE(shown(h.shop.BuyWindowPresent));
    EXPECT_EQ(g.store().all(), before);

    // From the shop's crystal reward: both take buttons go and the shop closes.
    takenAgo(g, "TimeBuy2", 120 * 60);
    openShop(g);
    g.t.seconds(1);
    ASSERT_TRUE(shown(h.shop.btnGetBuy2));
    // A second snapshot is needed because takenAgo has written TimeBuy2 since the first one.
    const auto inShop = g.store().all();
    g.run({{"cmd", "press"}, {"op", "ShowRewadShop:buy2"}});
    g.t.seconds(1);
    g.run({{"cmd", "ads"}, {"close", true}});
    g.t.frames(3);
    EXPECT_FALSE(shown(h.shop.btnGetBuy1));
    EXPECT_FALSE(shown(h.shop.btnGetBuy2));
    // The shop's window needs this second to leave before its panel is hidden.
    g.t.seconds(1);
    EXPECT_FALSE(shown(h.shop.panelShop));
    EXPECT_EQ(g.store().all(), inShop);
    EXPECT_TRUE(h.ad->getActiveShop()) << "a new advert was asked for";
}

TEST(TimedRewards, CountDownFromTheTakenTimeAndOfferTheLevelsAmount) {
    Game g("timed", "en");
    enterHubAt(g, {2, 0, 120, 5});
    g.store().setString("TimeBuy1", g.t.engine.clock().nowText());
    // 40 of the 45 minutes at level 2 have gone, which leaves the 00:05:00 expected below.
    g.run({{"cmd", "clock"}, {"advance", 40 * 60}});
    g.run({{"cmd", "press"}, {"op", "openShop"}});
    g.t.frames(2);
    auto& h = hub(g);
    EXPECT_EQ(text(g, "timeBuy1"), "00:05:00");
    EXPECT_EQ(text(g, "txtCountBuy1"), "60");
    EXPECT_TRUE(shown(h.shop.shadowBuy1));
    EXPECT_FALSE(shown(h.shop.btnGetBuy1));
    // A little over a second, so that exactly one tick has been drawn: 00:05:00 becomes 00:04:59.
    g.t.seconds(1.02);
    EXPECT_EQ(text(g, "timeBuy1"), "00:04:59");
    // More than the 4 minutes 59 seconds that are left, so the countdown runs out with the shop
    // open.
    g.t.seconds(300);
    EXPECT_FALSE(shown(h.shop.shadowBuy1));
    ASSERT_TRUE(shown(h.shop.btnGetBuy1));

    g.run({{"cmd", "press"}, {"op", "ShowRewadShop:buy1"}});
    g.t.seconds(eng::AdNetwork::kRewardSeconds + 2);
    // 120 coins and the 60 of level 2 make 180; level, experience and crystals stay as they were.
    expectProgress(g, {2, 0, 180, 5}, "coin reward");
    // The wait was kRewardSeconds + 2, so an age of 2 at most means the time was stamped when the
    // advert had run its length, not when the button was pressed.
    EXPECT_LE(g.t.engine.clock().secondsSince(g.store().getString("TimeBuy1")), 2) << "taken just now";
    EXPECT_TRUE(shown(h.shop.shadowBuy1)) << "the reward rests again";
    // A fresh 45 minutes less the few seconds since the stamp.
    EXPECT_EQ(text(g, "timeBuy1").substr(0, 5), "00:44");
    EXPECT_EQ(text(g, "txtCountBuy2"), "3");
}

}  // namespace

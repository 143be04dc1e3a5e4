// The shop panel: the exchange of crystals for coins at the level's rate, and its rewarded advert.
#include <gtest/gtest.h>

#include <string>

#include "core/ads/advert.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using testing_support::enterHubAt;
using testing_support::expectProgress;
using testing_support::Game;

std::string text(Game& g, const std::string& name) { return g.object(name)["text"].get<std::string>(); }
bool interactable(Game& g, const std::string& name) { return g.object(name)["interactable"].get<bool>(); }

TEST(Exchange, GivesTheLevelsRateAndKeepsTheAmountWithinTheCrystals) {
    Game g("exchange", "en");
    // Level 3, no experience, 100 coins and 4 crystals: the 4 is the ceiling the steps below run
    // into.
    enterHubAt(g, {3, 0, 100, 4});
    g.run({{"cmd", "press"}, {"op", "openShop"}});
    g.t.frames(30);
    // Level 3 gives 20 coins a crystal, so 3 crystals show 60. The second plus in a row at 4 must
    // change nothing, because no more than 4 crystals are owned, and the minus after it goes
    // straight to 3, so the refused press was not counted.
    struct Step {
        const char* op;
        const char* crystals;
        const char* coins;
    } steps[] = {{"plusMinus:minus", "1", "20"}, {"plusMinus:plus", "2", "40"}, {"plusMinus:plus", "3", "60"},
                 {"plusMinus:plus", "4", "80"},  {"plusMinus:plus", "4", "80"}, {"plusMinus:minus", "3", "60"},
                 {"plusMinus:plus", "4", "80"}};
    for (const Step& s : steps) {
        g.run({{"cmd", "press"}, {"op", s.op}});
        EXPECT_EQ(text(g, "txtSellRight"), s.crystals) << s.op;
        EXPECT_EQ(text(g, "txtBuyLeft"), s.coins) << s.op;
    }
    g.run({{"cmd", "press"}, {"op", "pressObmen"}});
    // The 4 crystals at 20 coins each add 80 to the 100 coins and leave no crystals.
    expectProgress(g, {3, 0, 180, 0}, "exchange of 4");
    EXPECT_FALSE(interactable(g, "obmenBtn")) << "no crystals left";
    EXPECT_EQ(text(g, "txtSellRight"), "0");
    EXPECT_EQ(text(g, "txtBuyLeft"), "0");
    // With nothing left to sell, plus is held at 0 by the same ceiling.
    g.run({{"cmd", "press"}, {"op", "plusMinus:plus"}});
    EXPECT_EQ(text(g, "txtSellRight"), "0");
}

TEST(Shop, AShopAdvertThatDidNotFillIsAskedForAgainAtTheNextOpening) {
    Game g("shop-advert-again", "en");
    enterHub(g);
    g.run({{"cmd", "ads"}, {"mode", "none"}});
    // The hub has to start again while the network fills nothing, so that its shop advert is
    // missing when the shop opens.
    reloadHub(g);
    g.t.seconds(2);
    auto* ad = pirouelle::findAdvert(g.t.engine);
    ASSERT_NE(ad, nullptr);
    // Makes sure the advert is really missing, otherwise the last check would prove nothing about
    // asking again.
    ASSERT_FALSE(ad->getActiveShop());
    g.run({{"cmd", "ads"}, {"mode", "fill"}});
    g.run({{"cmd", "press"}, {"op", "openShop"}});
    // Gives the newly requested advert time to load.
    g.t.seconds(2);
    EXPECT_TRUE(ad->getActiveShop()) << "the reward's button has an advert behind it again";
}

}  // namespace

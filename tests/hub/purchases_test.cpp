// Buying garments for coins, crystals or an advert, and the level-up after a purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ads/advert.h"
#include "core/catalogue/catalogue.h"
#include "hub/class_window_product.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/ads/ad_network.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using pirouelle::ClassWindowProduct;
using pirouelle::InfoCloth;
using testing_support::Game;
using testing_support::enterHubAt;
using testing_support::expectProgress;
using testing_support::hub;
using testing_support::HubProgress;

bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
// A tile's parts keep their own state while the list is hidden behind the product window.
bool on(const eng::GameObject* o) { return o && o->activeSelf(); }
std::string text(Game& g, const std::string& name) { return g.object(name)["text"].get<std::string>(); }

// A second after the hub opens: its windows have settled.
constexpr int kSettle = 60;

// Most type buttons lie beyond the row's visible part: the button's operation is called directly.
void choose(Game& g, const std::string& type) {
    hub(g).wardrobe.ChooseTypeCloth(type);
    g.t.frames(2);
}

// Opens the product window of that garment and presses buy; the purchase animation runs out.
void buy(Game& g, const std::string& type, int index) {
    choose(g, type);
    hub(g).wardrobe.classWP.at(size_t(index))->press();
    g.t.frames(30);
    g.run({{"cmd", "press"}, {"op", "pressBuy"}});
    g.t.seconds(2);
}

InfoCloth stored(Game& g, const std::string& key) {
    InfoCloth c;
    EXPECT_TRUE(pirouelle::fromJson(g.store().getString(key), c)) << key;
    return c;
}

TEST(Purchase, FirstJinceFromAFirstStartChangesOnlyThatGarment) {
    Game g("buy-jince", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    g.t.seconds(1);
    buy(g, "jince", 0);
    expectProgress(g, {1, 5, 100, 5}, "jince 1");
    for (const std::string& key : pirouelle::catalogueKeys()) {
        InfoCloth expected = pirouelle::defaultCatalogue(key);
        if (key == "jince") expected.info[0] = {1, 20, 0, true, false};
        EXPECT_EQ(stored(g, key), expected) << key;
    }
    auto& t = *hub(g).wardrobe.classWP[0];
    EXPECT_TRUE(on(t.galka) && on(t.kupleno) && !on(t.cost));
    EXPECT_FALSE(shown(hub(g).wardrobe.kassa)) << "the product window closes after the purchase";
    EXPECT_TRUE(shown(hub(g).wardrobe.scrollProduct));
}

// The purchase animation is switched off with its window, halfway through nothing: the next garment shown
// must appear whole, not as the shrunk or faded end of the last purchase.
TEST(Purchase, TheNextGarmentShownAfterAPurchaseAppearsWhole) {
    Game g("buy-then-look", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    g.t.seconds(1);
    buy(g, "jince", 0);
    choose(g, "blusa");
    hub(g).wardrobe.classWP.at(0)->press();
    g.t.seconds(1);
    const auto picture = g.object("pictureChooseProduct");
    ASSERT_TRUE(picture["active"].get<bool>());
    EXPECT_EQ(picture["sprite"], "PICTURE/blusa/1");
    EXPECT_FLOAT_EQ(picture["color"][3].get<float>(), 1.0f) << "drawn at full strength";
    EXPECT_FLOAT_EQ(hub(g).wardrobe.pictureChooseProduct->transform.localScale.x, 1.0f);
}

TEST(Purchase, PaysCoinsWithinTheLevelAndCrystalsAboveIt) {
    struct Case {
        const char* type;
        int index;
        HubProgress before, after;
    } cases[] = {
        {"eye", 1, {1, 0, 120, 5}, {1, 7, 120, 2}},       // level 2, 3 crystals, opened early
        {"jince", 3, {3, 10, 120, 5}, {3, 22, 75, 5}},    // level 3, 45 coins
        {"pet", 1, {4, 0, 200, 0}, {4, 14, 50, 0}},       // level 4, 150 coins
        {"platya", 7, {1, 0, 0, 9}, {1, 7, 0, 1}},        // level 5, 8 crystals
    };
    for (const Case& c : cases) {
        Game g("buy-table", "en");
        enterHubAt(g, c.before);
        buy(g, c.type, c.index);
        expectProgress(g, c.after, c.type);
        EXPECT_TRUE(stored(g, c.type).info[size_t(c.index)].stateCost) << c.type;
        EXPECT_FALSE(stored(g, c.type).info[size_t(c.index)].newCloth) << c.type;
    }
}

// The stored "jince" list with one garment's record changed as given.
std::string jinceWith(size_t index, const nlohmann::json& change) {
    auto j = nlohmann::json::parse(pirouelle::toJson(pirouelle::defaultCatalogue("jince")));
    j["info"][index].update(change);
    return j.dump();
}

// Prices and levels are the game's own whatever the stored list says.
TEST(Purchase, ChargesTheGamesOwnPriceWhateverTheStoredListSays) {
    using nlohmann::json;
    // Jeans 4 are sold from level 3 for 45 coins, 3 crystals below it.
    const json changes[] = {{{"costCoin", -100}}, {{"costCoin", 10.0}}, {{"costCoin", nullptr}},
                            {{"costCoin", "45"}}, {{"costCoin", 2147483647}}, {{"level", 1}, {"costCrystall", -7}}};
    for (const json& change : changes) {
        for (int level : {3, 1}) {
            Game g("buy-odd-price", "en");
            enterHubAt(g, {level, 0, 120, 5});
            g.store().setString("jince", jinceWith(3, change));
            reloadHub(g, kSettle);
            buy(g, "jince", 3);
            const HubProgress after = level == 3 ? HubProgress{3, 12, 75, 5} : HubProgress{1, 7, 120, 2};
            expectProgress(g, after, change.dump() + " at level " + std::to_string(level));
            EXPECT_EQ(stored(g, "jince").info[3].costCoin, 45) << "stored back in the game's own form";
        }
    }
}

// Only the owned and new marks are read from the stored list, by position, in any plain spelling.
TEST(Purchase, AStoredListKeepsItsPurchasesWhenItIsOddlyWrittenOrSized) {
    using nlohmann::json;
    InfoCloth owned = pirouelle::defaultCatalogue("jince");
    owned.info[1].stateCost = true;
    owned.info[1].newCloth = false;
    auto withLength = [&](int delta) {
        auto j = json::parse(jinceWith(1, {{"stateCost", true}, {"newCloth", false}}));
        if (delta < 0) j["info"].erase(j["info"].size() - 1);
        else j["info"].push_back(j["info"][0]);
        return j.dump();
    };
    const std::string texts[] = {jinceWith(1, {{"stateCost", "true"}, {"newCloth", 0}}),
                                 jinceWith(1, {{"stateCost", 1}, {"newCloth", "false"}}), withLength(-1),
                                 withLength(+1)};
    for (const std::string& text : texts) {
        Game g("buy-odd-owned", "en");
        enterHubAt(g);
        g.store().setString("jince", text);
        reloadHub(g, kSettle);
        choose(g, "jince");
        EXPECT_EQ(stored(g, "jince"), owned) << text;
        EXPECT_EQ(hub(g).wardrobe.classWP.size(), owned.info.size()) << text;
    }
}

TEST(Purchase, TooLittleMoneyOpensTheShopAndBuysNothing) {
    struct Case {
        const char* type;
        int index;
        HubProgress p;
    } cases[] = {{"platya", 1, {1, 0, 39, 5}}, {"eye", 5, {1, 0, 120, 5}}};  // 40 coins; 6 crystals
    for (const Case& c : cases) {
        Game g("buy-short", "en");
        enterHubAt(g, c.p);
        buy(g, c.type, c.index);
        auto& h = hub(g);
        EXPECT_TRUE(shown(h.shop.panelShop)) << c.type;
        EXPECT_FALSE(shown(h.wardrobe.kassa)) << c.type;
        expectProgress(g, c.p, c.type);
        EXPECT_FALSE(stored(g, c.type).info[size_t(c.index)].stateCost) << c.type;
    }
}

TEST(Purchase, ReachingTheTargetRunsTheLevelUpAndRebuildsTheList) {
    Game g("buy-level", "en");
    enterHubAt(g, {1, 48, 120, 5});
    buy(g, "jince", 0);
    EXPECT_EQ(g.store().getInt("Level"), 2);
    EXPECT_EQ(g.store().getInt("Experience"), 3);
    g.t.seconds(12);  // the level-up sequence with its gifts
    expectProgress(g, {2, 3, 120 - 20 + 30, 5 + 1}, "after the level-up");
    auto& t = *hub(g).wardrobe.classWP.at(1);  // jince 2 is level 2: no longer locked
    EXPECT_FALSE(on(t.closedBtn));
    EXPECT_EQ(pirouelle::view::text(t.cost), "25");
    EXPECT_TRUE(on(t.newww));

    // The level light opened the rate panel: a star, then the store page; the close button puts it away.
    eng::GameObject* mark = g.t.engine.scenes().find("panelMark");
    ASSERT_TRUE(shown(mark));
    g.run({{"cmd", "press"}, {"op", "pressStarMark:4"}});
    g.run({{"cmd", "press"}, {"op", "pressMark"}});
    EXPECT_EQ(g.t.engine.device().openedUrls().size(), 1u);
    g.run({{"cmd", "press"}, {"op", "closeMark"}});
    EXPECT_FALSE(shown(mark));
}

// Whatever a purchase earns is stored in the frame the garment becomes owned: its price, its experience,
// and a level it reaches with that level's gifts. The counters count it in later; leaving for the photo
// scene before they do loses nothing.
TEST(Purchase, OwnershipPaymentExperienceAndLevelGiftsAreStoredInTheFrameOfTheBuy) {
    struct Case {
        const char* type;
        int index;
        HubProgress before, after;
    } cases[] = {
        {"jince", 0, {1, 0, 120, 5}, {1, 5, 100, 5}},            // coins
        {"eye", 1, {1, 0, 120, 5}, {1, 7, 120, 2}},              // crystals
        {"blusa", 0, {1, 49, 500, 5}, {2, 4, 500 - 10 + 30, 6}},  // level 2 with 30 coins and a crystal
    };
    for (const Case& c : cases) {
        Game g("buy-atomic", "en");
        enterHubAt(g, c.before);
        choose(g, c.type);
        hub(g).wardrobe.classWP.at(size_t(c.index))->press();
        g.t.frames(30);
        g.run({{"cmd", "press"}, {"op", "pressBuy"}});
        auto& s = g.store();
        EXPECT_TRUE(stored(g, c.type).info[size_t(c.index)].stateCost) << c.type;
        EXPECT_EQ(s.getInt("Level"), c.after.level) << c.type;
        EXPECT_EQ(s.getInt("Experience"), c.after.experience) << c.type;
        EXPECT_EQ(s.getInt("Coin"), c.after.coin) << c.type;
        EXPECT_EQ(s.getInt("Crystall"), c.after.crystall) << c.type;
        EXPECT_EQ(text(g, "txtCoin"), std::to_string(c.before.coin)) << c.type << ": counted in at the end";

        g.t.seconds(1.7);
        g.run({{"cmd", "press"}, {"op", "loadScreenshot"}});
        g.t.frames(3);
        ASSERT_EQ(g.t.engine.scenes().activeName(), "Screenshot");
        EXPECT_EQ(s.getInt("Level"), c.after.level) << c.type;
        EXPECT_EQ(s.getInt("Coin"), c.after.coin) << c.type;
        EXPECT_EQ(s.getInt("Crystall"), c.after.crystall) << c.type;
        EXPECT_EQ(s.getInt("Experience"), c.after.experience) << c.type;
    }
}

// A level-up leaves the old locks in the list until the sequence rebuilds it: a locked tile opened then
// is sold for the crystals its window showed.
TEST(Purchase, ALockedTileOpenedAfterALevelUpChargesWhatItsWindowShowed) {
    Game g("buy-after-level-up", "en");
    enterHubAt(g, {1, 48, 120, 5});
    buy(g, "jince", 0);  // level 2; jince 2 (level 2, 2 crystals or 25 coins) still shows its lock
    ASSERT_EQ(g.store().getInt("Level"), 2);
    ClassWindowProduct& tile = *hub(g).wardrobe.classWP.at(1);
    ASSERT_TRUE(on(tile.closedBtn));
    tile.press();
    g.t.frames(30);
    EXPECT_NE(text(g, "textCost").find("2"), std::string::npos);
    g.run({{"cmd", "press"}, {"op", "pressBuy"}});
    g.t.seconds(2);
    EXPECT_EQ(g.store().getInt("Crystall"), 5 + 1 - 2) << "the price shown";
    EXPECT_EQ(g.store().getInt("Coin"), 120 - 20 + 30);
    EXPECT_TRUE(stored(g, "jince").info[1].stateCost);
}

TEST(Purchase, OnceTheLastLevelIsFullPurchasesGiveNoExperience) {
    Game g("buy-end", "en");
    enterHubAt(g, {5, 1000, 120, 5, 1});
    buy(g, "jince", 0);
    expectProgress(g, {5, 1000, 100, 5}, "end of progression");
    EXPECT_EQ(g.store().getInt("EndGameExp"), 1);
}

TEST(Purchase, AGarmentTakenForAnAdvertCostsNothing) {
    Game g("buy-advert", "en");
    enterHubAt(g, {1, 0, 120, 5});
    auto& h = hub(g);
    ClassWindowProduct* offered = nullptr;
    for (int round = 0; round < 100 && !offered; ++round) {
        h.wardrobe.ChooseTypeCloth("blusa");
        for (ClassWindowProduct* t : h.wardrobe.classWP)
            if (t->freeFlag) offered = t;
    }
    ASSERT_NE(offered, nullptr);
    const size_t id = size_t(offered->id);
    offered->press();
    g.t.frames(30);
    EXPECT_EQ(text(g, "textCost"), "Free for a video");
    g.run({{"cmd", "press"}, {"op", "pressBuy"}});
    EXPECT_EQ(h.shop.typeReward, "cloth");
    g.t.seconds(eng::AdNetwork::kRewardSeconds + 4);
    expectProgress(g, {1, 7, 120, 5}, "advert garment");
    EXPECT_TRUE(stored(g, "blusa").info[id].stateCost);
    EXPECT_FALSE(shown(h.wardrobe.kassa));
}

TEST(Purchase, AnAdvertClosedEarlyReturnsToTheSameList) {
    Game g("buy-advert-closed", "en");
    enterHubAt(g, {1, 0, 120, 5});
    auto& h = hub(g);
    ClassWindowProduct* offered = nullptr;
    for (int round = 0; round < 100 && !offered; ++round) {
        h.wardrobe.ChooseTypeCloth("shoes");
        for (ClassWindowProduct* t : h.wardrobe.classWP)
            if (t->freeFlag) offered = t;
    }
    ASSERT_NE(offered, nullptr);
    const size_t id = size_t(offered->id);
    offered->press();
    g.run({{"cmd", "press"}, {"op", "pressBuy"}});
    g.t.seconds(2);
    g.run({{"cmd", "ads"}, {"close", true}});
    g.t.frames(3);
    EXPECT_FALSE(shown(h.wardrobe.kassa));
    EXPECT_TRUE(shown(h.wardrobe.scrollProduct));
    EXPECT_EQ(h.wardrobe.typeCloth, "shoes");
    EXPECT_EQ(h.wardrobe.classWP.size(), 15u);
    EXPECT_FALSE(stored(g, "shoes").info[id].stateCost);
    expectProgress(g, {1, 0, 120, 5}, "advert closed");
}

}  // namespace

// Adverts on the local network: rewarded outcomes as flags, interstitial closing routes, no fill.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "core/ads/advert.h"
#include "platform/ads/ad_network.h"
#include "platform/core/scene.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;

// Takes rewarded and interstitial adverts through request, wait, show and close, then checks the
// advert's flags or the active scene. AdScene loads a scene holding nothing but the advert, so the
// flags stay as the closing left them; the hub test uses the real Main scene, where they are
// already cleared when read. Time has to pass between request and show, because an advert is not
// ready at once.
struct AdScene : ::testing::Test {
    TestEngine t;
    pirouelle::Advert* ad = nullptr;
    void SetUp() override {
        t.engine.scenes().registerScene("Plain", [this](eng::Engine& e) {
            auto& o = e.scenes().create("Ads");
            o.setTag("Ads");
            ad = &o.add<pirouelle::Advert>();
        });
        // The advert pointer is filled by the scene's builder, so the load has to be applied here
        // before a test can use it.
        t.engine.scenes().load("Plain");
        t.engine.scenes().applyPendingLoad();
    }
};

TEST_F(AdScene, RewardedAdvertWatchedToTheEndSetsBothFlags) {
    ad->CreateAndLoadRewardedAdGame();
    EXPECT_FALSE(ad->getActiveGame()) << "a request takes a moment to fill";
    t.seconds(1);
    ASSERT_TRUE(ad->getActiveGame());
    ad->ShowGame();
    // The two extra seconds let the advert close after its reward time, since the closed flag and
    // showing() are checked too.
    t.seconds(eng::AdNetwork::kRewardSeconds + 2);
    EXPECT_TRUE(ad->flagGame);
    EXPECT_TRUE(ad->rewFlagGame);
    EXPECT_FALSE(t.engine.ads().showing());
}

TEST_F(AdScene, RewardedAdvertClosedEarlySetsOnlyTheClosedFlag) {
    ad->CreateAndLoadRewardedAdShop();
    t.seconds(1);
    ad->ShowShop();
    t.seconds(2);
    t.engine.ads().closeCurrent();
    t.frames(2);
    // Despite the names, flagShop tells that the reward was earned and rewFlagShop that the advert
    // was closed; leaving after 2 seconds sets just the second.
    EXPECT_FALSE(ad->flagShop);
    EXPECT_TRUE(ad->rewFlagShop);
}

TEST_F(AdScene, WithNoFillNothingEverLoads) {
    t.engine.ads().setFill(eng::AdFill::None);
    ad->CreateAndLoadRewardedAdGame();
    ad->CreateAndLoadRewardedAdShop();
    ad->loadOb();
    t.seconds(5);
    EXPECT_FALSE(ad->getActiveGame());
    EXPECT_FALSE(ad->getActiveShop());
    EXPECT_FALSE(ad->getLoadedInterstitial());
    // Showing without a loaded advert must do nothing for both kinds.
    ad->ObView();
    ad->ShowGame();
    EXPECT_FALSE(t.engine.ads().showing());
}

TEST(HubAdverts, PerFrameHandlerClearsTheFlagsAndInterstitialClosingCallsNothing) {
    TestEngine t;
    pirouelle::registerScenes(t.engine);
    t.engine.scenes().load("Main");
    t.engine.scenes().applyPendingLoad();
    t.seconds(1);
    auto* ad = pirouelle::findAdvert(t.engine);
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->getActiveGame()) << "the hub requests a game advert when it starts";
    ad->ShowGame();
    t.seconds(eng::AdNetwork::kRewardSeconds + 2);
    // The same viewing leaves both flags true in the bare scene; here the hub has taken them back
    // to false.
    EXPECT_FALSE(ad->flagGame);
    EXPECT_FALSE(ad->rewFlagGame);

    ad->loadOb();
    t.seconds(1);
    ad->ObView();
    t.seconds(eng::AdNetwork::kInterstitialSeconds + 2);
    EXPECT_EQ(t.engine.scenes().activeName(), "Main");
}

TEST(ShowerAdverts, InterstitialClosingInTheShowerLoadsTheHub) {
    TestEngine t;
    pirouelle::registerScenes(t.engine);
    // This Shower holds only the advert, so the move to Main can come from nothing but the
    // interstitial closing. Main itself comes from registerScenes above.
    t.engine.scenes().registerScene("Shower", [](eng::Engine& e) {
        auto& o = e.scenes().create("Ads");
        o.setTag("Ads");
        o.add<pirouelle::Advert>();
    });
    t.engine.scenes().load("Shower");
    t.engine.scenes().applyPendingLoad();
    auto* ad = pirouelle::findAdvert(t.engine);
    ad->loadOb();
    t.seconds(1);
    ad->ObView();
    t.seconds(eng::AdNetwork::kInterstitialSeconds + 2);
    EXPECT_EQ(t.engine.scenes().activeName(), "Main");
}

}  // namespace

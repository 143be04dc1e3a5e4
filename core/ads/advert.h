#pragma once
// The game's advertising service: a banner, an interstitial and two rewarded adverts (shop and games).
// Rewarded outcomes only set flags, which the scenes' per-frame handlers read and clear; the closing of
// an interstitial calls the active scene's controller, chosen by the scene's name.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/object.h"

namespace eng {
class AdUnit;
}

namespace pirouelle {

// Implemented by the controllers of the scenes that show an interstitial after a lost run.
class InterstitialListener {
public:
    virtual ~InterstitialListener() = default;
    virtual void onInterstitialClosed() = 0;
};

class Advert : public eng::Component {
public:
    Advert();
    void awake() override;

    std::string bannerId, IdOb, id_rew_shop, id_rew_game;
    bool flagShop = false;     // the shop advert's reward was earned
    bool rewFlagShop = false;  // the shop advert was closed
    bool flagGame = false;
    bool rewFlagGame = false;

    void bannerShow();
    void RequestBanner();
    void loadOb();
    void Ob();
    void ObView();
    bool getLoadedInterstitial() const;
    void CreateAndLoadRewardedAdShop();
    void CreateAndLoadRewardedAdGame();
    // Asks again unless an advert is loaded or on its way: after a request that did not fill, or one
    // that was shown.
    void RefreshRewardedAdShop();
    void RefreshRewardedAdGame();
    void ShowShop();
    void ShowGame();
    bool getActiveShop() const;
    bool getActiveGame() const;

    void HandleOnAdClosed();
    void HandleUserEarnedRewardShop() { flagShop = true; }
    void HandleRewardedAdClosedShop() { rewFlagShop = true; }
    void HandleUserEarnedRewardGame() { flagGame = true; }
    void HandleRewardedAdClosedGame() { rewFlagGame = true; }

private:
    std::function<Advert*()> selfRef();
    std::shared_ptr<eng::AdUnit> interstitial, shopRewardedAd, gameRewardedAd;
};

// The service of the active scene (on the object tagged "Ads"), or null.
Advert* findAdvert(eng::Engine& engine);

}  // namespace pirouelle

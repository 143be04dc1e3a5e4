/*
 * Requests, shows and follows one banner, one interstitial and two rewarded adverts through the
 * engine's ad network. awake() has to run before any request, because it fills in the unit
 * identifiers from the configuration. Each interstitial or rewarded request builds a new AdUnit,
 * attaches its callbacks and only then passes it to load(); the show methods act only on a unit
 * that reports itself loaded. The callbacks find the component again by object id, then set flags
 * for a rewarded advert or react to the active scene for the interstitial.
 */
#include "core/ads/advert.h"

#include "core/config.h"
#include "platform/ads/ad_network.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"

namespace pirouelle {

Advert::Advert() = default;

void Advert::awake() {
    GameConfig c = loadGameConfig(engine().resources().assetsDir());
    bannerId = c.bannerId;
    IdOb = c.interstitialId;
    id_rew_shop = c.shopRewardedId;
    id_rew_game = c.gameRewardedId;
}

// The returned function searches the objects on each call and gives null when none has this id, so
// its result must be tested. It keeps a bare engine pointer, so the engine must outlive the units'
// callbacks.
std::function<Advert*()> Advert::selfRef() {
    // An advert may outlive this scene's service; its events must not reach a destroyed one.
    uint64_t self = object().id();
    eng::Engine* e = &engine();
    return [e, self]() -> Advert* {
        for (eng::GameObject* o : e->scenes().allObjects(true))
            if (o->id() == self) return o->get<Advert>();
        return nullptr;
    };
}

void Advert::bannerShow() { RequestBanner(); }

void Advert::RequestBanner() { engine().ads().showBanner(bannerId); }

void Advert::loadOb() { Ob(); }

void Advert::Ob() {
    interstitial = std::make_shared<eng::AdUnit>(eng::AdType::Interstitial, IdOb);
    auto alive = selfRef();
    interstitial->events.closed = [alive] {
        if (Advert* a = alive()) a->HandleOnAdClosed();
    };
    engine().ads().load(interstitial);
}

void Advert::ObView() {
    if (interstitial && interstitial->isLoaded()) engine().ads().show(interstitial);
}

bool Advert::getLoadedInterstitial() const { return interstitial && interstitial->isLoaded(); }

void Advert::CreateAndLoadRewardedAdShop() {
    shopRewardedAd = std::make_shared<eng::AdUnit>(eng::AdType::Rewarded, id_rew_shop);
    auto alive = selfRef();
    shopRewardedAd->events.earnedReward = [alive] {
        if (Advert* a = alive()) a->HandleUserEarnedRewardShop();
    };
    shopRewardedAd->events.closed = [alive] {
        if (Advert* a = alive()) a->HandleRewardedAdClosedShop();
    };
    engine().ads().load(shopRewardedAd);
}

void Advert::CreateAndLoadRewardedAdGame() {
    gameRewardedAd = std::make_shared<eng::AdUnit>(eng::AdType::Rewarded, id_rew_game);
    auto alive = selfRef();
    gameRewardedAd->events.earnedReward = [alive] {
        if (Advert* a = alive()) a->HandleUserEarnedRewardGame();
    };
    gameRewardedAd->events.closed = [alive] {
        if (Advert* a = alive()) a->HandleRewardedAdClosedGame();
    };
    engine().ads().load(gameRewardedAd);
}

void Advert::ShowShop() {
    if (getActiveShop()) engine().ads().show(shopRewardedAd);
}

void Advert::ShowGame() {
    if (getActiveGame()) engine().ads().show(gameRewardedAd);
}

namespace {
// Counting a unit that is still loading keeps repeated refreshes from replacing a request in
// flight together with its callbacks.
bool usable(const std::shared_ptr<eng::AdUnit>& unit) { return unit && (unit->isLoaded() || unit->isLoading()); }
}  // namespace

void Advert::RefreshRewardedAdShop() {
    if (!usable(shopRewardedAd)) CreateAndLoadRewardedAdShop();
}

void Advert::RefreshRewardedAdGame() {
    if (!usable(gameRewardedAd)) CreateAndLoadRewardedAdGame();
}

bool Advert::getActiveShop() const { return shopRewardedAd && shopRewardedAd->isLoaded(); }
bool Advert::getActiveGame() const { return gameRewardedAd && gameRewardedAd->isLoaded(); }

// Goes by the scene active when the advert closes, which need not be the one that showed it. A
// scene named in neither group gets no reaction.
void Advert::HandleOnAdClosed() {
    const std::string& scene = engine().scenes().activeName();
    if (scene == "Shower" || scene == "Screenshot") {
        engine().scenes().load("Main");
        return;
    }
    // The same six scene names stand in the table of core/games/game_table.h, so a game added
    // there needs its name here too.
    static const char* const kGames[] = {"Fotoset", "Duhi", "Para", "Lift", "Parashut", "Rings"};
    for (const char* g : kGames) {
        if (scene != g) continue;
        if (eng::GameObject* cam = engine().scenes().findWithTag("MainCamera"))
            if (auto* l = cam->get<InterstitialListener>()) l->onInterstitialClosed();
        return;
    }
}

Advert* findAdvert(eng::Engine& engine) {
    eng::GameObject* o = engine.scenes().findWithTag("Ads");
    return o ? o->get<Advert>() : nullptr;
}

}  // namespace pirouelle

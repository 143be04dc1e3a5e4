// The hub's start-up: the catalogue on the first run, the stored state, the outfit, the texts.
#include "core/ads/advert.h"
#include "core/catalogue/catalogue.h"
#include "core/state/keys.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"

namespace pirouelle {

ScriptMainScene::ScriptMainScene() : HubCommon(static_cast<eng::Component&>(*this)) {}

void ScriptMainScene::awake() {
    // The generator must exist before start(), where ChooseTypeCloth draws the first garment list
    // and a locked tile may roll for a free offer.
    r = engine().makeRandom("Main");
    progress.bind(object());
}

void ScriptMainScene::start() {
    auto& store = engine().store();
    // Data marks an earlier run. It is written after SaveInfo::save, so a run that stops between
    // the two goes through this branch again.
    if (!store.has("Data")) {
        SaveInfo::save(store);
        store.setString("Data", "fill");
        view::show(settings.panelStartGame);
    }
    // Comes first because the garment tiles drawn at the end read the player's level and ask the
    // advert before making a free offer.
    initFourParams();
    outfit.initCloth();
    settings.LangSystem();
    wardrobe.checkNewTypeCloth();
    wardrobe.ChooseTypeCloth("girl");
}

void ScriptMainScene::initFourParams() {
    auto& store = engine().store();

    ad = findAdvert(engine());
    if (ad) {
        ad->CreateAndLoadRewardedAdGame();
        ad->CreateAndLoadRewardedAdShop();
    }
    if (!store.has("Lang")) {
        LanguageChoice lang = languageForSystem(engine().device().systemLanguage());
        store.setString("Lang", lang.code);
        store.setInt("NumListLang", lang.index);
    }
    settings.restoreSwitches();
    if (!store.has("BathRoomBegin")) store.setInt("BathRoomBegin", 1);
    if (!store.has("Level")) store.setInt("Level", 1);
    if (!store.has("EndGameExp")) store.setInt("EndGameExp", 0);
    if (!store.has("Coin")) store.setInt("Coin", 120);
    if (!store.has("Crystall")) store.setInt("Crystall", 5);
    if (!store.has("Experience")) store.setInt("Experience", 0);
    // Level badge, coins, crystals, experience text and bar from the keys just made sure of.
    progress.initFourParams();

    dailyPresent.restorePresent();
    // Follows progress, since the level picks the rest time, and the present, since the reward
    // window opens only while Present is not "true".
    shop.restoreTimedRewards();
    dirtiness.startCountdown();

    for (const GameKeys& g : kGames)
        if (!store.has(g.switchKey)) store.setString(g.switchKey, "open");
}

}  // namespace pirouelle

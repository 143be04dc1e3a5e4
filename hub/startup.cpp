// The hub's start-up: the catalogue on the first run, the stored state, the outfit, the texts.
#include "core/ads/advert.h"
#include "core/catalogue/catalogue.h"
#include "core/progress/progress_tables.h"
#include "core/state/keys.h"
#include "core/state/stored_date.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

ScriptMainScene::ScriptMainScene() : HubCommon(static_cast<eng::Component&>(*this)) {}

void ScriptMainScene::awake() {
    r = engine().makeRandom("Main");
    progress.bind(object());
}

void ScriptMainScene::start() {
    auto& store = engine().store();
    if (!store.has("Data")) {
        SaveInfo::save(store);
        store.setString("Data", "fill");
        view::show(settings.panelStartGame);
    }
    initFourParams();
    outfit.initCloth();
    settings.LangSystem();
    wardrobe.checkNewTypeCloth();
    wardrobe.ChooseTypeCloth("girl");
}

void ScriptMainScene::initFourParams() {
    auto& store = engine().store();
    auto& audio = engine().audio();
    auto& clock = engine().clock();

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
    if (store.has("Music")) view::show(settings.krestikMusic, !isOn(store.getString("Music")));
    // Off unless stored "on"; the key is written only by the switch.
    view::show(settings.krestikSymbols, !isOn(store.getString("Symbols")));
    if (store.has("Sound")) {
        bool on = isOn(store.getString("Sound"));
        audio.setParameter("SoundVolume", on ? kVolumeOn : kVolumeOff);
        view::show(settings.krestikSound, !on);
    } else {
        store.setString("Sound", "on");
    }
    if (!store.has("BathRoomBegin")) store.setInt("BathRoomBegin", 1);
    if (!store.has("Level")) store.setInt("Level", 1);
    if (!store.has("EndGameExp")) store.setInt("EndGameExp", 0);
    if (!store.has("Coin")) store.setInt("Coin", 120);
    if (!store.has("Crystall")) store.setInt("Crystall", 5);
    if (!store.has("Experience")) store.setInt("Experience", 0);
    // Level badge, coins, crystals, experience text and bar from the keys just made sure of.
    progress.initFourParams();
    const int level = progress.level;

    if (store.has("Present")) {
        if (store.has("DataPresent") && daysSinceStored(store, clock, "DataPresent") > 0)
            store.setString("Present", "true");
        view::show(dailyPresent.present, store.getString("Present") == "true");
    } else {
        store.setString("Present", "true");
        view::show(dailyPresent.present);
    }

    if (store.has("TimeBuy1")) {
        int64_t wait = int64_t(shop.timeBuyMinute1[ProgressTables::levelIndex(level)]) * 60;
        if (wait - secondsSinceStored(store, clock, "TimeBuy1") <= 0 && store.getString("Present") != "true")
            engine().routines().start(object(), shop.ieAppearRewWind());
    } else {
        store.setString("TimeBuy1", clock.nowText());
    }
    if (!store.has("TimeBuy2")) store.setString("TimeBuy2", clock.nowText());

    dirtiness.timeBeginBath = dirtiness.dirtinessMinutes();
    if (store.has("shower")) {
        if (dirtiness.checkTimeDirty()) {
            engine().routines().start(object(), dirtiness.timeDirty());
        } else {
            store.setString("shower", "dirty");
            dirtiness.dressDirty();
        }
    } else {
        store.setString("shower", "clear");
        store.setString("DataShower", clock.nowText());
        engine().routines().start(object(), dirtiness.timeDirty());
    }

    for (const GameKeys& g : kGames)
        if (!store.has(g.switchKey)) store.setString(g.switchKey, "open");
}

}  // namespace pirouelle

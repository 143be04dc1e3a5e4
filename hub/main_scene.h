#pragma once
// The hub: the girl, the heads-up display, the wardrobe and the panels over her (shop, game menu, present,
// settings, looks). The controller shares the common state and holds one object per theme; each theme
// keeps its state and operations and is handed the other themes it calls.
#include "core/progress/level_up_host.h"
#include "hub/dirtiness.h"
#include "hub/game_menu.h"
#include "hub/hub_common.h"
#include "hub/looks.h"
#include "hub/outfit.h"
#include "hub/present.h"
#include "hub/settings.h"
#include "hub/shop.h"
#include "hub/wardrobe.h"
#include "platform/core/object.h"

namespace pirouelle {

class ScriptMainScene : public eng::Component, public LevelUpHost, public HubCommon {
public:
    ScriptMainScene();
    using eng::Component::engine;
    using eng::Component::object;
    void awake() override;
    void start() override;
    void update(float dt) override;

    Outfit outfit{*this};
    Dirtiness dirtiness{*this, outfit};
    Wardrobe wardrobe{*this, outfit, shop};
    Shop shop{*this, wardrobe, dailyPresent};
    DailyPresent dailyPresent{*this, dirtiness};
    GameMenu gameMenu{*this, wardrobe};
    Settings settings{*this, wardrobe};
    Looks looks{*this, outfit, wardrobe};

    // Start-up: the stored state every theme starts from (hub/startup.cpp).
    void initFourParams();

    // Level-up animation events.
    void PlayLightLevel() override { progress.PlayLightLevel(); }
    void ChangeLevelStart() override { progress.ChangeLevelStart(); }
    void offPanelChengeLevel() override { progress.offPanelChengeLevel(); }

    // Hides the panel its closing animation names: "game", "settings", "shop", "present" or "looks".
    void disabledPanel(const std::string& s);
    void closeindowEndGame();
    void loadScreenshot();
    // The back key: presses the close button of what shows on top (hub/back_key.cpp).
    void pressBack();
    void handleBackKey();
};

void registerMainScene(eng::Engine& engine);

}  // namespace pirouelle

#pragma once
// The hub: the girl, the heads-up display and the four panels (shop, game menu, present, settings).
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/lang/hub_lang.h"
#include "core/progress/level_up_host.h"
#include "core/progress/progression.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class Advert;

class ScriptMainScene : public eng::Component, public LevelUpHost {
public:
    ScriptMainScene();
    void awake() override;
    void start() override;
    void update(float dt) override;

    // Level, experience, coins and crystals with their HUD, awards and level-up sequence.
    Progression progress{scene_progression::Main};
    std::mt19937 r;
    Advert* ad = nullptr;

    // Panels and their moving windows.
    eng::GameObject *panelShop = nullptr, *panelGame = nullptr, *panelPresent = nullptr, *panelSetting = nullptr;
    eng::GameObject *shopWindow = nullptr, *gameWindow = nullptr, *presentWindow = nullptr, *settingWindow = nullptr;
    eng::GameObject *panelStartGame = nullptr;
    eng::GameObject *present = nullptr, *BuyWindowPresent = nullptr, *txtWindowCountPresent = nullptr;
    eng::GameObject *krestikMusic = nullptr, *krestikSound = nullptr;
    eng::GameObject *btnGetBuy1 = nullptr, *btnGetBuy2 = nullptr;

    // Sounds.
    eng::GameObject *uiAudio = nullptr, *effectsAudio = nullptr;
    std::string appearSound = "appearSound", disSound = "disSound", kassaSound = "kassaSound", bril1 = "bril1",
                bril2 = "bril2", bril3 = "bril3", bril4 = "bril4", appearWindowSound = "appearWindowSound",
                newLevelSound = "newLevelSound", winner = "winner";

    // The girl's layers that can be taken off carry touch areas.
    std::vector<eng::GameObject*> garmentLayers;
    eng::GameObject *GIRL = nullptr, *eye = nullptr, *closeEye = nullptr, *lips = nullptr;
    eng::GameObject *dirty = nullptr, *sleza1 = nullptr, *sleza2 = nullptr, *zapah = nullptr, *cloudPrefer = nullptr;

    // Shop advert outcome and language.
    std::string typeReward;
    std::string typeCloth = "girl";
    Lang lng;

    // Timed rewards and cleanliness tables.
    std::array<int, 5> timeBuyMinute1{30, 45, 60, 75, 90};
    std::array<int, 5> countCoinBuy1{40, 60, 80, 100, 150};
    std::array<int, 5> minutsDirty{10, 10, 10, 10, 10};
    int timeBeginBath = 2;

    // Start-up.
    void initFourParams();
    void LangSystem();

    // Level-up animation events.
    void PlayLightLevel() override { progress.PlayLightLevel(); }
    void ChangeLevelStart() override { progress.ChangeLevelStart(); }
    void offPanelChengeLevel() override { progress.offPanelChengeLevel(); }

    // Panels.
    void disabledPanel(const std::string& s);
    void enabledCollider(bool b);
    void closeindowEndGame();
    void loadScreenshot();
    void openShop();
    void openGame();
    void openPresent();
    void openSetting();
    void closePresent();
    void closeSetting();
    void closePanelStartGame();

    // Sounds.
    void PlayPressBtnSound();
    void OpenPanelGameSound();
    void OpenPanelShopSound();
    void OpenPanelPresentSound();
    void OpenPanelSettingSound();
    void closeGamePanelSound();
    void closeShopPanelSound();
    void closePresentPanelSound();
    void closeSettingPanelSound();
    void playEffectsSound(const std::string& clip);
    void playEffectsSoundOpenWindow();
    void playEffectsSoundPresent();
    void CloseClothSound();

    // Cleanliness.
    bool checkTimeDirty() const;
    eng::Routine timeDirty();
    void dressDirty();
    void loadShower();

    // Timed reward window.
    eng::Routine ieAppearRewWind();

    // Settings and reset.
    void yesSbros();
    void deleteall();

    // Operations other themes of the hub provide; the advert handler and start-up call them.
    void initCloth();
    void checkNewTypeCloth();
    void ChooseTypeCloth(const std::string& type);
    void backFromKassa();
    void closeShop();
    void closeGame();
    void afterRewardCloseShop();
    void afterRewardCloseGame();
    void outWindowProduct();
    void appearRewardPresentData();
    void PlayCirclePress1();
    void PlayCirclePress2();

private:
    void restoreLayers();
    void handleShopAdvert();
    void handleGameAdvert();
    void playPanelSound(eng::GameObject* panel, const std::string& clip);
    void openPanel(eng::GameObject* panel, void (ScriptMainScene::*sound)());
    void closePanel(eng::GameObject* window);
    int dirtinessMinutes() const;
};

void registerMainScene(eng::Engine& engine);

}  // namespace pirouelle

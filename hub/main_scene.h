#pragma once
// The hub: the girl, the heads-up display and the four panels (shop, game menu, present, settings).
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/games/game_table.h"
#include "core/lang/hub_lang.h"
#include "core/progress/level_up_host.h"
#include "core/progress/progression.h"
#include "core/state/saved_look.h"
#include "frame/outfit_display.h"
#include "platform/core/object.h"
#include "platform/physics/touch_area.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class Advert;
class ClassWindowProduct;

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
    eng::GameObject *krestikMusic = nullptr, *krestikSound = nullptr, *krestikSymbols = nullptr;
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
    // The back key: presses the close button of what shows on top (hub/back_key.cpp).
    void pressBack();
    void handleBackKey();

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
    bool checkTimeDirty();
    eng::Routine timeDirty();
    void dressDirty();
    void loadShower();

    // Timed reward window.
    eng::Routine ieAppearRewWind();

    // Settings and reset.
    void yesSbros();
    void deleteall();

    // Operations other themes of the hub provide; the advert handler and start-up call them.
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

    // Settings, tutorial and daily present (hub/settings.cpp, hub/present.cpp).
    eng::GameObject *drop = nullptr, *labelDrop = nullptr, *panelSbros = nullptr;
    eng::GameObject *step1 = nullptr, *step2 = nullptr, *step3 = nullptr;
    eng::GameObject *startHelloText = nullptr, *btnLearning = nullptr;
    eng::GameObject *fingerLearn1 = nullptr, *fingerLearn2 = nullptr, *circle1 = nullptr, *circle2 = nullptr;
    void offMusic();
    void offSound();
    void offSymbols();  // shapes on the ring game's colours, stored as "Symbols"
    void changeValueLang();
    void pressSbros();
    void noSbros();
    void exitGame();
    void pressLearn();
    eng::Routine learningIE();
    eng::Routine step2Play();
    eng::Routine step3Play();

    // Present reward ranges per level, [low, high).
    std::array<std::array<int, 2>, 5> coinRewPresent{{{15, 25}, {20, 30}, {30, 40}, {40, 50}, {50, 60}}};
    std::array<std::array<int, 2>, 5> crystallRewPresent{{{1, 2}, {1, 2}, {1, 3}, {1, 3}, {1, 3}}};
    eng::GameObject *salutPresent = nullptr, *closePresentWindow = nullptr, *btnGetRwardPresent = nullptr;
    eng::GameObject *coinGetPresent = nullptr, *crystallGetPresent = nullptr, *kapelki = nullptr;
    std::array<eng::GameObject*, 3> cardsPresent{}, summaRewardPresent{}, imageRewardPresent{}, bant{},
        luchikiPresent{};
    std::string picFacePresentCard = "ui/present/card_face", picBackPresentCard = "ui/present/card_back";
    std::array<std::string, 2> rewardPicturePresent{"ui/currency/coin", "ui/currency/crystal"};
    int numCardPresent = 0, n2 = 1, n3 = 2, rndPresent = 0, sum = 0, numPresentAppear = 0;
    eng::RoutineHandle dealingPresent;
    eng::Routine appearCardPresent();
    void PressCardPresent(int i);
    void randomRewardPresent();
    void randomRewardPresentDop(int i2);
    void pressGetRewardPresent();
    eng::Routine ieGetRewardPresent();

    // Wardrobe, purchases and exchange, and the shop's timed rewards (hub/wardrobe.cpp, hub/purchases.cpp,
    // hub/timed_rewards.cpp). The list shown is that of typeCloth.
    InfoCloth infoCloth;
    std::vector<ClassWindowProduct*> classWP;
    int currentChooseProduct = 0;
    std::array<bool, 16> flagNewType{};
    std::array<eng::GameObject*, 16> newTypeCloth{}, typeClothBtn{};
    eng::GameObject *textNameTypeCloth = nullptr, *scrollProduct = nullptr, *contentScrollProduct = nullptr,
                    *scrollTypeHair = nullptr, *backFromHair = nullptr;
    std::function<ClassWindowProduct&(eng::GameObject& content, int id)> windowProductPrfb;
    std::array<std::string, 2> valuta{"ui/currency/coin", "ui/currency/crystal"};
    eng::GameObject *kassa = nullptr, *windowChooseProduct = nullptr, *pictureChooseProduct = nullptr,
                    *luchiki = nullptr, *StartWndPrdct = nullptr, *titleChooseProduct = nullptr;
    eng::GameObject *textCost = nullptr, *valutaKassa = nullptr, *ImgKassaVideo = nullptr;
    eng::GameObject *backFromKassaBtn = nullptr, *buyProductBtn = nullptr, *btnGetWindowRew = nullptr;
    bool flagBuyClothWatch = false;
    // The product window offered the garment for crystals (a locked tile): what Buy charges, whatever
    // the level has become since the window opened.
    bool offerInCrystals = false;
    // A purchase is paid and its experience stored with the ownership; the end of its animation shows it.
    struct PurchaseShown {
        bool crystals = false;
        int paid = 0;  // the change of the total that paid (0 for a garment taken for an advert)
        std::optional<Progression::StoredAward> award;
    };
    std::optional<PurchaseShown> purchaseToShow;
    std::array<int, 5> costCoinOnCrystall{15, 18, 20, 25, 30};
    eng::GameObject *txtSellRight = nullptr, *txtBuyLeft = nullptr, *valutaSellRight = nullptr,
                    *valutaBuyLeft = nullptr, *obmenBtn = nullptr;
    eng::GameObject *PlataCoin = nullptr, *PlataCrystall = nullptr, *ObmenParticleCoin = nullptr,
                    *ParticleStarWindowProduct = nullptr;
    std::array<int, 5> timeBuyMinute2{120, 120, 120, 120, 120};
    std::array<int, 5> countCrystallBuy2{3, 3, 3, 4, 5};
    eng::GameObject *timeBuy1 = nullptr, *timeBuy2 = nullptr, *txtCountBuy1 = nullptr, *txtCountBuy2 = nullptr,
                    *shadowBuy1 = nullptr, *shadowBuy2 = nullptr, *videoBuy1 = nullptr, *videoBuy2 = nullptr;
    eng::RoutineHandle ieTB1, ieTB2;
    void pressCloth(int id);
    void pressClothClosed(int id);
    void pressBackFromHair();
    bool checkOneTypeClothNew(const std::string& name);
    void pressBuy();
    void plusMinus(const std::string& s);
    void pressObmen();
    void ShowRewadShop(const std::string& type);
    eng::Routine ieTimeBuy1();
    eng::Routine ieTimeBuy2();
    // Their steps.
    InfoCloth readCatalogue(const std::string& key);
    void writeCatalogue();
    void destroyTiles();
    void showTile(ClassWindowProduct& tile, const Info& g);
    void showTileOwned(ClassWindowProduct& tile);
    void refreshWardrobeWords();  // the wardrobe in view, after a language change
    void markChosenType(const std::string& type);
    void openProductWindow();
    void showProductWindow(ClassWindowProduct& tile);
    void startPurchase();
    void storePurchase(bool crystals, bool free);
    void switchPurchaseAnimation(bool on);
    void resetExchange();
    eng::Routine ieTimeBuy(int reward);

    // Outfit: the girl's garment layers, their touch areas and the dressing sparkles (hub/outfit.cpp).
    eng::GameObject *hair_down = nullptr, *hair_up = nullptr, *up = nullptr, *down = nullptr, *sviter = nullptr,
                    *shoes = nullptr, *sumki = nullptr, *ukras = nullptr, *ear = nullptr, *access = nullptr,
                    *pet = nullptr;
    eng::GameObject *eyeCat = nullptr, *hvostCat = nullptr, *eyeDog = nullptr, *hvostDog = nullptr;
    eng::TouchArea *pgd_hair_down = nullptr, *pgd_hair_up = nullptr, *pgd_up = nullptr, *pgd_down = nullptr,
                   *pgd_sviter = nullptr, *pgd_shoes = nullptr, *pgd_sumki = nullptr, *pgd_ukras = nullptr,
                   *pgd_ear = nullptr, *pgd_access = nullptr, *pgd_pet = nullptr;
    eng::GameObject *effectDressUp = nullptr, *effectShortJubka = nullptr, *effectObuv = nullptr,
                    *effectPlatya = nullptr, *effectHair = nullptr, *effectJince = nullptr, *effectPet = nullptr;
    bool garmentTouchOn = true;  // what enabledCollider last set; new touch areas start that way
    // start 1: the player dresses her (sound and sparkles); start 0: the outfit is restored silently;
    // start 2: a saved look is put on, by the player's rules, silently and at once.
    void dressup(const std::string& type, int num, int start);
    eng::Routine dressPlatyaEffect(std::string type, int num);
    void initCloth();
    void restateBlusa(const std::string& s);
    void offHvostEye();
    // Takes a layer's picture and touch area away.
    void clearLayer(eng::GameObject* layer);
    // The field that keeps a layer's touch area; null for a layer without one.
    eng::TouchArea** touchAreaField(const eng::GameObject* layer);

    // Saved looks: four slots, each a whole outfit she is shown in, put on by the wardrobe's rules
    // (hub/looks.cpp, hub/layout/looks.cpp).
    struct LookSlot {
        eng::GameObject *frame = nullptr, *doll = nullptr, *empty = nullptr, *incomplete = nullptr;
        OutfitLayers layers;
    };
    std::array<LookSlot, saved_look::kSlots> lookSlots{};
    eng::GameObject *panelLooks = nullptr, *looksWindow = nullptr, *panelReplaceLook = nullptr;
    int lookToReplace = -1;  // the slot the question is about
    void openLooks();
    void closeLooks();
    void showLooks();
    void pressLook(int slot);
    void pressSaveLook(int slot);
    void yesReplaceLook();
    void noReplaceLook();
    // Every garment layer bare, then each piece of the look put on in the keys' order.
    void wearLook(const saved_look::Look& look);
    void OpenPanelLooksSound();
    void closeLooksPanelSound();

    // Game menu: the six games, their rest after a won run, opening one early for an advert, and the
    // checklist of what the girl lacks (hub/game_menu.cpp, hub/layout/game_menu.cpp).
    struct GameSlot {
        eng::GameObject *button = nullptr;      // FotoButton ... RingsButton
        eng::GameObject *black = nullptr;       // FotoBlack ... RingsBlack, the cover while the game rests
        eng::GameObject *energy = nullptr;      // FotoEnergy ... RingsEnergy
        eng::GameObject *openAdsBtn = nullptr;  // FotoOpenAdsBtn ... RingsOpenAdsBtn
        eng::GameObject *timeLeft = nullptr;    // the rest still to go, as a clock text
        eng::GameObject *title = nullptr;       // the game's name on its button
        eng::RoutineHandle countdown;           // ieFoto ... ieRings
    };
    std::array<GameSlot, kGameCount> gameSlots{};  // in the order of kGames
    eng::RoutineHandle ieCheckRewGame;
    std::string typeRewardGame;
    eng::GameObject *content = nullptr;
    eng::GameObject *panelNoReady = nullptr, *g1 = nullptr, *g2 = nullptr, *g3 = nullptr;
    eng::GameObject *txtPunkt1 = nullptr, *txtPunkt2 = nullptr, *txtPunkt3 = nullptr;
    std::string GreenGalka = "ui/mark/tick_on", shadowGalka = "ui/mark/not_yet";
    void CheckTimeGame();
    // The countdown of one game (timeFotoIE ... timeRingsIE): t seconds of its rest are left.
    eng::Routine timeGameIE(size_t game, int t);
    eng::Routine checkRewGame();
    void opentRewardGame(const std::string& type);
    bool checkClothForGame(const std::string& game);
    void loadGame(size_t game);  // the menu button's loadOp: the checklist first, if the game has one
    void ReadyOk();
    void layOutChecklist(int lines);  // the lines the game asks for, the OK button under the last
    void showGameOpen(size_t game, bool open);
    void setGameTitles();

private:
    void handleShopAdvert();
    void handleGameAdvert();
    void playPanelSound(eng::GameObject* panel, const std::string& clip);
    void openPanel(eng::GameObject* panel, void (ScriptMainScene::*sound)());
    void closePanel(eng::GameObject* window);
    int dirtinessMinutes() const;
};

void registerMainScene(eng::Engine& engine);

}  // namespace pirouelle

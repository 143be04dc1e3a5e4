#pragma once
// The settings panel (music, sound, symbols, language, reset, exit), the hub's texts in the chosen
// language, and the first start's tutorial.
#include "hub/hub_common.h"
#include "platform/routine/routine.h"

namespace pirouelle {

struct Wardrobe;

struct Settings {
    Settings(HubCommon& hub_, Wardrobe& wardrobe_) : hub(hub_), wardrobe(wardrobe_) {}
    HubCommon& hub;
    Wardrobe& wardrobe;  // its words follow the language; its product window closes under the panel

    eng::GameObject *panelSetting = nullptr, *settingWindow = nullptr;
    eng::GameObject *krestikMusic = nullptr, *krestikSound = nullptr, *krestikSymbols = nullptr;
    eng::GameObject *drop = nullptr, *labelDrop = nullptr, *panelSbros = nullptr;
    // The tutorial.
    eng::GameObject *panelStartGame = nullptr, *step1 = nullptr, *step2 = nullptr, *step3 = nullptr;
    eng::GameObject *startHelloText = nullptr, *btnLearning = nullptr;
    eng::GameObject *fingerLearn1 = nullptr, *fingerLearn2 = nullptr, *circle1 = nullptr, *circle2 = nullptr;

    // The switches as stored: crosses over those that are off, the sound's mixer level.
    void restoreSwitches();
    void LangSystem();
    void openSetting();
    void closeSetting();
    void OpenPanelSettingSound();
    void closeSettingPanelSound();
    void offMusic();
    void offSound();
    void offSymbols();  // shapes on the ring game's colours, stored as "Symbols"
    void changeValueLang();
    void pressSbros();
    void noSbros();
    void yesSbros();
    void deleteall();
    void exitGame();

    void pressLearn();
    eng::Routine learningIE();
    void PlayCirclePress1();
    void PlayCirclePress2();
    eng::Routine step2Play();
    eng::Routine step3Play();
    void closePanelStartGame();
};

}  // namespace pirouelle

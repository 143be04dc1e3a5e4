#pragma once
// The shower scene's controller: the HUD, the girl's face and hair undressed for the wash, the reward
// for washing a dirty girl (coins, then experience with the level-up sequence), and the exit, which
// shows an interstitial first when one is loaded.
#include <array>
#include <random>
#include <string>

#include "core/ads/advert.h"
#include "core/lang/play_lang.h"
#include "core/progress/level_up_host.h"
#include "core/progress/progression.h"
#include "frame/doll/doll_face.h"
#include "platform/core/object.h"

namespace pirouelle {

class DollIdle;

class BathRoom : public eng::Component, public LevelUpHost {
public:
    BathRoom();

    void awake() override;
    void start() override;

    // Level, experience, coins and crystals with the HUD, the award and the level-up sequence.
    Progression progress;
    LangBath lng;
    Advert* ad = nullptr;

    // The girl, undressed: body, eyes, closed eyes, lips, hair.
    eng::GameObject *girl = nullptr, *eye = nullptr, *closeEye = nullptr, *lips = nullptr, *hair = nullptr;
    // Her idle animation (breath and blinks), which runs while her eyes are open.
    DollIdle* girlAnim = nullptr;
    eng::GameObject *wordFinalPhrase = nullptr, *pressBtnAudio = nullptr;
    eng::GameObject* btnExit = nullptr;

    // A wash of a dirty girl pays these at levels 1..5.
    const std::array<int, 5>& expGet() const { return progress.data().listExpCount; }
    const std::array<int, 5>& coinGet() const { return *progress.data().coinsFirst; }

    void LangSystem();
    void initFourParams() { progress.initFourParams(); }
    // The face and hair from the stored outfit keys; sad lips while she is dirty.
    void dressForShower();

    void loadMain();
    void closeEyeOpen(bool open);
    void smile();
    void ExpAdd();
    void closeindowEndGame() { progress.closeindowEndGame(); }
    void playBtnSound();

    void PlayLightLevel() override { progress.PlayLightLevel(); }
    void ChangeLevelStart() override { progress.ChangeLevelStart(); }
    void offPanelChengeLevel() override;

private:
    std::string lipsPicture(doll_face::Mood mood) const;  // the lips that fit her body
    // The wash's reward flying in: coins, experience and a new level's panel. An exit pressed meanwhile
    // is answered when the payment has landed, so the player sees what was earned.
    eng::Routine payOut(int levelBefore);
    // A member, not a routine parameter: a handle copied into the routine's frame and its wait was
    // released twice by the compiler.
    eng::RoutineHandle award_;
    void leave();
    bool levelUpClosed_ = false, payingOut_ = false, leaveWhenPaid_ = false;
    std::mt19937 soundRandom_;
};

void registerShowerScene(eng::Engine& engine);

}  // namespace pirouelle

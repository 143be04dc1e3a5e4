#pragma once
// The run frame every mini-game shares around its gameplay: the start panel and begin, pause and
// continue, a lost run (interstitial, lose panel, continue-for-advert countdown, restart plate),
// restart and exit, a won run (winner panel, payment, experience, after-run panels, lock countdown),
// button and effect sounds.
//
// Design: a game's controller DERIVES from RunFrame (itself the Component on "MainCamera", the
// LevelUpHost the level-up events reach and the InterstitialListener the advert service calls), so
// the frame's fields and operations are the controller's own under their usual names and the frame
// is written once. The game passes its column (GameFrameData) to the constructor and overrides the
// hooks below; awake/start/update belong to the frame and call the game's hooks in their place.
//
//   class Rings : public RunFrame {
//   public:
//       Rings() : RunFrame(game_frame::Rings) {}
//   protected:
//       void onSceneStart() override;      // key slots, counter text
//       void onBegin() override;           // instFillColor
//       void onContinue() override;        // two hearts, a new ball
//   };
//   // when the last heart is gone:  endLostRun();
//   // at the last key:              storeRunWon();   on the present:  openPanelWinner();
//   // (everything the win earns is stored by storeRunWon; the panels only show it)
//
// A new run after a finished one starts fresh: games that restart by reloading (Rings, Lift, Parashut)
// reload the scene when the lock countdown ends, so the begin button is the fresh scene's; the others
// get onReset() before the begin.
//
// Scene building (frame_layout.h): addFrameController<Rings>(engine) makes the camera, the controller,
// the "Ads" object and the sound sources; the game builds its world (the girl: buildDoll);
// buildFrameInterface(engine, controller) builds the HUD, the pause button and every frame panel.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/ads/advert.h"
#include "core/lang/play_lang.h"
#include "core/progress/level_up_host.h"
#include "core/progress/progression.h"
#include "frame/game_frame_data.h"
#include "frame/outfit_display.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class RunFrame : public eng::Component, public LevelUpHost, public InterstitialListener {
public:
    explicit RunFrame(const GameFrameData& data);

    void awake() final;
    void start() final;
    void update(float dt) final;

    enum class State { Start, Running, Paused, Lost, RestartPlate, Won, AfterRun };
    State state() const { return state_; }
    const GameFrameData& frameData() const { return data_; }

    // Level, experience, coins and crystals with the HUD, award and level-up sequence.
    Progression progress;
    std::mt19937 r;
    Advert* ad = nullptr;

    // Texts: the shared play-scene record and the game's own name and description.
    LangPlayWinTexts lng;
    LangGameInfo lngGame;

    // Start and pause.
    eng::GameObject *panelMain = nullptr, *panelStart = nullptr, *beginBtn = nullptr, *timePanel = nullptr,
                    *txtTime = nullptr, *panelPause = nullptr, *pauseBtn = nullptr;
    // Lost run.
    eng::GameObject *panelLose = nullptr, *WindowContinue = nullptr, *ringAd = nullptr, *numAd = nullptr,
                    *txtContinue = nullptr, *netSpasibo = nullptr, *panelZanovo = nullptr, *txtLost = nullptr;
    int countLoseAds = 2;
    eng::RoutineHandle numcont;
    // Won run.
    eng::GameObject *panelWinnerCount = nullptr, *nameWinner = nullptr, *getWinner = nullptr,
                    *countTxtWin = nullptr, *imageValueWin = nullptr;
    eng::GameObject *countTxtWinCoin = nullptr, *countTxtWinCryst = nullptr;  // collected rewards
    std::string cointSprite = "ui/currency/coin", crystallSprite = "ui/currency/crystal";
    int tWinner = 0;
    std::array<int, 5> listCoin{}, crystallRewLevel{};
    int collectedCoins = 0, collectedCrystals = 0;  // the offer of a Collected winner panel
    eng::GameObject *coinEffect = nullptr, *crystallEffect = nullptr;
    // Sounds.
    eng::GameObject *effectsAudio = nullptr, *pressBtnAudio = nullptr;
    std::string gameover = "gameover", winner = "winner", bril4 = "bril4";
    // The girl (games that show her).
    OutfitLayers outfit;
    eng::RoutineHandle lockCountdown;

    // Buttons and calls of the frame.
    void begin();  // begin button
    // The one way into a pause (the pause button, the Escape or back key). While paused the run's
    // world stands still (Engine::holdWorld): its updates and the game's onFrame, every routine of
    // the run, physics, and touches and keys to the game. Live: the panels with continue and exit,
    // the HUD, the advert service and the sounds. Offered only while the run is in play.
    virtual void pause();
    void cont();
    // The run's outcome is decided (its last heart is gone, its last key is in): no more pause.
    void closePause();
    void afterInterLose();  // the interstitial of a lost run has closed
    void showReward();
    void contAfterReward();
    void btnNet();
    void closeContinuePanel();  // the offer ends without a continue
    void zanovo();
    void exit();
    void getRewardWinner();
    void closeindowEndGame();
    void playBtnSound();
    void playEffects(const std::string& clip);

    // Called by the game.
    void endLostRun();   // the run is lost and its objects are frozen
    // The win with everything it earns, stored in one frame: the switch "close", the date, the winner
    // reward (Draw: drawn here; Collected: what the run picked up) and the experience. The panels and
    // counters show it afterwards.
    void storeRunWon();
    void storeRunWon(int coins, int crystals);
    void storeGamePlayed();  // the switch and the date only: the game counts as played while the run goes on
    void markRunWon();       // the run is won without storing (when the game stored it earlier)
    void storeExperience();  // the run's experience, stored now and shown by awardExperience()
    void openPanelWinner();  // the stored reward; Collected with nothing picked up pays on at once
    void awardExperience();  // shows the stored experience (or, when finished, a second and the after-run panels)
    void afterRunPanels();   // lock countdown and the start panel with the time panel

    // Start-up steps (the frame's start runs them in this order).
    void LangSystem();
    void initFourParams();
    void cloth();

    // Timed routines.
    eng::Routine numContAd();
    eng::Routine rewardWinner();
    eng::Routine timeee();
    // "MM:SS" of the lock countdown.
    static std::string clockText(int seconds);

    // Level-up animation events and the interstitial's closing.
    void PlayLightLevel() override { progress.PlayLightLevel(); }
    void ChangeLevelStart() override { progress.ChangeLevelStart(); }
    void offPanelChengeLevel() override { progress.offPanelChengeLevel(); }
    void onInterstitialClosed() override { afterInterLose(); }

protected:
    // What a game provides.
    virtual void onSceneAwake() {}
    virtual void onSceneStart() {}         // the game's own start steps, after the frame's
    virtual void onFrame(float dt) {}      // every frame, after the advert polling
    virtual void onBegin() = 0;            // start the gameplay (panelMain is hidden already)
    virtual void onPause() {}              // what a game does besides the frame's hold
    virtual void onResume() {}             // ... and after it
    virtual void onContinue() = 0;         // a rewarded advert was watched: what a continue restores
    virtual void onReset() {}              // back to a fresh run: in-place restart, a declined offer (Duhi,
                                           // Fotoset), a new run after a finished one
    virtual void onRestart() { onReset(); onBegin(); }  // in-place restart button (panels hidden already)
    virtual bool continueOffered() const { return true; }  // besides a loaded rewarded advert
    virtual void onLosePanel() {}          // the lose panel has just been shown (texts of the offer)
    virtual void onAfterRunPanels() {}     // after the frame's after-run panels
    virtual void onTexts() {}              // after LangSystem: the game's own widgets

private:
    void pollGameAdvert();
    void showLosePanel();
    void showRestartPlate();
    bool interstitialDue() const;
    eng::Routine delayedInterstitial();
    eng::Routine finishedAward();
    void drawWinner();
    void storeWinnerReward();
    void stopCountdown();

    void declineOffer();
    void startRoutine(eng::RoutineHandle& handle, eng::Routine routine);
    std::vector<const eng::GameObject*> liveWhilePaused() const;
    void reopenPause();

    GameFrameData data_;
    std::mt19937 soundRandom_;  // button pitch, kept apart from the winner draw
    State state_ = State::Start;
    bool runFinished_ = false;
    std::pair<int, int> winnerPaid_{};  // coins and crystals stored with the win, not yet counted in
    std::optional<Progression::StoredAward> storedAward_;
    bool pauseClosed_ = false;
};

}  // namespace pirouelle

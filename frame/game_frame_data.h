#pragma once
// What the six mini-games do differently around a run: one constant per game, read by RunFrame.
#include <array>
#include <string>

#include "core/progress/scene_progression.h"

namespace pirouelle {

// When a lost run shows the interstitial (if one is loaded), by the losses counter.
enum class InterstitialRule {
    Even,            // counter starts at 2: losses 1, 3, 5, ...
    NotMultipleOf3,  // counter starts at 1: losses 1, 2, 4, 5, ...
};

// What restart does (and what a new run after a finished one does first).
enum class RestartKind {
    ReloadScene,  // loads the scene again: a fresh run
    InPlace,      // the game's onReset(), then the start panel's begin
};

// How the winner panel's reward is found.
enum class WinnerKind {
    Draw,       // a draw in [1, drawEnd): crystals in [crystalFrom, crystalEnd), else coins (by level)
    Collected,  // what the run collected; no panel when both are 0
    None,       // no panel: the game pays on its own, then calls awardExperience()
};

struct GameFrameData {
    std::string scene;      // scene name, also the generator's name
    std::string switchKey;  // "close" from a win until the lock countdown ends
    std::string dateKey;    // date of the last win
    std::string ownTexts;   // folder of the game's name and description, "Language/Rings/"
    const SceneProgression* progression = nullptr;

    int countLoseAdsStart = 2;
    InterstitialRule interstitial = InterstitialRule::Even;
    double interstitialDelay = 0;  // seconds between the loss and the interstitial

    bool newRewardOnContinue = true;  // contAfterReward requests the next rewarded advert
    bool newRewardOnDecline = false;  // a close without the reward requests the next one
    bool resetOnDecline = false;      // decline, countdown end, close without reward: onReset() first

    RestartKind restart = RestartKind::ReloadScene;

    WinnerKind winner = WinnerKind::Draw;
    int drawEnd = 10;     // the draw is in [1, drawEnd)
    int crystalFrom = 8;  // draws from this on pay crystals
    int crystalEnd = 0;   // ... up to (not including) this one; 0: up to drawEnd
    std::array<int, 5> listCoin{};
    std::array<int, 5> crystallRewLevel{};
    double waitAfterCrystals = 0;  // payment: wait after paying crystals (Draw)
    double waitAfterCoins = 0;     // payment: wait after paying coins (Collected)

    int lockSeconds = 1200;
    bool reloadAtLockEnd = false;  // the lock countdown ends by loading the scene again

    bool showsOutfit = true;

    // Where the start (and after-run) window with its Exit pill, and the pause window stand, in canvas pixels: clear of
    // what the game keeps in view under them (the girl's head, a button).
    float startWindowY = 1000, startWindowHeight = 960;
    float startExitX = 540, startExitY = 1600;
    float pauseWindowY = 980;

    // Whether the winner draw d pays crystals (else coins).
    bool drawPaysCrystals(int d) const { return d >= crystalFrom && d < (crystalEnd ? crystalEnd : drawEnd); }

    // Names of the scene objects and operations that differ by game.
    std::string losePanelName = "panelLose";
    std::string restartPlateName = "panelZanovo";
    std::string exitOp = "exit";
    std::string beginOp = "startGame";
};

namespace game_frame {
extern const GameFrameData Rings, Para, Lift, Parashut, Duhi, Fotoset;
}

// The data of a game by its scene name; nullptr for a scene that is not a mini-game.
const GameFrameData* gameFrameData(const std::string& scene);

}  // namespace pirouelle

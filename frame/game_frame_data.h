#pragma once
// What the mini-games do differently around a run: one constant per game, read by RunFrame.
#include <array>
#include <string>

#include "core/games/game_table.h"
#include "core/progress/scene_progression.h"

namespace pirouelle {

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

// How a game's run ends on the frame, besides what its record says: written per game with designated
// initialisers, everything left out as most games have it.
struct RunRules {
    RestartKind restart = RestartKind::ReloadScene;

    WinnerKind winner = WinnerKind::Draw;
    int drawEnd = 10;     // the draw is in [1, drawEnd)
    int crystalFrom = 8;  // draws from this on pay crystals
    int crystalEnd = 0;   // ... up to (not including) this one; 0: up to drawEnd
    std::array<int, 5> listCoin{};
    std::array<int, 5> crystallRewLevel{};
    double waitAfterCrystals = 0;  // payment: wait after paying crystals (Draw)
    double waitAfterCoins = 0;     // payment: wait after paying coins (Collected)

    bool reloadAtLockEnd = false;  // the lock countdown ends by loading the scene again

    bool showsOutfit = true;

    // Where the start (and after-run) window with its Exit pill, and the pause window stand, in canvas
    // pixels: clear of what the game keeps in view under them (the girl's head, a button).
    float startWindowY = 1000, startWindowHeight = 960;
    float startExitX = 540, startExitY = 1600;
    float pauseWindowY = 980;

    // Names of the scene objects and operations that differ by game.
    std::string mainPanelName = "panelMain";    // the overlay of the start and pause panels
    std::string startPanelName = "panelStart";  // the start (and after-run) content
    std::string pausePanelName = "panelPause";
    std::string losePanelName = "panelLose";
    std::string restartPlateName = "panelZanovo";
    std::string exitOp = "exit";
    std::string beginOp = "startGame";

    // Whether the winner draw d pays crystals (else coins).
    bool drawPaysCrystals(int d) const { return d >= crystalFrom && d < (crystalEnd ? crystalEnd : drawEnd); }
};

// A game's advert rules, keys and rest from its record, with the rules of its runs.
struct GameFrameData : AdvertRules, RunRules {
    GameFrameData(const GameRecord& game, RunRules rules);

    std::string scene;      // scene name, also the generator's name
    std::string switchKey;  // "close" from a win until the lock countdown ends
    std::string dateKey;    // date of the last win
    std::string ownTexts;   // folder of the game's name and description, "Language/Rings/"
    const SceneProgression* progression = nullptr;
    int lockSeconds = 0;
};

// The winner panel offers what the run collected, and a new run after a finished one starts fresh.
RunRules collectingRun();

// Each game's own data is game_frame::<scene>, in its folder.

}  // namespace pirouelle

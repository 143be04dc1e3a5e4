#pragma once
// The game menu: the games of the game table, their rest after a won run, opening one early for an advert, and the
// checklist of what the girl lacks before a game's scene loads.
#include <array>
#include <string>

#include "core/games/game_table.h"
#include "hub/hub_common.h"
#include "platform/routine/routine.h"

namespace pirouelle {

struct Wardrobe;

struct GameMenu {
    GameMenu(HubCommon& hub_, Wardrobe& wardrobe_) : hub(hub_), wardrobe(wardrobe_) {}
    HubCommon& hub;
    Wardrobe& wardrobe;  // its product window closes under the panel

    struct GameSlot {
        eng::GameObject *button = nullptr;      // FotoButton ... RingsButton
        eng::GameObject *black = nullptr;       // FotoBlack ... RingsBlack, the cover while the game rests
        eng::GameObject *energy = nullptr;      // FotoEnergy ... RingsEnergy
        eng::GameObject *openAdsBtn = nullptr;  // FotoOpenAdsBtn ... RingsOpenAdsBtn
        eng::GameObject *timeLeft = nullptr;    // the rest still to go, as a clock text
        eng::GameObject *title = nullptr;       // the game's name on its button
        eng::RoutineHandle countdown;           // ieFoto ... ieRings
    };
    eng::GameObject *panelGame = nullptr, *gameWindow = nullptr;
    std::array<GameSlot, kGameCount> gameSlots{};  // in the order of kGames
    eng::RoutineHandle ieCheckRewGame;
    std::string typeRewardGame;
    eng::GameObject *content = nullptr;
    eng::GameObject *panelNoReady = nullptr, *g1 = nullptr, *g2 = nullptr, *g3 = nullptr;
    eng::GameObject *txtPunkt1 = nullptr, *txtPunkt2 = nullptr, *txtPunkt3 = nullptr;
    std::string GreenGalka = "ui/mark/tick_on", shadowGalka = "ui/mark/not_yet";

    void openGame();
    void closeGame();
    void OpenPanelGameSound();
    void closeGamePanelSound();
    void CheckTimeGame();
    // The countdown of one game (timeFotoIE ... timeRingsIE): t seconds of its rest are left.
    eng::Routine timeGameIE(size_t game, int t);
    eng::Routine checkRewGame();
    void opentRewardGame(const std::string& type);
    void afterRewardCloseGame();
    // Every frame: the game advert's outcome, once it is closed.
    void handleGameAdvert();
    bool checkClothForGame(const std::string& game);
    void loadGame(size_t game);  // the menu button's loadOp: the checklist first, if the game has one
    void ReadyOk();
    void layOutChecklist(int lines);  // the lines the game asks for, the OK button under the last
    void showGameOpen(size_t game, bool open);
    void setGameTitles();
};

}  // namespace pirouelle

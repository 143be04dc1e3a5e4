#include "frame/game_frame_data.h"

namespace pirouelle {

GameFrameData::GameFrameData(const GameRecord& game)
    : AdvertRules(game.adverts),
      scene(game.scene),
      switchKey(game.switchKey),
      dateKey(game.dateKey),
      ownTexts(std::string("Language/") + game.scene + "/"),
      progression(&gameProgression(game)),
      lockSeconds(game.cooldown) {}

namespace {
GameFrameData base(const GameRecord& game) { return GameFrameData(game); }

GameFrameData rings() {
    GameFrameData d = base(gameNamed("Rings"));
    d.listCoin = {25, 30, 40, 50, 65};
    d.crystallRewLevel = {1, 1, 2, 3, 3};
    d.waitAfterCrystals = 1.2;
    // A new run after a finished one starts fresh: the scene is loaded again when the lock ends.
    d.reloadAtLockEnd = true;
    d.startWindowY = 785;  // her head shows under it, the key slots over it
    d.startWindowHeight = 770;
    return d;
}

GameFrameData para() {
    GameFrameData d = base(gameNamed("Para"));
    d.restart = RestartKind::InPlace;
    d.drawEnd = 13;
    d.crystalFrom = 9;  // 9 and 10 only: 11 and 12 pay coins
    d.crystalEnd = 11;
    d.listCoin = {25, 30, 40, 50, 60};
    d.crystallRewLevel = {1, 2, 3, 4, 5};
    d.restartPlateName = "PlahaZanovo";
    d.exitOp = "exitHome";
    d.beginOp = "StartGame";
    return d;
}

GameFrameData collecting(GameFrameData d) {
    d.winner = WinnerKind::Collected;
    d.waitAfterCoins = 1.0;
    d.reloadAtLockEnd = true;
    return d;
}

GameFrameData lift() { return collecting(base(gameNamed("Lift"))); }

GameFrameData parashut() { return collecting(base(gameNamed("Parashut"))); }

GameFrameData duhi() {
    GameFrameData d = base(gameNamed("Duhi"));
    d.restart = RestartKind::InPlace;
    d.winner = WinnerKind::None;
    d.showsOutfit = false;
    d.losePanelName = "panelLoser";
    d.restartPlateName = "PlahaZanovo";
    d.beginOp = "starts";
    d.startExitX = 170;  // beside the press button, not on it
    d.startExitY = 1720;
    return d;
}

GameFrameData fotoset() {
    GameFrameData d = base(gameNamed("Fotoset"));
    d.restart = RestartKind::InPlace;
    d.drawEnd = 8;
    d.crystalFrom = 7;
    d.listCoin = {25, 40, 55, 60, 70};
    d.crystallRewLevel = {1, 2, 3, 4, 6};
    d.mainPanelName = "panelStart";
    d.startPanelName = "startGO";
    d.pausePanelName = "pauseGO";
    d.losePanelName = "PlahaLose";
    d.restartPlateName = "PlahaZanovo";
    d.beginOp = "begin";
    return d;
}
}  // namespace

namespace game_frame {
const GameFrameData Rings = rings();
const GameFrameData Para = para();
const GameFrameData Lift = lift();
const GameFrameData Parashut = parashut();
const GameFrameData Duhi = duhi();
const GameFrameData Fotoset = fotoset();
}  // namespace game_frame

const GameFrameData* gameFrameData(const std::string& scene) {
    using namespace game_frame;
    for (const GameFrameData* d : {&Rings, &Para, &Lift, &Parashut, &Duhi, &Fotoset})
        if (d->scene == scene) return d;
    return nullptr;
}

}  // namespace pirouelle

#include "games/fotoset/fotoset_frame.h"

namespace pirouelle {

namespace {
GameFrameData make() {
    GameFrameData d(gameNamed("Fotoset"));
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

const GameFrameData game_frame::Fotoset = make();

}  // namespace pirouelle

#include "games/duhi/duhi_frame.h"

namespace pirouelle {

namespace {
GameFrameData make() {
    GameFrameData d(gameNamed("Duhi"));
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
}  // namespace

const GameFrameData game_frame::Duhi = make();

}  // namespace pirouelle

#include "games/para/para_frame.h"

namespace pirouelle {

namespace {
GameFrameData make() {
    GameFrameData d(gameNamed("Para"));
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
}  // namespace

const GameFrameData game_frame::Para = make();

}  // namespace pirouelle

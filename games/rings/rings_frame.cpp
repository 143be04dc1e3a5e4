#include "games/rings/rings_frame.h"

namespace pirouelle {

namespace {
GameFrameData make() {
    GameFrameData d(gameNamed("Rings"));
    d.listCoin = {25, 30, 40, 50, 65};
    d.crystallRewLevel = {1, 1, 2, 3, 3};
    d.waitAfterCrystals = 1.2;
    // A new run after a finished one starts fresh: the scene is loaded again when the lock ends.
    d.reloadAtLockEnd = true;
    d.startWindowY = 785;  // her head shows under it, the key slots over it
    d.startWindowHeight = 770;
    return d;
}
}  // namespace

const GameFrameData game_frame::Rings = make();

}  // namespace pirouelle

#include "games/rings/rings_frame.h"

namespace pirouelle {

const GameFrameData game_frame::Rings{gameNamed("Rings"),
                                      {.listCoin = {25, 30, 40, 50, 65},
                                       .crystallRewLevel = {1, 1, 2, 3, 3},
                                       .waitAfterCrystals = 1.2,
                                       // A new run after a finished one starts fresh: the scene is loaded
                                       // again when the lock ends.
                                       .reloadAtLockEnd = true,
                                       // Her head shows under the start window, the key slots over it.
                                       .startWindowY = 775,
                                       .startWindowHeight = 730,
                                       .pauseWindowY = 760}};

}  // namespace pirouelle

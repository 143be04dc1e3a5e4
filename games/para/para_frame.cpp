/*
 * Holds the constant settings Para hands to RunFrame in its constructor: the in-place restart, the
 * bounds of the draw, the rewards by level, and the names that tie the frame to Para's plate and
 * operations.
 */
#include "games/para/para_frame.h"

namespace pirouelle {

const GameFrameData game_frame::Para{gameNamed("Para"),
                                     {.restart = RestartKind::InPlace,
                                      .drawEnd = 13,
                                      .crystalFrom = 9,  // 9 and 10 only: 11 and 12 pay coins
                                      .crystalEnd = 11,
                                      .listCoin = {25, 30, 40, 50, 60},
                                      .crystallRewLevel = {1, 2, 3, 4, 5},
                                      .restartPlateName = "PlahaZanovo",
                                      .exitOp = "exitHome",
                                      .beginOp = "StartGame"}};

}  // namespace pirouelle

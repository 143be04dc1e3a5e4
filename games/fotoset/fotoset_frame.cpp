/*
 * Holds the photo shoot's constant settings for the shared run frame: restart kind, rewards and
 * the names of panels.
 */
#include "games/fotoset/fotoset_frame.h"

namespace pirouelle {

// Designated initializers must follow the order in which the struct declares its members. Both
// reward lists have five entries, as many as FotoModel::countPhotoLevel.
const GameFrameData game_frame::Fotoset{gameNamed("Fotoset"),
                                        {.restart = RestartKind::InPlace,
                                         .drawEnd = 8,
                                         .crystalFrom = 7,
                                         .listCoin = {25, 40, 55, 60, 70},
                                         .crystallRewLevel = {1, 2, 3, 4, 6},
                                         .mainPanelName = "panelStart",
                                         .startPanelName = "startGO",
                                         .pausePanelName = "pauseGO",
                                         .losePanelName = "PlahaLose",
                                         .restartPlateName = "PlahaZanovo",
                                         .beginOp = "begin"}};

}  // namespace pirouelle

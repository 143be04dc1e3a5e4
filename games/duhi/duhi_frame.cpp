/*
 * Defines the constant record that describes the perfume game to the shared game frame: how a run
 * restarts, which panel and plate names apply and where the exit starts.
 */
#include "games/duhi/duhi_frame.h"

namespace pirouelle {

// Designated initialisers must keep the member order of the struct.
const GameFrameData game_frame::Duhi{gameNamed("Duhi"),
                                     {.restart = RestartKind::InPlace,
                                      .winner = WinnerKind::None,
                                      .showsOutfit = false,
                                      .startExitX = 170,  // beside the press button, not on it
                                      .startExitY = 1720,
                                      .losePanelName = "panelLoser",
                                      .restartPlateName = "PlahaZanovo",
                                      .beginOp = "starts"}};

}  // namespace pirouelle

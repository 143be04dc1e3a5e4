/*
 * Describes the lift game to the frame as a collecting run.
 */
#include "games/lift/lift_frame.h"

namespace pirouelle {

const GameFrameData game_frame::Lift{gameNamed("Lift"), collectingRun()};

}  // namespace pirouelle

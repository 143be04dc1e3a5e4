/*
 * Sets up the Parashut game's frame data as a collecting run.
 */
#include "games/parashut/parashut_frame.h"

namespace pirouelle {

const GameFrameData game_frame::Parashut{gameNamed("Parashut"), collectingRun()};

}  // namespace pirouelle

#include "games/parashut/parashut_frame.h"

namespace pirouelle {

const GameFrameData game_frame::Parashut = collectingRun(gameNamed("Parashut"));

}  // namespace pirouelle

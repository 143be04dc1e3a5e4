#pragma once
// How a run of the lift game ends on the frame: its winner panel, its restart and its frame windows.
#include "frame/game_frame_data.h"

namespace pirouelle::game_frame {
extern const GameFrameData Lift;
}  // namespace pirouelle::game_frame

#pragma once
#include "tools/soundgen/synth/signal.h"

namespace soundgen::music {

// The whole background loop, unlevelled: its last sample leads straight into its first.
Stereo renderLoop();

}  // namespace soundgen::music

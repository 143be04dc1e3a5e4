#pragma once
#include <cstdint>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

// A plucked string (a noise burst circulating in a tuned, damped delay line): ukulele, harp,
// pizzicato. brightness 0..1 sets how hard the pluck is; decay is the string's time constant.
Mono pluck(double hz, double seconds, double brightness, double decay, std::uint64_t seed);

}  // namespace soundgen

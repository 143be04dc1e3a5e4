#pragma once
// Seamless loops. An effect with memory (a filter, an echo, a room) is run as if the loop had
// already been playing: it hears `warmup` copies first and the last copy is kept, so the end of
// the result leads into its start exactly as any two neighbouring samples do.
#include <functional>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

Mono processAsLoop(const Mono& cycle, const std::function<void(Mono&)>& effect, int warmup = 1);
Stereo processAsLoop(const Stereo& cycle, const std::function<void(Stereo&)>& effect, int warmup = 1);

}  // namespace soundgen

#pragma once
// Held voices: `held` is how long the key is down; the result also holds the release.
#include "tools/soundgen/synth/signal.h"

namespace soundgen {

Mono softBrass(double hz, double held);  // mellow horn: the filter opens as the note swells
Mono roundBass(double hz, double held);  // plucked-round bass, mostly fundamental
Mono warmPad(double hz, double held);    // slow, detuned, dark
Mono flute(double hz, double held);      // breathy sine-ish lead with a late vibrato

}  // namespace soundgen

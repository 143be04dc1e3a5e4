#pragma once
// Amplitude envelopes. Every attack is a raised-cosine ramp of at least a millisecond, so no sound
// starts with a click, and every envelope ends at zero.
#include "tools/soundgen/synth/signal.h"

namespace soundgen {

struct Adsr {
    double attack = 0.005;   // seconds
    double decay = 0.1;      // seconds to fall to the sustain level
    double sustain = 0.7;    // level, 0..1
    double release = 0.1;    // seconds to fall to zero after the gate
};

// Gate open for `held` seconds, then the release; n may cut the release short (it is faded out).
Mono adsr(std::size_t n, const Adsr& shape, double held);

// Struck sound: soft attack, then an exponential fall with time constant tau, faded to 0 at the end.
Mono strike(std::size_t n, double attack, double tau);

void applyEnvelope(Mono& signal, const Mono& envelope);
// Raised-cosine fades at both ends; keeps the signal's edges at exactly zero.
void fadeEdges(Mono& signal, double fadeInSeconds, double fadeOutSeconds);

}  // namespace soundgen

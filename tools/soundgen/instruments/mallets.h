#pragma once
// Struck bars and bells, built from decaying partials (modal synthesis).
#include <vector>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

struct Partial {
    double ratio;      // to the fundamental
    double amplitude;
    double decay;      // time constant, seconds
};

// Partials above 10 kHz are skipped: they would only add hiss. A note cut short fades over its
// last few tens of milliseconds instead of stopping.
Mono modal(double hz, double seconds, const std::vector<Partial>& partials, double attack = 0.002);

Mono marimba(double hz, double seconds);       // warm wooden bar, short
Mono glockenspiel(double hz, double seconds);  // small steel bar, bright and long
Mono chime(double hz, double seconds);         // soft bell with a near-harmonic ring
Mono glass(double hz, double seconds);         // crystal: pure, with a faint beating shimmer

}  // namespace soundgen

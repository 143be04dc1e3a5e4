#pragma once
// Band-limited oscillators. Frequencies may change over time (glides, vibrato) through a callback.
#include <functional>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

enum class Wave {
    Sine,
    Triangle,    // odd harmonics, falling fast: flute-like
    SoftSquare,  // odd harmonics with extra roll-off: toy organ, never buzzy
    SoftSaw,     // all harmonics with extra roll-off: the raw stuff of brass and pads
};

using FrequencyCurve = std::function<double(double seconds)>;

// One oscillator over n samples; harmonics above ~11 kHz are left out so nothing sounds shrill.
Mono oscillate(std::size_t n, Wave wave, const FrequencyCurve& frequency, double startPhase = 0.0);
Mono oscillate(std::size_t n, Wave wave, double frequency, double startPhase = 0.0);

// Frequency curves.
FrequencyCurve constantHz(double hz);
FrequencyCurve exponentialGlide(double fromHz, double toHz, double seconds);
FrequencyCurve withVibrato(FrequencyCurve base, double rateHz, double depthSemitones, double delaySeconds);

// Two-operator FM: a sine carrier whose phase a sine modulator bends; the index falls with time
// constant indexDecay (seconds), so the tone starts bright and mellows like a struck bar.
Mono fmTone(std::size_t n, double carrierHz, double ratio, double index, double indexDecay);

}  // namespace soundgen

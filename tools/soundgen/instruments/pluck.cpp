/*
 * Makes a string tone by feeding a short noise burst back into the output one pitch period later,
 * a little weaker on each trip. excitation supplies exactly one delay's worth of noise, and the
 * loop in pluck recirculates it. The period is split between whole samples, an averaging filter
 * and an allpass, so pitch is not rounded to whole samples.
 */
#include "tools/soundgen/instruments/pluck.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/noise.h"

namespace soundgen {
namespace {

Mono excitation(std::size_t length, double hz, double brightness, std::uint64_t seed) {
    Mono burst = whiteNoise(length, seed);
    lowPass(burst, std::clamp(hz * (2.0 + 14.0 * brightness), 300.0, 9000.0));
    double mean = 0;
    for (float s : burst) mean += s;
    mean /= static_cast<double>(length);
    // The loop passes a constant offset as readily as the tone, so it is removed before it can
    // circulate.
    for (auto& s : burst) s = static_cast<float>(s - mean);
    return burst;
}

}  // namespace

Mono pluck(double hz, double seconds, double brightness, double decay, std::uint64_t seed) {
    const std::size_t n = samplesFor(seconds);
    // The loop delays by N samples, half a sample in the averaging filter and `frac` in the allpass.
    const double period = kSampleRate / hz;
    std::size_t delay = static_cast<std::size_t>(std::floor(period - 0.5));
    double frac = period - 0.5 - static_cast<double>(delay);
    // Keeps frac within 0.2 to 1.2: a period of 100.6 gives delay 100 and frac 0.1, which become
    // 99 and 1.1.
    if (frac < 0.2) { delay -= 1; frac += 1.0; }
    const double c = (1.0 - frac) / (1.0 + frac);
    // Gain for one trip: after `decay` seconds, hz * decay trips have multiplied to 1/e.
    const double loss = std::exp(-1.0 / (hz * decay));
    const Mono burst = excitation(delay, hz, brightness, seed);
    Mono out(n, 0.0f);
    double apIn = 0, apOut = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double fed = 0.0;
        if (i >= delay + 1) fed = 0.5 * (out[i - delay] + out[i - delay - 1]);
        else if (i >= delay) fed = 0.5 * out[i - delay];
        const double ap = c * fed + apIn - c * apOut;
        apIn = fed;
        apOut = ap;
        out[i] = static_cast<float>((i < burst.size() ? burst[i] : 0.0) + loss * ap);
    }
    applyEnvelope(out, strike(n, 0.002, 1e9));
    return out;
}

}  // namespace soundgen

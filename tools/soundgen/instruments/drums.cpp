/*
 * Synthesises percussion from tones and filtered noise, each shaped by a strike envelope. The
 * pitched drums and the kick take a tonal body and mix a quieter noise layer over its start to
 * suggest the contact. The snap and the shaker are noise throughout, with the seed chosen by the
 * caller.
 */
#include "tools/soundgen/instruments/drums.h"

#include <cmath>

#include "tools/soundgen/instruments/mallets.h"
#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"
#include "tools/soundgen/synth/oscillator.h"

namespace soundgen {

Mono softKick() {
    const std::size_t n = samplesFor(0.35);
    Mono body = oscillate(n, Wave::Sine, exponentialGlide(140.0, 48.0, 0.09));
    applyEnvelope(body, strike(n, 0.003, 0.11));
    Mono knock = whiteNoise(samplesFor(0.02), 5);
    lowPass(knock, 900.0);
    applyEnvelope(knock, strike(knock.size(), 0.001, 0.004));
    mixInto(body, knock, 0, 0.3);
    return body;
}

Mono fingerSnap(std::uint64_t seed) {
    const std::size_t n = samplesFor(0.16);
    Mono env(n, 0.0f);
    // The bursts go into the envelope rather than the sound, so one stretch of noise runs through
    // them all. They last 10 ms and start at 0, 8 and 17 ms, so neighbours overlap slightly.
    for (double at : {0.0, 0.008, 0.017}) {
        Mono burst = strike(samplesFor(0.01), 0.0008, 0.003);
        mixAt(env, burst, at, 0.8);
    }
    // The tail starts with the third burst and ends at 17 + 140 = 157 ms, inside the 160 ms
    // buffer.
    mixAt(env, strike(samplesFor(0.14), 0.002, 0.035), 0.017, 1.0);
    // Keeps the envelope at the length of the noise it is applied to, whatever the mixing did to
    // it.
    env.resize(n);
    Mono noise = whiteNoise(n, seed);
    bandPass(noise, 1400.0, 0.8);
    Mono upper = whiteNoise(n, seed + 1);
    bandPass(upper, 2600.0, 1.4);
    mixInto(noise, upper, 0, 0.5);
    lowPass(noise, 6000.0);
    applyEnvelope(noise, env);
    return noise;
}

Mono shaker(std::uint64_t seed, double accent) {
    // Accent 0 gives 70 ms and accent 1 gives 110 ms; the decay below grows along with it, from 18
    // to 30 ms.
    const std::size_t n = samplesFor(0.07 + 0.04 * accent);
    Mono noise = whiteNoise(n, seed);
    highPass(noise, 3800.0);
    soften(noise, 7000.0 + 1000.0 * accent);
    applyEnvelope(noise, strike(n, 0.007, 0.018 + 0.012 * accent));
    return noise;
}

Mono woodBlock(double hz) {
    Mono out = modal(hz, 0.09, {{1.0, 1.0, 0.025}, {2.7, 0.3, 0.012}}, 0.001);
    Mono tap = whiteNoise(samplesFor(0.006), 3);
    // The tap's band follows the pitch, so an 800 Hz block gets noise around 1600 Hz.
    bandPass(tap, hz * 2.0, 1.0);
    applyEnvelope(tap, strike(tap.size(), 0.0005, 0.0015));
    mixInto(out, tap, 0, 0.25);
    return out;
}

Mono timpani(double hz, double seconds) {
    const std::size_t n = samplesFor(seconds);
    Mono out = modal(hz, seconds, {{1.0, 1.0, 0.6}, {1.5, 0.5, 0.4}, {1.98, 0.25, 0.3}, {2.44, 0.1, 0.2}}, 0.004);
    Mono skin = pinkNoise(n, 17);
    lowPass(skin, 500.0);
    applyEnvelope(skin, strike(n, 0.002, 0.05));
    mixInto(out, skin, 0, 0.4);
    return out;
}

}  // namespace soundgen

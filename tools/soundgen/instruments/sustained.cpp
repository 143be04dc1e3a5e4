/*
 * Each voice renders held plus release seconds of raw tone, colours it by filtering or layering,
 * and applies its ADSR envelope last. Sizing the buffer from the same release that shapes the
 * envelope keeps the two in step, so a changed release needs no other edit.
 */
#include "tools/soundgen/instruments/sustained.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"
#include "tools/soundgen/synth/oscillator.h"

namespace soundgen {

Mono softBrass(double hz, double held) {
    const Adsr shape{0.035, 0.15, 0.75, 0.18};
    const std::size_t n = samplesFor(held + shape.release);
    Mono tone = oscillate(n, Wave::SoftSaw, withVibrato(constantHz(hz), 5.2, 0.12, 0.25));
    sweep(tone, FilterKind::LowPass, [hz](double t) {
        // The cutoff climbs from 1.3 to 4.5 times the pitch in 60 ms: 572 to 1980 Hz for a 440 Hz
        // note. The 4500 Hz cap matters only for notes above 1000 Hz.
        const double swell = std::min(1.0, t / 0.06);
        return std::min(hz * (1.3 + 3.2 * swell) , 4500.0);
    }, 0.9);
    applyEnvelope(tone, adsr(n, shape, held));
    return tone;
}

Mono roundBass(double hz, double held) {
    const Adsr shape{0.006, 0.3, 0.45, 0.07};
    const std::size_t n = samplesFor(held + shape.release);
    Mono tone = oscillate(n, Wave::Sine, hz);
    mixInto(tone, oscillate(n, Wave::Sine, 2.0 * hz), 0, 0.22);
    mixInto(tone, oscillate(n, Wave::Triangle, hz), 0, 0.15);
    applyEnvelope(tone, adsr(n, shape, held));
    return tone;
}

Mono warmPad(double hz, double held) {
    const Adsr shape{0.35, 0.4, 0.8, 0.6};
    const std::size_t n = samplesFor(held + shape.release);
    Mono tone(n, 0.0f);
    for (double cents : {-7.0, 0.0, 7.0}) {
        // The last oscillator argument becomes 0, 1/3 and 2/3, so the three detuned copies do not
        // start in step; 0.33 each keeps their sum near one voice.
        mixInto(tone, oscillate(n, Wave::SoftSaw, hz * std::pow(2.0, cents / 1200.0), (cents + 7.0) / 21.0), 0, 0.33);
    }
    lowPass(tone, std::min(hz * 4.0, 1800.0), 0.6);
    applyEnvelope(tone, adsr(n, shape, held));
    return tone;
}

Mono flute(double hz, double held) {
    const Adsr shape{0.04, 0.1, 0.85, 0.12};
    const std::size_t n = samplesFor(held + shape.release);
    Mono tone = oscillate(n, Wave::Triangle, withVibrato(constantHz(hz), 5.0, 0.15, 0.3));
    // Seeding from the pitch gives a repeated note the same breath on every render.
    Mono breath = pinkNoise(n, static_cast<std::uint64_t>(hz * 7.0));
    bandPass(breath, hz * 2.0, 2.0);
    mixInto(tone, breath, 0, 0.08);
    applyEnvelope(tone, adsr(n, shape, held));
    return tone;
}

}  // namespace soundgen

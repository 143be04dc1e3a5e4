// Button and panel sounds: short, soft, wooden and bubbly.
#include "tools/soundgen/instruments/mallets.h"
#include "tools/soundgen/recipes/recipes.h"
#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"
#include "tools/soundgen/synth/oscillator.h"
#include "tools/soundgen/synth/pitch.h"

namespace soundgen::recipes {
namespace {

// A sine whose pitch slides, under a struck envelope: the "bloop" of bubbles and pops.
Mono bloop(double fromHz, double toHz, double glideSeconds, double seconds, double tau) {
    // The glide and the decay are timed separately, so the pitch can settle before the sound has
    // died away, as in click: a 15 ms glide in a 70 ms sound.
    const std::size_t n = samplesFor(seconds);
    Mono tone = oscillate(n, Wave::Sine, exponentialGlide(fromHz, toHz, glideSeconds));
    applyEnvelope(tone, strike(n, 0.004, tau));
    return tone;
}

}  // namespace

Mono click() {
    Mono out = bloop(900.0, 1500.0, 0.015, 0.07, 0.014);
    // A single partial with a 6 ms decay; 30 ms is five time constants, leaving under 1 percent.
    Mono tick = modal(2200.0, 0.03, {{1.0, 1.0, 0.006}}, 0.001);
    mixInto(out, tick, 0, 0.25);
    return out;
}

Mono appearSound() {
    Mono out = bloop(380.0, 900.0, 0.12, 0.3, 0.08);
    // The notes rise with the bloop, G5 then C6; disSound reverses both the glide and the note
    // order.
    mixAt(out, marimba(midiToHz(note::G5), 0.3), 0.03, 0.6);
    mixAt(out, marimba(midiToHz(note::C6), 0.27), 0.09, 0.7);
    return out;
}

Mono disSound() {
    Mono out = bloop(820.0, 380.0, 0.14, 0.28, 0.07);
    mixAt(out, marimba(midiToHz(note::C6), 0.25), 0.0, 0.6);
    mixAt(out, marimba(midiToHz(note::G5), 0.22), 0.07, 0.6);
    return out;
}

Mono appearWindowSound() {
    const std::size_t n = samplesFor(0.3);
    Mono air = pinkNoise(n, 41);
    sweep(air, FilterKind::BandPass, exponentialGlide(500.0, 3200.0, 0.3), 1.6);
    // 0.14 s held plus 0.16 s release fills the 0.3 s buffer exactly. The release starts before
    // attack and decay, 0.17 s together, have finished.
    applyEnvelope(air, adsr(n, {0.12, 0.05, 0.8, 0.16}, 0.14));
    soften(air, 6000.0);
    Mono out = air;
    scale(out, 0.8);
    // Mixed in after the air has been softened, so the bells keep their brightness.
    mixAt(out, glockenspiel(midiToHz(note::E6), 0.26), 0.12, 0.35);
    mixAt(out, glockenspiel(midiToHz(note::G6), 0.2), 0.18, 0.25);
    return out;
}

}  // namespace soundgen::recipes

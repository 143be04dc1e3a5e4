// Sounds of the mini-games and the photo scenes: pickups, hits, misses, splashes and the camera.
#include <cmath>

#include "tools/soundgen/instruments/drums.h"
#include "tools/soundgen/instruments/mallets.h"
#include "tools/soundgen/instruments/sequence.h"
#include "tools/soundgen/instruments/sustained.h"
#include "tools/soundgen/recipes/recipes.h"
#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"
#include "tools/soundgen/synth/oscillator.h"
#include "tools/soundgen/synth/pitch.h"
#include "tools/soundgen/synth/space.h"

namespace soundgen::recipes {
using namespace note;
namespace {

// Glide time, total length and decay are independent: boom slides for 0.25 s inside a 0.6 s sound
// that decays with a 0.16 s constant.
Mono glidingTone(Wave wave, double fromHz, double toHz, double glide, double seconds, double tau) {
    const std::size_t n = samplesFor(seconds);
    Mono tone = oscillate(n, wave, exponentialGlide(fromHz, toHz, glide));
    applyEnvelope(tone, strike(n, 0.003, tau));
    return tone;
}

// Filtering comes before the envelope, so any ringing of the band-pass is faded along with the
// noise. The seed is given by the caller, which makes each burst repeatable.
Mono noiseBurst(double seconds, std::uint64_t seed, double bandHz, double q, double tau) {
    Mono burst = whiteNoise(samplesFor(seconds), seed);
    bandPass(burst, bandHz, q);
    applyEnvelope(burst, strike(burst.size(), 0.001, tau));
    return burst;
}

// Toy-organ tone for game pickups: a soft square, rounded off.
Mono toyTone(double hz, double seconds) {
    const std::size_t n = samplesFor(seconds);
    Mono tone = oscillate(n, Wave::SoftSquare, hz);
    lowPass(tone, 4500.0);
    // Held time plus the 0.06 s release equals the requested length, so `seconds` must exceed
    // 0.06. The shortest call here, 0.08 s, is held for 0.02 s.
    applyEnvelope(tone, adsr(n, {0.004, 0.08, 0.5, 0.06}, seconds - 0.06));
    return tone;
}

}  // namespace

Mono swoosh() {
    const std::size_t n = samplesFor(0.32);
    Mono air = pinkNoise(n, 7);
    sweep(air, FilterKind::BandPass, [](double t) {
        // The band rises from 450 Hz to 2650 Hz at 0.13 s, then falls to 1150 Hz at 0.32 s. Both
        // ramps are clamped, so `down` stays 0 until the peak.
        const double up = std::min(1.0, t / 0.13);
        const double down = std::max(0.0, (t - 0.13) / 0.19);
        return 450.0 + 2200.0 * up - 1500.0 * down;
    }, 1.4);
    // Held 0.15 s plus release 0.16 s ends 10 ms before the buffer does.
    applyEnvelope(air, adsr(n, {0.1, 0.04, 0.7, 0.16}, 0.15));
    soften(air, 5000.0);
    return air;
}

Mono ringBurst() {
    Mono out = glidingTone(Wave::Sine, 500.0, 1400.0, 0.04, 0.12, 0.03);
    Mono pop = noiseBurst(0.05, 21, 1800.0, 1.2, 0.01);
    soften(pop, 5000.0);
    // The pop sits right on the start of the tone; the two glass notes follow at 35 and 70 ms,
    // each quieter than the layer before.
    mixInto(out, pop, 0, 0.5);
    mixAt(out, glass(midiToHz(E6), 0.22), 0.035, 0.45);
    mixAt(out, glass(midiToHz(G6), 0.2), 0.07, 0.35);
    return out;
}

Mono boom() {
    // A soft, round thump: a low sine falling, and a dull puff of air.
    Mono out = glidingTone(Wave::Sine, 120.0, 42.0, 0.25, 0.6, 0.16);
    // The triangle brings overtones the sine lacks, and its decay is half as long, so the tone
    // darkens as it fades.
    mixInto(out, glidingTone(Wave::Triangle, 180.0, 70.0, 0.2, 0.4, 0.08), 0, 0.3);
    Mono puff = pinkNoise(samplesFor(0.5), 31);
    sweep(puff, FilterKind::LowPass, exponentialGlide(1400.0, 180.0, 0.35), 0.7);
    applyEnvelope(puff, strike(puff.size(), 0.004, 0.12));
    mixInto(out, puff, 0, 0.9);
    return out;
}

Mono cardFlip() {
    Mono out = noiseBurst(0.03, 51, 2600.0, 1.5, 0.006);
    // The second slap comes 45 ms later, lower and longer than the first, together with a quiet
    // wood block that gives it body.
    mixAt(out, noiseBurst(0.04, 52, 1600.0, 1.2, 0.01), 0.045, 0.8);
    mixAt(out, woodBlock(900.0), 0.045, 0.25);
    soften(out, 5000.0);
    return out;
}

Mono pairFound() {
    // Two pairs, E5 with G5 and then C6 with E6 after 90 ms. Notes without a fourth value take the
    // default gain of 1.0, and marimba fits Voice as it stands.
    Mono out = play({{0.0, E5, 0.3}, {0.0, G5, 0.3, 0.7}, {0.09, C6, 0.4}, {0.09, E6, 0.4, 0.6}}, marimba);
    mixAt(out, glockenspiel(midiToHz(G6), 0.35), 0.09, 0.3);
    addRoom(out, {0.45, 0.5, 1.0}, 0.3, 0.15);
    return out;
}

Mono liftStart() {
    // The floor bell, then the car's motor humming up.
    Mono out = chime(midiToHz(E6), 1.2);
    const std::size_t n = samplesFor(1.1);
    Mono hum = oscillate(n, Wave::SoftSaw, exponentialGlide(55.0, 82.0, 1.0));
    lowPass(hum, 400.0);
    Mono whirr = pinkNoise(n, 71);
    bandPass(whirr, 300.0, 0.8);
    mixInto(hum, whirr, 0, 0.5);
    // 0.8 s held plus 0.3 s release matches the 1.1 s buffer. The slow attack lets the bell speak
    // first.
    applyEnvelope(hum, adsr(n, {0.35, 0.2, 0.8, 0.3}, 0.8));
    mixAt(out, hum, 0.18, 0.55);
    // Added once bell and motor are mixed, so both share one room.
    addRoom(out, {0.4, 0.6, 1.0}, 0.25, 0.2);
    return out;
}

Mono coinPickup() {
    Mono out = toyTone(midiToHz(B5), 0.08);
    // Enters 5 ms before the first tone ends, so the two join without a gap.
    mixAt(out, toyTone(midiToHz(E6), 0.26), 0.075, 1.0);
    mixAt(out, glockenspiel(midiToHz(E6), 0.3), 0.075, 0.35);
    return out;
}

Mono crystalPickup() {
    // E6, B6 and E7 start 60 ms apart and overlap, each softer than the last.
    Mono out = play({{0.0, E6, 0.35}, {0.06, B6, 0.35, 0.8}, {0.12, E7, 0.3, 0.4}}, glass);
    addRoom(out, {0.5, 0.4, 1.0}, 0.4, 0.15);
    return out;
}

Mono wrong() {
    // "Uh-oh": a falling minor third, soft and low.
    const Voice soft = [](double hz, double s) {
        // toyTone has already cut at 4500 Hz; this second, lower cut takes off more of its edge.
        Mono tone = toyTone(hz, s);
        lowPass(tone, 1400.0);
        return tone;
    };
    // The first note ends at 0.13 s and the second starts at 0.16 s, leaving a 30 ms gap between
    // the syllables.
    return play({{0.0, G4, 0.13}, {0.16, E4, 0.22}}, soft);
}

Mono splash() {
    // A plop into the pot: a bubble, a small splash and two late bubbles.
    Mono out = glidingTone(Wave::Sine, 260.0, 900.0, 0.07, 0.16, 0.05);
    Mono spray = pinkNoise(samplesFor(0.3), 81);
    bandPass(spray, 1300.0, 0.9);
    soften(spray, 4500.0);
    applyEnvelope(spray, strike(spray.size(), 0.006, 0.07));
    mixAt(out, spray, 0.01, 0.8);
    // The late bubbles start at 0.16 and 0.26 s, each higher, shorter and quieter than the one
    // before. The first begins just as the opening bubble's buffer ends.
    mixAt(out, glidingTone(Wave::Sine, 500.0, 1200.0, 0.03, 0.07, 0.02), 0.16, 0.4);
    mixAt(out, glidingTone(Wave::Sine, 650.0, 1500.0, 0.025, 0.06, 0.015), 0.26, 0.3);
    return out;
}

Mono fillUp() {
    // Filling up: a rising tone that bubbles as it climbs.
    const std::size_t n = samplesFor(0.42);
    Mono tone = oscillate(n, Wave::Triangle, exponentialGlide(midiToHz(C5), midiToHz(C6), 0.35));
    for (std::size_t i = 0; i < n; ++i) {
        // The level swings between 0.5 and 1.0, 22 times a second, which makes about nine bubbles
        // in 0.42 s.
        tone[i] *= static_cast<float>(0.75 + 0.25 * std::sin(6.283185307179586 * 22.0 * secondsAt(i)));
    }
    applyEnvelope(tone, adsr(n, {0.03, 0.1, 0.8, 0.08}, 0.34));
    lowPass(tone, 3000.0);
    // Added after the low-pass so the bell stays bright. It starts near the top of the climb and
    // rings until 0.58 s, past the end of the tone.
    mixAt(tone, glockenspiel(midiToHz(C7), 0.25), 0.33, 0.25);
    return tone;
}

Mono photoSnap() {
    // Tapping a photo: a bright pop with a glint.
    Mono out = glidingTone(Wave::Sine, 600.0, 1300.0, 0.02, 0.09, 0.025);
    Mono pop = noiseBurst(0.04, 91, 1500.0, 0.9, 0.008);
    soften(pop, 5000.0);
    // The noise gives the tap its attack, while the two bells after it supply the glint.
    mixInto(out, pop, 0, 0.6);
    mixAt(out, glockenspiel(midiToHz(G6), 0.2), 0.02, 0.3);
    mixAt(out, glockenspiel(midiToHz(C7), 0.18), 0.05, 0.25);
    return out;
}

Mono shutter() {
    // Camera: the blind opens and closes, two dry clicks with a short whirr between.
    Mono out = noiseBurst(0.03, 101, 2200.0, 2.0, 0.005);
    mixInto(out, woodBlock(1100.0), 0, 0.35);
    Mono whirr = whiteNoise(samplesFor(0.07), 102);
    bandPass(whirr, 3000.0, 1.5);
    applyEnvelope(whirr, adsr(whirr.size(), {0.02, 0.01, 0.6, 0.03}, 0.04));
    // The 70 ms whirr runs from 0.02 to 0.09 s, ending exactly where the second click begins;
    // moving either click means adjusting its length.
    mixAt(out, whirr, 0.02, 0.2);
    mixAt(out, noiseBurst(0.04, 103, 1700.0, 2.0, 0.007), 0.09, 0.9);
    mixAt(out, woodBlock(800.0), 0.09, 0.35);
    // Softening the whole mix at the end treats clicks, wood and whirr alike.
    soften(out, 6000.0);
    return out;
}

}  // namespace soundgen::recipes

/*
 * Builds tones sample by sample, either by summing weighted harmonics or by bending a sine's phase
 * with another sine. The frequency is a callback asked once per sample for its value at that time.
 * Curves can therefore be nested, as when a vibrato wraps a glide, and a plain number goes through
 * the same path as a constant curve.
 */
#include "tools/soundgen/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHighestPartialHz = 11000.0;

double partialWeight(Wave wave, int k) {
    switch (wave) {
        case Wave::Sine: return k == 1 ? 1.0 : 0.0;
        case Wave::Triangle: return (k % 2 == 1) ? ((k / 2) % 2 == 0 ? 1.0 : -1.0) / (k * k) : 0.0;
        case Wave::SoftSquare: return (k % 2 == 1) ? std::exp(-0.12 * k) / k : 0.0;
        case Wave::SoftSaw: return std::exp(-0.08 * k) / k;
    }
    return 0.0;
}

double waveValue(Wave wave, double phase, double hz) {
    if (wave == Wave::Sine) return std::sin(kTwoPi * phase);
    // Partials stop at 11 kHz: a 440 Hz note gets 25, notes under about 183 Hz hit the cap of 60,
    // and a note above 11 kHz still keeps its fundamental.
    const int highest = std::clamp(static_cast<int>(kHighestPartialHz / std::max(hz, 1.0)), 1, 60);
    double sum = 0.0;
    for (int k = 1; k <= highest; ++k) {
        const double w = partialWeight(wave, k);
        if (w != 0.0) sum += w * std::sin(kTwoPi * phase * k);
    }
    return sum;
}

double peakScale(Wave wave) {
    switch (wave) {
        case Wave::Sine: return 1.0;
        case Wave::Triangle: return 1.2;
        case Wave::SoftSquare: return 1.1;
        case Wave::SoftSaw: return 0.75;
    }
    return 1.0;
}

}  // namespace

Mono oscillate(std::size_t n, Wave wave, const FrequencyCurve& frequency, double startPhase) {
    Mono out(n);
    double phase = startPhase;
    const double scale = peakScale(wave);
    for (std::size_t i = 0; i < n; ++i) {
        const double hz = frequency(secondsAt(i));
        out[i] = static_cast<float>(scale * waveValue(wave, phase, hz));
        phase += hz / kSampleRate;
        // Phase counts cycles and accumulates, so a changing pitch bends the wave without a jump.
        // Dropping whole cycles alters nothing, because every partial is an integer multiple.
        phase -= std::floor(phase);
    }
    return out;
}

Mono oscillate(std::size_t n, Wave wave, double frequency, double startPhase) {
    return oscillate(n, wave, constantHz(frequency), startPhase);
}

FrequencyCurve constantHz(double hz) {
    return [hz](double) { return hz; };
}

FrequencyCurve exponentialGlide(double fromHz, double toHz, double seconds) {
    return [=](double t) {
        // Equal times give equal pitch ratios: 220 to 880 Hz passes 440 halfway. Past the end the
        // target holds. fromHz must not be zero.
        const double x = std::clamp(t / std::max(seconds, 1e-6), 0.0, 1.0);
        return fromHz * std::pow(toHz / fromHz, x);
    };
}

FrequencyCurve withVibrato(FrequencyCurve base, double rateHz, double depthSemitones, double delaySeconds) {
    return [=](double t) {
        // The wobble grows from nothing over 0.15 s once the delay has passed.
        const double fadeIn = std::clamp((t - delaySeconds) / 0.15, 0.0, 1.0);
        const double bend = depthSemitones * fadeIn * std::sin(kTwoPi * rateHz * t);
        return base(t) * std::pow(2.0, bend / 12.0);
    };
}

Mono fmTone(std::size_t n, double carrierHz, double ratio, double index, double indexDecay) {
    Mono out(n);
    const double modHz = carrierHz * ratio;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        const double depth = index * std::exp(-t / indexDecay);
        out[i] = static_cast<float>(std::sin(kTwoPi * carrierHz * t + depth * std::sin(kTwoPi * modHz * t)));
    }
    return out;
}

}  // namespace soundgen

/*
 * Builds gain curves one sample at a time and multiplies them into sounds. Both curve makers use
 * the same raised-cosine ramp and finish with fadeEdges, so a curve cut short by n still comes
 * down to zero. The curve is a separate buffer, normally made with the sound's own length and then
 * applied.
 */
#include "tools/soundgen/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMinimumAttack = 0.001;

double raisedCosine(double x) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(x, 0.0, 1.0)); }

}  // namespace

Mono adsr(std::size_t n, const Adsr& s, double held) {
    Mono env(n);
    const double attack = std::max(s.attack, kMinimumAttack);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        double level;
        if (t < attack) {
            level = raisedCosine(t / attack);
        } else if (t < attack + s.decay) {
            // With a zero decay the test above fails, so this never divides by zero.
            level = 1.0 + (s.sustain - 1.0) * raisedCosine((t - attack) / s.decay);
        } else {
            level = s.sustain;
        }
        // The release scales the level reached so far, so a gate that closes during the attack or
        // decay falls from there without a jump.
        if (t >= held) {
            const double atGate = t - held;
            level *= 1.0 - raisedCosine(atGate / std::max(s.release, kMinimumAttack));
        }
        env[i] = static_cast<float>(level);
    }
    fadeEdges(env, 0.0, 0.003);
    return env;
}

Mono strike(std::size_t n, double attack, double tau) {
    Mono env(n);
    attack = std::max(attack, kMinimumAttack);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        const double rise = raisedCosine(t / attack);
        env[i] = static_cast<float>(rise * std::exp(-std::max(0.0, t - attack) / tau));
    }
    // The tail fade takes a fifth of the sound, at most 20 ms, so it can't swallow a short one: a
    // 0.02 s tick fades over its last 4 ms.
    fadeEdges(env, 0.0, std::min(0.02, secondsAt(n) * 0.2));
    return env;
}

void applyEnvelope(Mono& signal, const Mono& envelope) {
    const std::size_t n = std::min(signal.size(), envelope.size());
    for (std::size_t i = 0; i < n; ++i) signal[i] *= envelope[i];
    // Past the envelope's end the sound is silenced, not left at full level.
    for (std::size_t i = n; i < signal.size(); ++i) signal[i] = 0.0f;
}

void fadeEdges(Mono& signal, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = signal.size();
    const std::size_t in = std::min(n, samplesFor(fadeInSeconds));
    const std::size_t out = std::min(n, samplesFor(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(raisedCosine(double(i) / in));
    for (std::size_t i = 0; i < out; ++i) {
        signal[n - 1 - i] *= static_cast<float>(raisedCosine(double(i) / out));
    }
}

}  // namespace soundgen

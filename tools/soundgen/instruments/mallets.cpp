/*
 * Builds struck, tuned sounds by adding up sine partials that die away at their own rates. modal
 * does the synthesis, and the instruments differ in the ratios, amplitudes and decays they hand
 * it; marimba also mixes in a short noise tap for the mallet.
 */
#include "tools/soundgen/instruments/mallets.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHighestHz = 10000.0;

}  // namespace

Mono modal(double hz, double seconds, const std::vector<Partial>& partials, double attack) {
    const std::size_t n = samplesFor(seconds);
    Mono out(n, 0.0f);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // Partials above the limit are left out, not lowered: a 2000 Hz glockenspiel keeps 2.76
        // (5520 Hz) but loses 5.40 (10800 Hz).
        if (f > kHighestHz) continue;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = secondsAt(i);
            out[i] += static_cast<float>(p.amplitude * std::exp(-t / p.decay) * std::sin(kTwoPi * f * t));
        }
    }
    // The partials have already decayed on their own, so the huge decay time leaves only the
    // attack to take effect.
    applyEnvelope(out, strike(n, attack, 1e9));
    // The closing fade is 30% of a short sound, 27 ms for 0.09 s, and stops growing at 80 ms.
    fadeEdges(out, 0.0, std::min(0.08, 0.3 * seconds));
    return out;
}

Mono marimba(double hz, double seconds) {
    // Tuned bar: the overtones sit two octaves and a little over three octaves up.
    const double body = std::clamp(60.0 / hz, 0.18, 0.6);
    // The fundamental's decay shortens as the pitch rises: 0.6 s at 100 Hz, 0.3 s at 200 Hz and
    // 0.18 s from about 333 Hz up. The overtones scale with it.
    Mono out = modal(hz, seconds, {{1.0, 1.0, body}, {3.99, 0.28, body * 0.22}, {9.9, 0.06, body * 0.08}}, 0.0015);
    Mono mallet = whiteNoise(samplesFor(0.012), 11);
    lowPass(mallet, std::min(hz * 4.0, 3000.0));
    applyEnvelope(mallet, strike(mallet.size(), 0.001, 0.003));
    mixInto(out, mallet, 0, 0.15);
    // Holds the result to the requested length, even for a note shorter than the 12 ms tap.
    out.resize(samplesFor(seconds));
    return out;
}

Mono glockenspiel(double hz, double seconds) {
    return modal(hz, seconds, {{1.0, 1.0, 0.9}, {2.76, 0.35, 0.3}, {5.40, 0.12, 0.12}, {8.93, 0.04, 0.05}}, 0.002);
}

Mono chime(double hz, double seconds) {
    return modal(hz, seconds,
                 {{1.0, 1.0, 1.1}, {2.0, 0.45, 0.7}, {3.0, 0.2, 0.35}, {4.17, 0.1, 0.22}, {5.43, 0.05, 0.14}},
                 0.003);
}

Mono glass(double hz, double seconds) {
    // The partial at 1.003 beats slowly against the fundamental, three times a second at 1000 Hz,
    // which gives the tone its shimmer.
    return modal(hz, seconds,
                 {{1.0, 1.0, 0.8}, {1.003, 0.6, 0.8}, {2.32, 0.25, 0.3}, {4.25, 0.08, 0.12}}, 0.003);
}

}  // namespace soundgen

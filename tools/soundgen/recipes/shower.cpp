// The shower tools' sounds, played looped while a tool is held. Each is built on a circle: strokes
// and drops that run past the end continue at the start, and the filters run as if already playing.
#include <cmath>

#include "tools/soundgen/recipes/recipes.h"
#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/loop.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"
#include "tools/soundgen/synth/oscillator.h"

namespace soundgen::recipes {
namespace {

constexpr double kPi = 3.141592653589793;

// A rubbing texture: band-limited noise whose level swells with every stroke.
Mono strokes(double cycleSeconds, int strokeCount, std::uint64_t seed, double lowHz, double highHz, double depth) {
    const std::size_t n = samplesFor(cycleSeconds);
    Mono noise = processAsLoop(pinkNoise(n, seed), [=](Mono& s) {
        highPass(s, lowHz, 0.6);
        soften(s, highHz);
    });
    for (std::size_t i = 0; i < n; ++i) {
        const double phase = static_cast<double>(strokeCount) * static_cast<double>(i) / static_cast<double>(n);
        const double swell = std::pow(std::sin(kPi * phase), 2.0);
        noise[i] *= static_cast<float>(1.0 - depth + depth * swell);
    }
    return noise;
}

// Small bubbly chirps scattered around the circle.
void scatterChirps(Mono& loop, int count, std::uint64_t seed, double lowHz, double highHz, double gain) {
    Random random(seed);
    for (int k = 0; k < count; ++k) {
        const double from = random.between(lowHz, highHz);
        const std::size_t m = samplesFor(random.between(0.015, 0.035));
        Mono chirp = oscillate(m, Wave::Sine, exponentialGlide(from, from * 1.6, secondsAt(m)));
        applyEnvelope(chirp, strike(m, 0.002, secondsAt(m) * 0.3));
        const auto at = static_cast<std::size_t>(random.uniform() * static_cast<double>(loop.size()));
        mixWrapped(loop, chirp, at, gain * random.between(0.5, 1.0));
    }
}

}  // namespace

Mono scrub() {
    Mono loop = strokes(2.0, 4, 111, 700.0, 3000.0, 0.75);
    scatterChirps(loop, 14, 112, 1500.0, 3000.0, 0.25);
    return loop;
}

Mono showerWater() {
    const double cycle = 3.0;
    Mono loop = strokes(cycle, 3, 121, 350.0, 4500.0, 0.12);
    scatterChirps(loop, 40, 122, 1200.0, 3800.0, 0.2);
    return loop;
}

Mono towelRub() {
    return strokes(2.0, 3, 131, 180.0, 1600.0, 0.8);
}

}  // namespace soundgen::recipes

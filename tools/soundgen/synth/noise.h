#pragma once
// Seeded noise: the same seed always gives the same sound.
#include <cstdint>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next();
    double uniform();                      // [0, 1)
    double between(double lo, double hi);  // [lo, hi)
    float bipolar() { return static_cast<float>(2.0 * uniform() - 1.0); }

private:
    std::uint64_t state_;
};

Mono whiteNoise(std::size_t n, std::uint64_t seed);
// Equal energy per octave: softer and warmer than white noise (water, wind, rubbing cloth).
Mono pinkNoise(std::size_t n, std::uint64_t seed);

}  // namespace soundgen

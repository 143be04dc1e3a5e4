/*
 * Makes repeatable random numbers and fills buffers with noise from them. Each draw advances the
 * generator's one state, so adding, removing or reordering draws changes the values that follow
 * for the same seed.
 */
#include "tools/soundgen/synth/noise.h"

namespace soundgen {

std::uint64_t Random::next() {
    // splitmix64: tiny, fast and well mixed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so 1.0 is never
// reached.
double Random::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Random::between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

Mono whiteNoise(std::size_t n, std::uint64_t seed) {
    Random random(seed);
    Mono out(n);
    for (auto& s : out) s = random.bipolar();
    return out;
}

Mono pinkNoise(std::size_t n, std::uint64_t seed) {
    Random random(seed);
    Mono out(n);
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (auto& s : out) {
        const double w = random.bipolar();
        // Filters with different memories add up to the pink slope; this slowest one remembers
        // some 900 samples.
        b0 = 0.99886 * b0 + w * 0.0555179;
        b1 = 0.99332 * b1 + w * 0.0750759;
        b2 = 0.96900 * b2 + w * 0.1538520;
        b3 = 0.86650 * b3 + w * 0.3104856;
        b4 = 0.55000 * b4 + w * 0.5329522;
        b5 = -0.7616 * b5 - w * 0.0168980;
        s = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.2);
        // Set after the output, so it adds the previous sample's noise.
        b6 = w * 0.115926;
    }
    return out;
}

}  // namespace soundgen

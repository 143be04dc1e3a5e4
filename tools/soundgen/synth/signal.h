#pragma once
// Sample buffers shared by the whole synthesiser: float samples in [-1, 1] at one fixed rate.
#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;

    explicit Stereo(std::size_t n = 0) : left(n, 0.0f), right(n, 0.0f) {}
    std::size_t size() const { return left.size(); }
};

inline std::size_t samplesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline double secondsAt(std::size_t index) { return static_cast<double>(index) / kSampleRate; }

}  // namespace soundgen

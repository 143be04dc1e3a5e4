/*
 * Implements the time-based effects on circular delay lines that are read and written once per
 * sample. Chorus reads one line at two moving points, echo feeds a separate wet buffer back into
 * itself, and the room sends one mono sum through two slightly different banks of combs and
 * allpasses. The filters carry state from sample to sample, so samples must be processed in order,
 * and each call builds fresh, silent lines.
 */
#include "tools/soundgen/synth/space.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/soundgen/synth/envelope.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float readFractional(const Mono& line, std::size_t write, double delaySamples) {
    const std::size_t n = line.size();
    // Adding n keeps the position positive for delays up to the line's length. With n = 2205,
    // write = 10 and a delay of 529.2, pos is 1685.8, so the result is 20% of sample 1685 and 80%
    // of sample 1686.
    const double pos = static_cast<double>(write + n) - delaySamples;
    const std::size_t i0 = static_cast<std::size_t>(std::floor(pos));
    const double frac = pos - std::floor(pos);
    const float a = line[i0 % n];
    const float b = line[(i0 + 1) % n];
    return static_cast<float>(a + (b - a) * frac);
}

class Comb {
public:
    explicit Comb(std::size_t length) : line_(length, 0.0f) {}
    float process(float x, double feedback, double damping) {
        const float out = line_[pos_];
        filtered_ = static_cast<float>(out * (1.0 - damping) + filtered_ * damping);
        // The old sample was read before this overwrite, so the delay is exactly the line's
        // length. Smoothing inside the loop makes high frequencies fade faster with each pass.
        line_[pos_] = static_cast<float>(x + filtered_ * feedback);
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    Mono line_;
    std::size_t pos_ = 0;
    float filtered_ = 0.0f;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : line_(length, 0.0f) {}
    float process(float x) {
        const float delayed = line_[pos_];
        // An impulse of 1 leaves as -1 at once, then as 1, 0.5, 0.25 and so on, one line length
        // apart, which thickens the combs' echoes.
        line_[pos_] = x + delayed * 0.5f;
        pos_ = (pos_ + 1) % line_.size();
        return delayed - x;
    }

private:
    Mono line_;
    std::size_t pos_ = 0;
};

// One side of the room: eight damped combs in parallel, then four allpasses in series.
class RoomSide {
public:
    explicit RoomSide(std::size_t spread) {
        // The unequal lengths keep the combs' repeats from falling together; spread lengthens
        // every line so that two sides fed the same input ring differently.
        for (std::size_t c : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs_.emplace_back(c + spread);
        for (std::size_t a : {556, 441, 341, 225}) allpasses_.emplace_back(a + spread);
    }
    float process(float x, double feedback, double damping) {
        float sum = 0.0f;
        for (auto& comb : combs_) sum += comb.process(x, feedback, damping);
        for (auto& allpass : allpasses_) sum = allpass.process(sum);
        return sum;
    }

private:
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};

}  // namespace

Stereo chorus(const Mono& input, const ChorusSettings& s) {
    Stereo out(input.size());
    // The line holds 50 ms, so delay plus depth must stay below that, and depth must not exceed
    // the delay. The defaults sweep between 9 and 15 ms.
    Mono line(samplesFor(0.05), 0.0f);
    const double centre = s.delayMs * 0.001 * kSampleRate;
    const double depth = s.depthMs * 0.001 * kSampleRate;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const std::size_t write = i % line.size();
        line[write] = input[i];
        const double phase = kTwoPi * s.rateHz * secondsAt(i);
        const float l = readFractional(line, write, centre + depth * std::sin(phase));
        const float r = readFractional(line, write, centre + depth * std::sin(phase + 3.141592653589793));
        out.left[i] = static_cast<float>(input[i] * (1.0 - s.mix) + l * s.mix);
        out.right[i] = static_cast<float>(input[i] * (1.0 - s.mix) + r * s.mix);
    }
    return out;
}

void echo(Mono& signal, double delaySeconds, double feedback, double mix) {
    const std::size_t delay = std::max<std::size_t>(1, samplesFor(delaySeconds));
    Mono wet(signal.size(), 0.0f);
    float dark = 0.0f;
    for (std::size_t i = delay; i < signal.size(); ++i) {
        // A delay of at least one sample means wet[i - delay] is already final. The dry signal
        // stays untouched until the last loop; mixing earlier would feed the repeats back twice.
        const float fed = signal[i - delay] + wet[i - delay] * static_cast<float>(feedback);
        dark = 0.6f * dark + 0.4f * fed;  // each repeat a bit duller
        wet[i] = dark;
    }
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += static_cast<float>(wet[i] * mix);
}

Stereo room(const Stereo& input, const RoomSettings& s) {
    constexpr float kInputGain = 0.015f;
    // For sizes 0 to 1 this gives 0.7 to 0.98, staying under 1 so that the tail dies away.
    const double feedback = 0.7 + 0.28 * s.size;
    const double damping = 0.4 * s.damping + 0.1;
    RoomSide left(0), right(23);
    Stereo out(input.size());
    // The two weights add up to 1: width 1 keeps the sides apart, width 0 gives both the same
    // average.
    const double wide = 0.5 + 0.5 * s.width;
    const double narrow = 0.5 - 0.5 * s.width;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const float x = (input.left[i] + input.right[i]) * kInputGain;
        const float l = left.process(x, feedback, damping);
        const float r = right.process(x, feedback, damping);
        out.left[i] = static_cast<float>(l * wide + r * narrow);
        out.right[i] = static_cast<float>(r * wide + l * narrow);
    }
    return out;
}

void addRoom(Mono& signal, const RoomSettings& settings, double wet, double tailSeconds) {
    // Padding comes before the copies below, so the room keeps running through the added silence
    // and its tail is captured.
    signal.resize(signal.size() + samplesFor(tailSeconds), 0.0f);
    Stereo input(0);
    input.left = signal;
    input.right = signal;
    const Stereo reverb = room(input, settings);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Averaging both sides cancels the width weights, so settings.width has no effect here.
        signal[i] += static_cast<float>(wet * 0.5 * (reverb.left[i] + reverb.right[i]));
    }
    fadeEdges(signal, 0.0, std::min(tailSeconds, 0.3));
}

}  // namespace soundgen

/*
 * Measures loudness and peaks, and sets levels from them. Measuring goes from ear weighting to
 * block powers to a gated mean, which is turned into dB. Levelling applies one fixed gain from
 * that measurement, then limits what passes the ceiling. The limiter works out the gain each
 * sample needs, spreads it in time and applies the same curve to both sides, which must be equally
 * long.
 */
#include "tools/soundgen/synth/loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"

namespace soundgen {
namespace {

constexpr double kBlockSeconds = 0.1;
constexpr double kHopSeconds = 0.025;
constexpr double kRelativeGateDb = -10.0;
constexpr double kSilenceDb = -120.0;

// The floor keeps silence finite. With minus infinity, levelTo would multiply zeros by an infinite
// gain and get NaN.
double toDb(double power) { return power > 1e-12 ? 10.0 * std::log10(power) : kSilenceDb; }

Mono earWeighted(const Mono& signal) {
    Mono w = signal;
    filter(w, {FilterKind::HighShelf, 1681.0, 0.707, 4.0});
    filter(w, {FilterKind::HighPass, 38.0, 0.5});
    return w;
}

std::vector<double> blockPowers(const Mono& w) {
    const std::size_t block = samplesFor(kBlockSeconds);
    const std::size_t hop = samplesFor(kHopSeconds);
    std::vector<double> powers;
    // A sound no longer than one block is measured whole, so it still yields one value.
    if (w.size() <= block) {
        double sum = 0;
        for (float s : w) sum += double(s) * s;
        powers.push_back(w.empty() ? 0.0 : sum / w.size());
        return powers;
    }
    // Blocks overlap by three quarters: a one-second sound gives 37 of them. A remainder too short
    // for a full block is not measured.
    for (std::size_t start = 0; start + block <= w.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) sum += double(w[i]) * w[i];
        powers.push_back(sum / block);
    }
    return powers;
}

double meanOf(const std::vector<double>& values, double floorPower) {
    double sum = 0;
    std::size_t count = 0;
    for (double v : values) {
        if (v >= floorPower) { sum += v; ++count; }
    }
    return count ? sum / count : 0.0;
}

// Two passes: the first mean sets a gate 10 dB below itself, and the second averages what passes.
// Powers 0.1, 0.1 and 0.001 average 0.067, so the gate is 0.0067 and the result 0.1; a quiet tail
// doesn't make the sound count as softer.
double gatedPower(const Mono& signal) {
    const auto powers = blockPowers(earWeighted(signal));
    const double ungated = meanOf(powers, 1e-7);  // ignore true silence
    return meanOf(powers, ungated * std::pow(10.0, kRelativeGateDb / 10.0));
}

double peakOf(const Mono& signal) {
    float peak = 0.0f;
    for (float s : signal) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Gain needed per sample, then held early enough (look-ahead) and released slowly, then smoothed
// by a moving average no longer than the look-ahead, so the gain never lets a peak through.
Mono limiterGain(const Mono& needed) {
    const std::size_t ahead = samplesFor(0.003);
    const double release = 1.0 / samplesFor(0.08);
    const std::size_t n = needed.size();
    Mono held(n, 1.0f);
    std::deque<std::size_t> window;  // indices with increasing needed gain
    // Walks backwards so that the window holds the samples from k to k + ahead. Larger or equal
    // gains are dropped from the back, which leaves the smallest at the front; held[k] is thus the
    // lowest gain needed within the next 3 ms.
    for (std::size_t k = n + ahead; k-- > 0;) {
        if (k < n) {
            while (!window.empty() && needed[window.back()] >= needed[k]) window.pop_back();
            window.push_back(k);
        }
        while (!window.empty() && window.front() > k + ahead) window.pop_front();
        if (k < n) held[k] = window.empty() ? 1.0f : needed[window.front()];
    }
    double level = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        // The gain drops at once but climbs by a fixed step: from 0.5 back to 1 takes 40 ms.
        level = std::min<double>(held[i], level + release);
        held[i] = static_cast<float>(level);
    }
    Mono smooth(n);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += held[i];
        // The average covers ahead + 1 samples, and each of those held gains already allows for
        // sample i, so their mean can't exceed needed[i]. A longer average would break this.
        if (i >= ahead + 1) sum -= held[i - ahead - 1];
        smooth[i] = static_cast<float>(sum / std::min(i + 1, ahead + 1));
    }
    return smooth;
}

Mono neededGain(const Mono& left, const Mono& right, double ceiling) {
    Mono needed(left.size(), 1.0f);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // The louder side decides for both, so limiting doesn't shift the stereo image. With a
        // ceiling of 0.891, a peak of 1.5 needs a gain of 0.594.
        const float a = std::max(std::fabs(left[i]), std::fabs(right[i]));
        if (a > ceiling) needed[i] = static_cast<float>(ceiling / a);
    }
    return needed;
}

}  // namespace

double loudnessDb(const Mono& signal) { return toDb(gatedPower(signal)); }

double loudnessDb(const Stereo& signal) {
    return toDb(0.5 * (gatedPower(signal.left) + gatedPower(signal.right)));
}

// Silence reads as -180 dB, not minus infinity.
double peakDb(const Mono& signal) { return 20.0 * std::log10(std::max<double>(peakOf(signal), 1e-9)); }

double peakDb(const Stereo& signal) { return std::max(peakDb(signal.left), peakDb(signal.right)); }

void limit(Stereo& signal, double ceilingDb) {
    const double ceiling = std::pow(10.0, ceilingDb / 20.0);
    const Mono gain = limiterGain(neededGain(signal.left, signal.right, ceiling));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal.left[i] *= gain[i];
        signal.right[i] *= gain[i];
    }
}

void levelTo(Stereo& signal, double targetDb, double ceilingDb) {
    // From -23 dB to a target of -16 dB the gain is 7 dB, or 2.24 times. Limiting comes afterwards
    // and can only lower the level, so a heavily limited sound may end below the target.
    const double gain = std::pow(10.0, (targetDb - loudnessDb(signal)) / 20.0);
    scale(signal.left, gain);
    scale(signal.right, gain);
    limit(signal, ceilingDb);
}

void levelTo(Mono& signal, double targetDb, double ceilingDb) {
    // Two equal sides have the same mean power as the one signal, so the stereo path gives the
    // mono result.
    Stereo both(0);
    both.left = signal;
    both.right = signal;
    levelTo(both, targetDb, ceilingDb);
    signal = both.left;
}

}  // namespace soundgen

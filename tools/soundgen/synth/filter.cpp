/*
 * Turns a filter shape into five coefficients and runs samples through them, changing the signal
 * in place. Each call to filter or sweep makes its own Biquad, which starts from rest, so nothing
 * carries over between calls. A loop therefore needs processAsLoop around these calls, or the cold
 * start is heard at the seam.
 */
#include "tools/soundgen/synth/filter.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void Biquad::tune(const FilterShape& shape) {
    // The corner stays below half the sample rate, where these formulas stop working, and the
    // floor on q below avoids a division by zero.
    const double hz = std::clamp(shape.hz, 10.0, 0.45 * kSampleRate);
    const double w = 6.283185307179586 * hz / kSampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(shape.q, 0.05));
    // Half the gain in dB, because the formulas apply it twice: +4 dB gives a = 1.26, and a * a =
    // 1.58 is the full boost.
    const double a = std::pow(10.0, shape.gainDb / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (shape.kind) {
        case FilterKind::LowPass:
            b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case FilterKind::HighPass:
            b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case FilterKind::BandPass:  // 0 dB at the centre
            b0 = alpha; b1 = 0; b2 = -alpha;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case FilterKind::Peak:
            b0 = 1 + alpha * a; b1 = -2 * cw; b2 = 1 - alpha * a;
            a0 = 1 + alpha / a; a1 = -2 * cw; a2 = 1 - alpha / a;
            break;
        case FilterKind::HighShelf: {
            const double s = 2 * std::sqrt(a) * alpha;
            b0 = a * ((a + 1) + (a - 1) * cw + s);
            b1 = -2 * a * ((a - 1) + (a + 1) * cw);
            b2 = a * ((a + 1) + (a - 1) * cw - s);
            a0 = (a + 1) - (a - 1) * cw + s;
            a1 = 2 * ((a - 1) - (a + 1) * cw);
            a2 = (a + 1) - (a - 1) * cw - s;
            break;
        }
    }
    // Dividing by a0 here saves process() that step for each sample.
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
}

float Biquad::process(float x) {
    // The state is past input and output, not values tied to the coefficients, so tune() can
    // change these mid-signal. Outputs are remembered as doubles, before rounding to float.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return static_cast<float>(y);
}

void filter(Mono& signal, const FilterShape& shape) {
    Biquad biquad(shape);
    for (auto& s : signal) s = biquad.process(s);
}

void soften(Mono& signal, double hz) {
    // Two second-order stages with these q values make a fourth-order Butterworth: 0.541 * 1.307 =
    // 0.707, so the level at hz is 3 dB down, with no bump before it.
    filter(signal, {FilterKind::LowPass, hz, 0.541});
    filter(signal, {FilterKind::LowPass, hz, 1.307});
}

void sweep(Mono& signal, FilterKind kind, const std::function<double(double)>& hzAt, double q) {
    constexpr std::size_t kRetuneEvery = 16;
    Biquad biquad({kind, hzAt(0.0), q});
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The corner holds for 16 samples at a time, which spares a sine, cosine and power per
        // sample.
        if (i % kRetuneEvery == 0) biquad.tune({kind, hzAt(secondsAt(i)), q});
        signal[i] = biquad.process(signal[i]);
    }
}

}  // namespace soundgen

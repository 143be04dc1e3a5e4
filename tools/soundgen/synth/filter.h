#pragma once
// Second-order filters (the usual audio-cookbook biquads) and a cutoff that can move over time.
#include <functional>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

enum class FilterKind { LowPass, HighPass, BandPass, HighShelf, Peak };

struct FilterShape {
    FilterKind kind = FilterKind::LowPass;
    double hz = 1000.0;
    double q = 0.707;
    double gainDb = 0.0;  // shelf and peak only
};

class Biquad {
public:
    explicit Biquad(const FilterShape& shape) { tune(shape); }
    void tune(const FilterShape& shape);  // keeps the state, so a sweep stays smooth
    float process(float x);
    void reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void filter(Mono& signal, const FilterShape& shape);
// Same, with the corner frequency following hzAt(seconds), re-tuned every few samples.
void sweep(Mono& signal, FilterKind kind, const std::function<double(double)>& hzAt, double q);

// Convenience wrappers used all over the recipes.
inline void lowPass(Mono& s, double hz, double q = 0.707) { filter(s, {FilterKind::LowPass, hz, q}); }
inline void highPass(Mono& s, double hz, double q = 0.707) { filter(s, {FilterKind::HighPass, hz, q}); }
inline void bandPass(Mono& s, double hz, double q) { filter(s, {FilterKind::BandPass, hz, q}); }
// A steep (fourth-order) low-pass: takes the hiss off noise-based sounds.
void soften(Mono& signal, double hz);

}  // namespace soundgen

#pragma once
// Measuring and levelling. Loudness is the mean power of the sound's loud part (gated blocks) after
// the usual ear weighting (bass counts less, presence a little more), in dB relative to full scale.
#include "tools/soundgen/synth/signal.h"

namespace soundgen {

double loudnessDb(const Mono& signal);
double loudnessDb(const Stereo& signal);  // the mean of the two sides
double peakDb(const Mono& signal);
double peakDb(const Stereo& signal);

// Brings the signal's loudness to targetDb; peaks that would pass ceilingDb are held back by a
// look-ahead limiter whose gain moves smoothly (no distortion, no clicks).
void levelTo(Mono& signal, double targetDb, double ceilingDb);
void levelTo(Stereo& signal, double targetDb, double ceilingDb);

// The limiter on its own, for loops (run it through processAsLoop).
void limit(Stereo& signal, double ceilingDb);

}  // namespace soundgen

#pragma once
// The last step before a file: level every sound to the same loudness and keep peaks under the
// ceiling. One-shots get clean edges; loops keep their seam.
#include "tools/soundgen/synth/signal.h"

namespace soundgen {

inline constexpr double kEffectLoudnessDb = -18.0;
inline constexpr double kMusicLoudnessDb = -20.0;
inline constexpr double kCeilingDb = -1.5;

void masterOneShot(Mono& sound);
void masterLoop(Mono& loop, double loudnessDb);
void masterLoop(Stereo& loop, double loudnessDb);

}  // namespace soundgen

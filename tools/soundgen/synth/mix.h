#pragma once
// Putting sounds together: adding at an offset, gains, stereo placement, and loops that wrap.
#include <cstddef>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

void scale(Mono& signal, double gain);
// Adds source into target from sample `offset`, growing the target if the source runs past its end.
void mixInto(Mono& target, const Mono& source, std::size_t offset, double gain = 1.0);
void mixAt(Mono& target, const Mono& source, double atSeconds, double gain = 1.0);
// Adds into a loop: whatever runs past the end continues from the start, so tails cross the seam.
void mixWrapped(Mono& loop, const Mono& source, std::size_t offset, double gain = 1.0);
// Equal-power placement, pan -1 (left) .. +1 (right), wrapping like mixWrapped.
void panWrapped(Stereo& loop, const Mono& source, std::size_t offset, double gain, double pan);
void mixInto(Stereo& target, const Stereo& source, double gain = 1.0);

Mono repeatTimes(const Mono& cycle, int times);
// Removes any constant offset (a slow high-pass at 20 Hz).
void removeDc(Mono& signal);

}  // namespace soundgen

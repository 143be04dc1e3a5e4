/*
 * Lays copies of a cycle end to end, runs the effect over the whole strip and cuts out the last
 * copy, by which time the effect's memory holds the end of the copy before.
 */
#include "tools/soundgen/synth/loop.h"

#include "tools/soundgen/synth/mix.h"

namespace soundgen {
namespace {

// Counts back from the end, so the effect must keep the strip's length: an added tail would shift
// the cut.
Mono lastCycle(const Mono& tiled, std::size_t cycle) {
    return Mono(tiled.end() - static_cast<std::ptrdiff_t>(cycle), tiled.end());
}

}  // namespace

Mono processAsLoop(const Mono& cycle, const std::function<void(Mono&)>& effect, int warmup) {
    Mono tiled = repeatTimes(cycle, warmup + 1);
    effect(tiled);
    return lastCycle(tiled, cycle.size());
}

Stereo processAsLoop(const Stereo& cycle, const std::function<void(Stereo&)>& effect, int warmup) {
    Stereo tiled(0);
    tiled.left = repeatTimes(cycle.left, warmup + 1);
    tiled.right = repeatTimes(cycle.right, warmup + 1);
    effect(tiled);
    Stereo out(0);
    out.left = lastCycle(tiled.left, cycle.size());
    out.right = lastCycle(tiled.right, cycle.size());
    return out;
}

}  // namespace soundgen

/*
 * Cleans and levels finished sounds in place. One-shots are padded, trimmed, faded and then
 * levelled, while loops are filtered and limited through processAsLoop so the seam survives. The
 * mono loop goes through the stereo path.
 */
#include "tools/soundgen/mastering.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/loop.h"
#include "tools/soundgen/synth/loudness.h"
#include "tools/soundgen/synth/mix.h"

namespace soundgen {
namespace {

// Cuts the inaudible end of a tail (54 dB under the peak) so files stay short.
void trimTail(Mono& sound) {
    float peak = 0.0f;
    for (float s : sound) peak = std::max(peak, std::fabs(s));
    const float floor = peak * 0.002f;
    // In pure silence the floor is 0 and no sample is below it, so the length is kept.
    std::size_t end = sound.size();
    while (end > 0 && std::fabs(sound[end - 1]) < floor) --end;
    // Leaves 10 ms after the last audible sample, which the 10 ms closing fade in masterOneShot
    // then uses.
    sound.resize(std::min(sound.size(), end + samplesFor(0.01)));
}

}  // namespace

void masterOneShot(Mono& sound) {
    sound.resize(sound.size() + samplesFor(0.05), 0.0f);  // room for the DC filter to settle
    removeDc(sound);
    trimTail(sound);
    fadeEdges(sound, 0.0005, 0.01);
    levelTo(sound, kEffectLoudnessDb, kCeilingDb);
}

void masterLoop(Stereo& loop, double loudnessDb) {
    // A loop at -26 dB with a -20 dB target gets 6 dB, a factor of about 2.
    const double gain = std::pow(10.0, (loudnessDb - soundgen::loudnessDb(loop)) / 20.0);
    loop = processAsLoop(loop, [gain](Stereo& s) {
        removeDc(s.left);
        removeDc(s.right);
        scale(s.left, gain);
        scale(s.right, gain);
        limit(s, kCeilingDb);
    });
}

void masterLoop(Mono& loop, double loudnessDb) {
    Stereo both(0);
    both.left = loop;
    both.right = loop;
    masterLoop(both, loudnessDb);
    loop = both.left;
}

}  // namespace soundgen

/*
 * Adds sounds into longer buffers, sample by sample, with no clipping or levelling, so sums may
 * pass full scale. Plain mixing grows the target, while wrapped mixing keeps the loop's length and
 * folds the excess back to the start. The stereo versions apply the mono ones to each side.
 */
#include "tools/soundgen/synth/mix.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/synth/filter.h"

namespace soundgen {

void scale(Mono& signal, double gain) {
    for (auto& s : signal) s = static_cast<float>(s * gain);
}

void mixInto(Mono& target, const Mono& source, std::size_t offset, double gain) {
    // An offset past the target's end leaves silence in the gap.
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += static_cast<float>(source[i] * gain);
}

void mixAt(Mono& target, const Mono& source, double atSeconds, double gain) {
    mixInto(target, source, samplesFor(atSeconds), gain);
}

void mixWrapped(Mono& loop, const Mono& source, std::size_t offset, double gain) {
    const std::size_t n = loop.size();
    if (n == 0) return;
    // In a loop of 100, a source of 30 at offset 90 fills 90 to 99, then 0 to 19. A source longer
    // than the loop overlaps itself.
    for (std::size_t i = 0; i < source.size(); ++i) loop[(offset + i) % n] += static_cast<float>(source[i] * gain);
}

void panWrapped(Stereo& loop, const Mono& source, std::size_t offset, double gain, double pan) {
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * 3.141592653589793;
    // The square root of 2 keeps a centred sound at its plain gain on both sides; hard left gives
    // 1.41 and 0.
    mixWrapped(loop.left, source, offset, gain * std::cos(angle) * std::sqrt(2.0));
    mixWrapped(loop.right, source, offset, gain * std::sin(angle) * std::sqrt(2.0));
}

void mixInto(Stereo& target, const Stereo& source, double gain) {
    mixInto(target.left, source.left, 0, gain);
    mixInto(target.right, source.right, 0, gain);
}

Mono repeatTimes(const Mono& cycle, int times) {
    Mono out;
    // A negative count is clamped because the cast would turn it into a huge size; the result is
    // then empty.
    out.reserve(cycle.size() * static_cast<std::size_t>(std::max(times, 0)));
    for (int k = 0; k < times; ++k) out.insert(out.end(), cycle.begin(), cycle.end());
    return out;
}

void removeDc(Mono& signal) { highPass(signal, 20.0, 0.6); }

}  // namespace soundgen

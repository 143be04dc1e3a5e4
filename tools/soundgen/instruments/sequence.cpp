/*
 * Places rendered notes on a shared time line: run lays out evenly spaced notes and play mixes
 * each one in at its own start, so notes may overlap.
 */
#include "tools/soundgen/instruments/sequence.h"

#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/pitch.h"

namespace soundgen {

Mono play(const std::vector<NoteAt>& notes, const Voice& voice) {
    Mono out;
    for (const NoteAt& n : notes) mixAt(out, voice(midiToHz(n.midi), n.length), n.at, n.gain);
    return out;
}

std::vector<NoteAt> run(const std::vector<double>& midis, double start, double step, double length, double gain) {
    std::vector<NoteAt> notes;
    // Each start is computed from the index, so rounding errors do not add up.
    for (std::size_t i = 0; i < midis.size(); ++i) {
        notes.push_back({start + step * static_cast<double>(i), midis[i], length, gain});
    }
    return notes;
}

}  // namespace soundgen

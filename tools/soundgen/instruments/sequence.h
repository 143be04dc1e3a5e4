#pragma once
// Notes in time for jingles: a list of (start, pitch, length) played on one voice.
#include <functional>
#include <vector>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

struct NoteAt {
    double at;       // seconds from the start
    double midi;     // MIDI note number (fractional for slight detune)
    double length;   // seconds the voice is asked to sound
    double gain = 1.0;
};

using Voice = std::function<Mono(double hz, double seconds)>;

Mono play(const std::vector<NoteAt>& notes, const Voice& voice);
// Same notes one after another, `step` seconds apart, each `length` long.
std::vector<NoteAt> run(const std::vector<double>& midis, double start, double step, double length,
                        double gain = 1.0);

}  // namespace soundgen

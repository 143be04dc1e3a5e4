// Purchases, fanfares and jingles. Everything in C major; the sad one is soft and short.
#include "tools/soundgen/instruments/drums.h"
#include "tools/soundgen/instruments/mallets.h"
#include "tools/soundgen/instruments/pluck.h"
#include "tools/soundgen/instruments/sequence.h"
#include "tools/soundgen/instruments/sustained.h"
#include "tools/soundgen/recipes/recipes.h"
#include "tools/soundgen/synth/envelope.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"
#include "tools/soundgen/synth/pitch.h"
#include "tools/soundgen/synth/space.h"

namespace soundgen::recipes {
using namespace note;
namespace {

// The drawer's ratchet: a few small metallic ticks.
Mono ratchet() {
    Mono out;
    for (int k = 0; k < 3; ++k) {
        Mono tick = whiteNoise(samplesFor(0.02), 60 + k);
        bandPass(tick, 2300.0 + 300.0 * k, 3.0);
        applyEnvelope(tick, strike(tick.size(), 0.0008, 0.004));
        mixAt(out, tick, 0.035 * k, 0.8);
    }
    return out;
}

Mono chord(const std::vector<double>& midis, double at, double held, const Voice& voice, double gain) {
    std::vector<NoteAt> notes;
    for (double m : midis) notes.push_back({at, m, held, gain});
    return play(notes, voice);
}

}  // namespace

Mono kassaSound() {
    Mono out = ratchet();
    mixAt(out, woodBlock(700.0), 0.1, 0.6);
    Mono ching = play({{0.0, E6, 0.7, 1.0}, {0.0, C7, 0.7, 0.6}, {0.09, G6, 0.65, 0.9}, {0.09, E7, 0.6, 0.5}},
                      chime);
    mixAt(out, ching, 0.13, 1.0);
    addRoom(out, {0.45, 0.5, 1.0}, 0.35, 0.25);
    return out;
}

Mono newLevelSound() {
    // Ta-ta-ta taa, then up to the fifth over a held chord.
    Mono out = play({{0.0, G4, 0.09}, {0.11, G4, 0.09}, {0.22, G4, 0.09}, {0.33, C5, 0.28},
                     {0.64, E5, 0.13}, {0.8, G5, 0.7}},
                    softBrass);
    mixInto(out, chord({C4, E4, G4}, 0.8, 0.7, softBrass, 0.35), 0, 1.0);
    mixAt(out, timpani(midiToHz(C3), 0.6), 0.33, 0.5);
    mixAt(out, timpani(midiToHz(C3), 0.8), 0.8, 0.6);
    mixAt(out, play(run({C6, E6, G6, C7}, 0.0, 0.05, 0.6, 0.3), glockenspiel), 0.82, 1.0);
    addRoom(out, {0.7, 0.5, 1.0}, 0.45, 0.4);
    return out;
}

Mono winner() {
    // A bouncy marimba run, a climb to the octave, sparkles on top, round bass under.
    Mono out = play({{0.0, C5, 0.3}, {0.09, E5, 0.3}, {0.18, G5, 0.3}, {0.27, C6, 0.4},
                     {0.5, G5, 0.25}, {0.62, A5, 0.25}, {0.74, B5, 0.25}, {0.9, C6, 0.9}},
                    marimba);
    mixInto(out, play({{0.27, C7, 0.5, 0.3}, {0.9, C7, 0.9, 0.35}, {0.95, E7, 0.8, 0.2}}, glockenspiel), 0, 1.0);
    mixInto(out, play({{0.0, C3, 0.4}, {0.5, G2, 0.35}, {0.9, C3, 0.7}}, roundBass), 0, 0.7);
    mixInto(out, chord({E4, G4, C5}, 0.9, 0.8, warmPad, 0.25), 0, 1.0);
    mixAt(out, play(run({G6, C7, E7}, 0.0, 0.06, 0.6, 0.25), glockenspiel), 1.0, 1.0);
    addRoom(out, {0.6, 0.5, 1.0}, 0.4, 0.5);
    return out;
}

Mono finalSound() {
    // The grand one: a drum roll, the fanfare over I-IV-V-I, and a shower of bells.
    Mono out;
    for (int k = 0; k < 12; ++k) {
        mixAt(out, timpani(midiToHz(G2), 0.3), 0.05 * k, 0.15 + 0.035 * k);
    }
    mixInto(out, play({{0.6, G4, 0.1}, {0.72, C5, 0.1}, {0.84, E5, 0.1}, {0.96, G5, 0.4},
                       {1.4, A5, 0.27}, {1.7, B5, 0.27}, {2.0, C6, 0.75}},
                      softBrass), 0, 1.0);
    mixInto(out, chord({C4, E4, G4}, 0.96, 0.42, softBrass, 0.3), 0, 1.0);
    mixInto(out, chord({C4, F4, A4}, 1.4, 0.28, softBrass, 0.3), 0, 1.0);
    mixInto(out, chord({D4, G4, B4}, 1.7, 0.28, softBrass, 0.3), 0, 1.0);
    mixInto(out, chord({C4, E4, G4, C5}, 2.0, 0.75, softBrass, 0.28), 0, 1.0);
    mixInto(out, play({{0.96, C3, 0.4}, {1.4, F2, 0.28}, {1.7, G2, 0.28}, {2.0, C3, 0.75}}, roundBass), 0, 0.8);
    mixAt(out, timpani(midiToHz(C3), 0.9), 2.0, 0.8);
    mixAt(out, play(run({C6, E6, G6, C7, E7, G7}, 0.0, 0.05, 0.9, 0.3), glockenspiel), 2.02, 1.0);
    addRoom(out, {0.75, 0.5, 1.0}, 0.45, 0.4);
    return out;
}

Mono gameover() {
    // "Oh no": a gentle flute sinking by half steps, a soft low chord to land on.
    Mono out = play({{0.0, G4, 0.22}, {0.27, G4 - 1.0, 0.22}, {0.54, F4, 0.22}, {0.81, E4, 0.55}}, flute);
    mixInto(out, chord({C3, G3}, 0.81, 0.35, warmPad, 0.35), 0, 1.0);
    lowPass(out, 3500.0);
    addRoom(out, {0.55, 0.6, 1.0}, 0.35, 0.35);
    return out;
}

}  // namespace soundgen::recipes

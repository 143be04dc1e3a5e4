// Sparkles for coins, crystals, magic and the level light; all in C major pentatonic, like the music.
#include "tools/soundgen/instruments/mallets.h"
#include "tools/soundgen/instruments/pluck.h"
#include "tools/soundgen/instruments/sequence.h"
#include "tools/soundgen/recipes/recipes.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/pitch.h"
#include "tools/soundgen/synth/space.h"

namespace soundgen::recipes {
using namespace note;

Mono bril1() {
    // Coins: quick bright clinks, falling in level, with a small echo like coins settling.
    auto notes = run({C6, E6, G6, C7, G6, C7}, 0.0, 0.05, 0.6);
    for (std::size_t i = 0; i < notes.size(); ++i) notes[i].gain = 1.0 - 0.1 * static_cast<double>(i);
    Mono out = play(notes, glockenspiel);
    echo(out, 0.09, 0.3, 0.25);
    addRoom(out, {0.4, 0.6, 1.0}, 0.4, 0.2);
    return out;
}

Mono bril2() {
    // Crystals: glassy notes that shimmer, up and back down.
    Mono out = play(run({A5, E6, A6, C7, A6, E6}, 0.0, 0.065, 0.5), glass);
    addRoom(out, {0.65, 0.4, 1.0}, 0.6, 0.35);
    return out;
}

Mono bril3() {
    // A harp run up the scale.
    const Voice harp = [](double hz, double s) { return pluck(hz, s, 0.3, 0.5, static_cast<std::uint64_t>(hz)); };
    auto notes = run({C6, D6, E6, G6, A6, C7, D7, E7}, 0.0, 0.03, 0.3, 0.8);
    Mono out = play(notes, harp);
    soften(out, 7000.0);
    mixAt(out, glockenspiel(midiToHz(E7), 0.3), 0.24, 0.3);
    addRoom(out, {0.5, 0.5, 1.0}, 0.5, 0.25);
    return out;
}

Mono bril4() {
    // Level light: a bell chord rolled upward, ringing out.
    auto notes = run({C6, E6, G6, C7, E7}, 0.0, 0.07, 1.0);
    notes.back().gain = 0.7;
    Mono out = play(notes, chime);
    mixInto(out, play(run({C5, G5}, 0.0, 0.0, 1.1, 0.5), chime), 0, 1.0);
    addRoom(out, {0.75, 0.45, 1.0}, 0.6, 0.5);
    return out;
}

}  // namespace soundgen::recipes

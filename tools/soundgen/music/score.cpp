/*
 * Holds the score as data and expands it into timed notes. The tune is stored as pitch and length
 * pairs that melody turns into start times, while bassLine and offbeatStrums derive their patterns
 * from the chord list. All positions are in eighths from the top of the loop, so bar b starts at 8
 * * b in every part.
 */
#include "tools/soundgen/music/score.h"

#include "tools/soundgen/synth/pitch.h"

namespace soundgen::music {
using namespace note;
namespace {

struct Step {
    int midi;  // note::Rest for silence
    double eighths;
};

// Eight bars per line; each bar adds up to eight eighths.
const std::vector<Step>& tune() {
    // Start times are running sums, so one wrong length shifts everything after it. A' must begin
    // at eighth 64 and B at 128, because sectionOf picks the instruments by position.
    static const std::vector<Step> steps = {
        // A: the hook, twice, ending on a half close.
        {E5, 1}, {G5, 1}, {A5, 1}, {G5, 1}, {E5, 2}, {C5, 2},
        {A4, 2}, {C5, 1}, {E5, 1}, {D5, 2}, {C5, 2},
        {F5, 1}, {A5, 1}, {G5, 1}, {F5, 1}, {C5, 2}, {A4, 2},
        {D5, 3}, {E5, 1}, {D5, 2}, {B4, 2},
        {E5, 1}, {G5, 1}, {A5, 1}, {G5, 1}, {E5, 2}, {G5, 2},
        {C6, 2}, {B5, 1}, {A5, 1}, {E5, 4},
        {F5, 1}, {E5, 1}, {D5, 1}, {C5, 1}, {A4, 2}, {C5, 2},
        {D5, 2}, {B4, 2}, {G4, 2}, {Rest, 2},
        // A': the hook again, turning away through E minor and D minor.
        {E5, 1}, {G5, 1}, {A5, 1}, {G5, 1}, {E5, 2}, {C5, 2},
        {A4, 2}, {C5, 1}, {E5, 1}, {D5, 2}, {C5, 2},
        {F5, 1}, {A5, 1}, {G5, 1}, {F5, 1}, {C5, 2}, {A4, 2},
        {D5, 2}, {G5, 2}, {F5, 1}, {E5, 1}, {D5, 2},
        {E5, 1}, {G5, 1}, {B5, 1}, {G5, 1}, {E5, 2}, {B4, 2},
        {C5, 1}, {E5, 1}, {A5, 2}, {G5, 2}, {E5, 2},
        {F5, 2}, {E5, 1}, {D5, 1}, {A4, 2}, {D5, 2},
        {B4, 1}, {C5, 1}, {D5, 2}, {G5, 4},
        // B: longer notes, higher, then the climb back into the hook.
        {A5, 3}, {G5, 1}, {F5, 2}, {A5, 2},
        {G5, 3}, {F5, 1}, {D5, 2}, {B4, 2},
        {E5, 3}, {D5, 1}, {E5, 1}, {G5, 1}, {B5, 2},
        {A5, 4}, {E5, 2}, {C5, 2},
        {F5, 1}, {G5, 1}, {A5, 1}, {C6, 1}, {A5, 2}, {F5, 2},
        {G5, 1}, {A5, 1}, {B5, 1}, {D6, 1}, {B5, 2}, {G5, 2},
        {C6, 2}, {G5, 2}, {E5, 2}, {G5, 1}, {E5, 1},
        {D5, 2}, {E5, 1}, {D5, 1}, {B4, 2}, {G4, 2},
    };
    return steps;
}

Chord chordOn(int root, std::vector<int> tones) { return {root, std::move(tones)}; }

}  // namespace

// Tones are listed from low to high: strums are delayed and pads are panned in this order.
std::vector<Chord> progression() {
    const Chord c = chordOn(C2, {E4, G4, C5});
    const Chord am = chordOn(A2, {E4, A4, C5});
    const Chord f = chordOn(F2, {F4, A4, C5});
    const Chord g = chordOn(G2, {D4, G4, B4});
    const Chord em = chordOn(E2, {E4, G4, B4});
    const Chord dm = chordOn(D2, {D4, F4, A4});
    // The root is left to the bass; the upper tones carry the fifth, seventh and third.
    const Chord g7 = chordOn(G2, {D4, F4, B4});
    // One row per section of eight bars. The closing G7 pulls back to the C that opens the loop.
    return {c, am, f, g, c, am, f, g,
            c, am, f, g7, em, am, dm, g,
            f, g, em, am, f, g, c, g7};
}

std::vector<ScoreNote> melody() {
    std::vector<ScoreNote> notes;
    double at = 0;
    for (const Step& s : tune()) {
        // A rest adds no note but still moves time on. The first bar gives starts 0, 1, 2, 3, 4
        // and 6, and the next bar begins at 8.
        if (s.midi != Rest) notes.push_back({at, s.midi, s.eighths});
        at += s.eighths;
    }
    return notes;
}

std::vector<ScoreNote> bassLine(const std::vector<Chord>& chords) {
    // Root, root, fifth, octave, fifth: a walking bounce on every bar.
    std::vector<ScoreNote> notes;
    for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar) {
        const double top = bar * kEighthsPerBar;
        const int root = chords[bar].bassRoot;
        // A root of 36 gives 36, 36, 43, 48, 43. Each length ends before the next start, so the
        // held parts of the bass notes do not overlap.
        notes.push_back({top + 0, root, 2.5, 1.0});
        notes.push_back({top + 3, root, 0.9, 0.7});
        notes.push_back({top + 4, root + 7, 1.8, 0.85});
        notes.push_back({top + 6, root + 12, 0.9, 0.65});
        notes.push_back({top + 7, root + 7, 0.9, 0.6});
    }
    return notes;
}

std::vector<ScoreNote> offbeatStrums(const std::vector<Chord>& chords) {
    std::vector<ScoreNote> notes;
    for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            // The strums fall on eighths 1, 3, 5 and 7 of the bar; for bar 2 that is 17, 19, 21
            // and 23.
            const double at = bar * kEighthsPerBar + beat * 2 + 1;
            const double accent = (beat % 2 == 1) ? 1.0 : 0.85;
            // A chord's tones share one start and stay adjacent, which addStrums needs for its
            // string delays.
            for (int tone : chords[bar].tones) notes.push_back({at, tone, 0.9, accent});
        }
    }
    return notes;
}

}  // namespace soundgen::music

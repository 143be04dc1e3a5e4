// Who plays what in the loop: marimba lead (doubled by bells in A', by a flute in B), a ukulele-like
// pluck on the off-beats, a round bass, a soft pad under B, and light kick, snap and shaker.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/soundgen/instruments/drums.h"
#include "tools/soundgen/instruments/mallets.h"
#include "tools/soundgen/instruments/pluck.h"
#include "tools/soundgen/instruments/sustained.h"
#include "tools/soundgen/music/music.h"
#include "tools/soundgen/music/score.h"
#include "tools/soundgen/synth/filter.h"
#include "tools/soundgen/synth/loop.h"
#include "tools/soundgen/synth/mix.h"
#include "tools/soundgen/synth/noise.h"
#include "tools/soundgen/synth/pitch.h"
#include "tools/soundgen/synth/space.h"

namespace soundgen::music {
namespace {

// 12250 / 44100 is about 0.278 s.
constexpr double kEighthSeconds = static_cast<double>(kSamplesPerEighth) / kSampleRate;
// 24 * 8 * 12250 = 2,352,000 samples, about 53.3 s. Every bus has this length.
constexpr std::size_t kLoopSamples = static_cast<std::size_t>(kBars) * kEighthsPerBar * kSamplesPerEighth;
constexpr int kSectionA2 = 1;
constexpr int kSectionB = 2;
constexpr double kStrumGain = 1.0;

// Rounds to the nearest sample. Whole eighths land exactly; only fractional positions, such as the
// wood-block fill, need it. The position must not be negative, since the result is unsigned.
std::size_t sampleOf(double eighth) { return static_cast<std::size_t>(eighth * kSamplesPerEighth + 0.5); }

// Three mixes filled side by side: dry is heard directly, roomSend feeds the reverb, and strums
// stays mono until the chorus widens it.
struct Buses {
    Stereo dry{kLoopSamples};
    Stereo roomSend{kLoopSamples};
    Mono strums = Mono(kLoopSamples, 0.0f);

    // The send is a fraction of the gain, so changing a part's level keeps its share of reverb.
    void add(const Mono& sound, double eighth, double gain, double pan, double send) {
        panWrapped(dry, sound, sampleOf(eighth), gain, pan);
        panWrapped(roomSend, sound, sampleOf(eighth), gain * send, pan);
    }
};

void addLead(Buses& buses) {
    for (const ScoreNote& n : melody()) {
        const double hz = midiToHz(n.midi);
        const double seconds = n.eighths * kEighthSeconds;
        const int section = sectionOf(n.eighth);
        // Lets the bar ring on under the next note: one eighth lasts 0.278 s but sounds for 0.628
        // s.
        const double ring = std::max(seconds + 0.35, 0.6);
        if (section == kSectionB) {
            buses.add(flute(hz, seconds * 0.92), n.eighth, 0.32, 0.0, 0.35);
            buses.add(marimba(hz, ring), n.eighth, 0.5, 0.1, 0.25);
        } else {
            buses.add(marimba(hz, ring), n.eighth, 0.85, 0.0, 0.25);
        }
        if (section == kSectionA2) buses.add(glockenspiel(hz * 2.0, 0.8), n.eighth, 0.18, 0.35, 0.4);
    }
}

void addStrums(Buses& buses, const std::vector<Chord>& chords) {
    Random humanise(2024);
    std::uint64_t seed = 500;
    const auto notes = offbeatStrums(chords);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const ScoreNote& n = notes[i];
        // Relies on offbeatStrums listing each chord's notes together and on every chord having
        // three tones; the strings then start 0, 9 and 18 ms late.
        const double strumDelay = 0.009 * static_cast<double>(i % 3);  // low string first
        const double gain = n.gain * humanise.between(0.85, 1.0);
        // A new seed for each string keeps repeated notes from sounding identical, while the fixed
        // starting value makes every render the same.
        const Mono string = pluck(midiToHz(n.midi), 0.45, 0.35, 0.22, seed++);
        mixWrapped(buses.strums, string, sampleOf(n.eighth) + samplesFor(strumDelay), gain);
    }
}

void addBass(Buses& buses, const std::vector<Chord>& chords) {
    for (const ScoreNote& n : bassLine(chords)) {
        buses.add(roundBass(midiToHz(n.midi), n.eighths * kEighthSeconds), n.eighth, 0.45 * n.gain, 0.0, 0.0);
    }
}

void addPad(Buses& buses, const std::vector<Chord>& chords) {
    // Runs over bars 16 to 23, indexing chords by bar, so it needs checkScore to have confirmed
    // one chord per bar.
    for (int bar = kSectionB * kSectionBars; bar < kBars; ++bar) {
        const double top = bar * kEighthsPerBar;
        double pan = -0.4;
        for (int tone : chords[bar].tones) {
            // The key is held for 2.11 s of a 2.22 s bar, so the 0.6 s release blends into the
            // next chord. The three tones are panned -0.4, 0 and 0.4.
            buses.add(warmPad(midiToHz(tone - 12), kEighthsPerBar * kEighthSeconds * 0.95), top, 0.17, pan, 0.6);
            pan += 0.4;
        }
    }
}

void addDrums(Buses& buses) {
    // One kick serves every hit; snaps and shakers are rendered anew with their own seeds.
    const Mono kick = softKick();
    std::uint64_t seed = 900;
    for (int bar = 0; bar < kBars; ++bar) {
        const double top = bar * kEighthsPerBar;
        buses.add(kick, top, 0.45, 0.0, 0.0);
        buses.add(kick, top + 4, 0.38, 0.0, 0.0);
        buses.add(fingerSnap(seed++), top + 2, 0.42, 0.15, 0.3);
        buses.add(fingerSnap(seed++), top + 6, 0.42, 0.15, 0.3);
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const double accent = (e % 2 == 1) ? 1.0 : 0.3;
            // Off-beats are mixed at 0.16 and on-beats at 0.111.
            buses.add(shaker(seed++, accent), top + e, 0.09 + 0.07 * accent, -0.4, 0.1);
        }
        const bool endOfSection = (bar + 1) % kSectionBars == 0;
        if (endOfSection) {
            for (double e : {5.0, 5.67, 6.33, 7.0}) buses.add(woodBlock(1250.0), top + e, 0.14, 0.3, 0.2);
        }
    }
}

// Must run before the parts are added. The end of the last sounding note is compared with 192
// eighths; trailing rests go unseen, since melody drops them.
void checkScore() {
    const auto tune = melody();
    const ScoreNote& last = tune.back();
    if (last.eighth + last.eighths > kBars * kEighthsPerBar) throw std::logic_error("the tune runs past the loop");
    if (static_cast<int>(progression().size()) != kBars) throw std::logic_error("one chord per bar expected");
}

}  // namespace

Stereo renderLoop() {
    checkScore();
    const auto chords = progression();
    Buses buses;
    addLead(buses);
    addStrums(buses, chords);
    addBass(buses, chords);
    addPad(buses, chords);
    addDrums(buses);

    Stereo strums(0);
    strums.left = buses.strums;
    strums.right = buses.strums;
    // The chorus sweeps a whole number of times per loop, or its wobble would jump at the seam.
    const double loopSeconds = secondsAt(kLoopSamples);
    // With a 53.33 s loop, 0.5 Hz would give 26.67 sweeps; rounding to 27 sets the rate to about
    // 0.506 Hz.
    const double chorusRate = std::round(0.5 * loopSeconds) / loopSeconds;
    strums = processAsLoop(strums, [chorusRate](Stereo& s) {
        // Only the left channel is filtered because chorus reads just that one and its result
        // replaces both.
        lowPass(s.left, 5000.0);
        s = chorus(s.left, {14.0, 3.0, chorusRate, 0.45});
    });
    mixInto(buses.dry, strums, kStrumGain);
    mixInto(buses.roomSend, strums, kStrumGain * 0.2);

    // The reverb is rendered once from the full send, so every part and the strums must be in
    // roomSend by now.
    const Stereo wet = processAsLoop(buses.roomSend, [](Stereo& s) { s = room(s, {0.7, 0.55, 0.9}); });
    Stereo out = buses.dry;
    mixInto(out, wet, 1.0);
    return out;
}

}  // namespace soundgen::music

#pragma once
// The tune of the background loop: 24 bars in C major at 108 beats a minute, in three sections
// (A, A', B), written in eighth notes. 108 bpm makes an eighth exactly 12250 samples.
#include <vector>

namespace soundgen::music {

inline constexpr int kBars = 24;
inline constexpr int kEighthsPerBar = 8;
inline constexpr int kSamplesPerEighth = 12250;
inline constexpr int kSectionBars = 8;

struct ScoreNote {
    double eighth;   // start, from the top of the loop
    int midi;
    double eighths;  // length
    double gain = 1.0;
};

struct Chord {
    int bassRoot;            // MIDI note in the bass register
    std::vector<int> tones;  // close voicing around E4..C5
};

std::vector<Chord> progression();  // one chord per bar
std::vector<ScoreNote> melody();
std::vector<ScoreNote> bassLine(const std::vector<Chord>& chords);
std::vector<ScoreNote> offbeatStrums(const std::vector<Chord>& chords);

inline int sectionOf(double eighth) { return static_cast<int>(eighth) / (kSectionBars * kEighthsPerBar); }

}  // namespace soundgen::music

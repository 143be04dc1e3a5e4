#pragma once
#include <cmath>

namespace soundgen {

// Equal temperament, A4 = MIDI 69 = 440 Hz.
inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Note numbers used by the recipes, so melodies read like sheet music.
namespace note {
inline constexpr int C2 = 36, D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45, B2 = 47;
inline constexpr int C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59;
inline constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
inline constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83;
inline constexpr int C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95;
inline constexpr int C7 = 96, D7 = 98, E7 = 100, G7 = 103;
inline constexpr int Rest = -1;
}  // namespace note

}  // namespace soundgen

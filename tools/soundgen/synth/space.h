#pragma once
// Time-based effects: chorus, echo and a small room reverb.
#include "tools/soundgen/synth/signal.h"

namespace soundgen {

struct ChorusSettings {
    double delayMs = 12.0;  // centre of the moving delay
    double depthMs = 3.0;   // how far it moves
    double rateHz = 0.6;
    double mix = 0.4;       // 0 dry .. 1 only the moving copy
};
// Mono in, stereo out: the two sides move in opposite phase, which widens the sound.
Stereo chorus(const Mono& input, const ChorusSettings& settings);

// Repeats fading by `feedback` each time, every repeat a little darker.
void echo(Mono& signal, double delaySeconds, double feedback, double mix);

struct RoomSettings {
    double size = 0.7;     // 0 small .. 1 large
    double damping = 0.5;  // 0 bright .. 1 dark
    double width = 1.0;    // 0 mono .. 1 wide
};
// The reverberated part only (no dry signal), same length as the input: pad the input with
// silence first for the tail to ring out.
Stereo room(const Stereo& input, const RoomSettings& settings);

// Mono effect with room: appends `tailSeconds`, adds `wet` of the room's left side.
void addRoom(Mono& signal, const RoomSettings& settings, double wet, double tailSeconds);

}  // namespace soundgen

#pragma once
// Light percussion: nothing hard, nothing hissy.
#include <cstdint>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

Mono softKick();                              // round thump, no click
Mono fingerSnap(std::uint64_t seed);          // a small clap of three quick bursts
Mono shaker(std::uint64_t seed, double accent);  // accent 0..1 lengthens and brightens it
Mono woodBlock(double hz);                    // hollow tock
Mono timpani(double hz, double seconds);      // soft kettle drum

}  // namespace soundgen

#pragma once
// One small recipe per sound. Each returns the raw mix; main.cpp levels and writes it.
#include <vector>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

struct EffectRecipe {
    const char* name;  // file name without .wav
    bool loops;        // played looped while a tool is held: the end must flow into the start
    Mono (*render)();
};

const std::vector<EffectRecipe>& effectRecipes();

namespace recipes {
// Interface
Mono click();
Mono appearSound();
Mono disSound();
Mono appearWindowSound();
// Sparkles
Mono bril1();
Mono bril2();
Mono bril3();
Mono bril4();
// Rewards and progress
Mono kassaSound();
Mono newLevelSound();
Mono winner();
Mono finalSound();
Mono gameover();
// Mini-games and photo scenes
Mono swoosh();
Mono ringBurst();
Mono boom();
Mono cardFlip();
Mono pairFound();
Mono liftStart();
Mono coinPickup();
Mono crystalPickup();
Mono wrong();
Mono splash();
Mono fillUp();
Mono photoSnap();
Mono shutter();
// Shower tools (loops)
Mono scrub();
Mono showerWater();
Mono towelRub();
}  // namespace recipes

}  // namespace soundgen

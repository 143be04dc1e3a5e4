#pragma once
// The game's families of particle effects. Each preset takes the effect's own numbers as a ParticleDef
// written with designated initialisers and sets what makes the family, so a call reads as one value:
//     fx::sparkleBurst({.duration = 0.2f, .bursts = {{0, 22}}, .startSpeed = {1.5f, 3.5f}, .coneAngle = 180})
#include "platform/anim/particle_system.h"

namespace pirouelle::fx {

inline constexpr const char* kSparkle = "ui/fx/sparkle";
inline constexpr eng::Color kFadeOut{1, 1, 1, 0};

// Fades its particles out unless the look gives an end colour.
eng::ParticleDef fading(eng::ParticleDef look);
// One cycle of the look's bursts and nothing between them, fading; sparkles unless the look names a
// picture.
eng::ParticleDef sparkleBurst(eng::ParticleDef look);
// A steady flow, one-second cycles over and over, from each time its object is shown; fading.
eng::ParticleDef stream(eng::ParticleDef look);
// Coins or crystals (the picture) bursting up out of a counter and falling, waiting for their play().
eng::ParticleDef payment(int count, const std::string& picture);

// The dirty girl's look: a tear running down from an eye, and the stink rising from her.
eng::ParticleDef tearDrip(int sortingOrder);
eng::ParticleDef stinkCloud(int sortingOrder);

}  // namespace pirouelle::fx

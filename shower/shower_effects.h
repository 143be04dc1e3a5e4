#pragma once
// Small builders for the shower scene's particle effects: in the world, or over the interface at a
// point of the design screen.
#include <functional>
#include <string>

#include "platform/anim/particle_system.h"
#include "platform/core/object.h"

namespace pirouelle::shower {

using EffectSetUp = std::function<void(eng::ParticleSystem&)>;

// An effect under parent at a local position; it waits for play() unless setUp says otherwise.
eng::GameObject& worldEffect(eng::GameObject& parent, const std::string& name, eng::Vec2 at, int sortingOrder,
                             const EffectSetUp& setUp);
// An effect drawn over the canvas, emitting from a point of the design screen.
eng::GameObject& screenEffect(eng::GameObject& canvas, const std::string& name, eng::Vec2 screen,
                              const EffectSetUp& setUp);

// A one-off burst of n particles.
void burst(eng::ParticleSystem& p, int n);
// Keeps emitting while its object is shown.
void stream(eng::ParticleSystem& p, float rate);

// World degrees of the direction from one design-screen point to another (screen y runs down).
float screenDirection(eng::Vec2 from, eng::Vec2 to);

}  // namespace pirouelle::shower

#pragma once
// Small builders for the shower scene's particle effects: in the world, or over the interface at a
// point of the design screen.
#include <string>

#include "platform/anim/particle_system.h"
#include "platform/core/object.h"

namespace pirouelle::shower {

// An effect under parent at a local position, drawn in the world in sortingOrder.
eng::GameObject& worldEffect(eng::GameObject& parent, const std::string& name, eng::Vec2 at, int sortingOrder,
                             eng::ParticleDef def);
// An effect drawn over the canvas, emitting from a point of the design screen.
eng::GameObject& screenEffect(eng::GameObject& canvas, const std::string& name, eng::Vec2 screen,
                              eng::ParticleDef def);

// World degrees of the direction from one design-screen point to another (screen y runs down).
float screenDirection(eng::Vec2 from, eng::Vec2 to);

}  // namespace pirouelle::shower

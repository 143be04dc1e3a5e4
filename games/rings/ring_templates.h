#pragma once
// The objects the ring game creates while it runs: rings, the ball, the key, bursts and pop-ups.
#include <string>
#include <vector>

#include "games/rings/ring_geometry.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace pirouelle::rings {

// Draw order of the game's world pictures.
inline constexpr int kRingOrder = 20, kBallOrder = 24, kEffectOrder = 40;
inline constexpr float kBallRadius = 0.22f;
// The colour shapes: nearly the band's depth on a segment, most of the ball.
inline constexpr float kSegmentSymbolSize = 0.46f, kBallSymbolSize = 0.38f;

std::string segmentSprite(int width);
std::string segmentLineSprite(int width);
// A segment's outline from 0 to `width` degrees in its own space (the segment object turns to its start).
std::vector<eng::Vec2> arcOutline(int width);

// A ring: "segment0".. children (sprite, collider), RingScript with them in `list`.
eng::Template ringTemplate(const RingShape& shape);
// The ball: dynamic body without gravity, circle collider, BallRotate, a spinning "picture" and a shine.
eng::Template ballTemplate();
// The key that grows and flies into its slot (an interface image).
eng::Template keyTemplate();
// A burst of a segment in its colour (the caller sets the colour and plays it).
eng::Template burstTemplate();
eng::Template explosionTemplate();
eng::Template oopsTemplate();
eng::Template plusOneTemplate();

}  // namespace pirouelle::rings

#pragma once
// Where the bathroom's pieces stand (world units) and the washing's fixed numbers, shared by the
// scene's layout and the tools' behaviours.
#include "platform/core/math.h"

namespace pirouelle::shower {

// The finger hint's fingertip beside each tool (it points at the tool of the next step).
inline constexpr eng::Vec3 kHintWashcloth{1.516f, 0.592f, -2.52f};
inline constexpr eng::Vec3 kHintShower{-0.596f, 2.336f, -2.52f};
inline constexpr eng::Vec3 kHintTowel{1.516f, -1.44f, -2.52f};

// Physics steps of rubbing that build enough foam for the shower.
inline constexpr int kFoamSteps = 428;
inline constexpr int kBubblesPerStep = 4;
inline constexpr float kBubbleZ = -1.12f;
inline constexpr int kDrops = 25;
inline constexpr int kDropsDripStops = 17;

// The shower head: it slides over the girl between these x, and its hose stretches down.
inline constexpr float kShowerMinX = -0.6f, kShowerMaxX = 0.7f;
inline constexpr float kShowerRestX = -0.023f;
inline constexpr float kShowerZ = -1.22f;
inline constexpr float kHoseWidth = 1.32f, kHoseRest = 0.65f, kHoseStretch = 0.95f;
inline constexpr float kHeadRestY = -0.33f;   // the head's collider below the hose's top
inline constexpr float kWaterRestY = -0.51f;  // the water leaves the head's face here

// Rest places.
inline constexpr eng::Vec2 kGirlAt{0.0f, -0.9f};
inline constexpr float kGirlHeight = 6.0f;
inline constexpr eng::Vec3 kWashclothAt{1.86f, 0.98f, -1.3f};
inline constexpr eng::Vec3 kTowelAt{1.9f, -0.92f, -1.3f};
inline constexpr eng::Vec3 kShowerAt{kShowerRestX, 3.08f, kShowerZ};

}  // namespace pirouelle::shower

// Lining up a shot: where a segment's middle will be when a ball shot now reaches the ring.
#include <cmath>

#include "games/rings/ball_rotate.h"
#include "games/rings/ring_script.h"
#include "games/rings/rings.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace pirouelle {
namespace {

// A ball shot now meets the ring about this many frames later.
constexpr float kFlightFrames = 8;

float wrap180(float deg) {
    deg = std::fmod(deg + 180.0f, 360.0f);
    return (deg < 0 ? deg + 360.0f : deg) - 180.0f;
}

// A segment's width in degrees, read from its collider (the last point of the outer arc).
float arcWidth(const eng::GameObject& segment) {
    const auto* collider = segment.get<eng::PolygonCollider2D>();
    if (!collider || collider->points.size() < 2) return 0;
    const eng::Vec2 p = collider->points[collider->points.size() / 2 - 1];
    float w = eng::radToDeg(std::atan2(p.y, p.x));
    return w <= 0 ? w + 360 : w;
}

}  // namespace

bool Rings::shotLinedUp() const {
    if (!ball() || !ball()->flagpress || !ring()) return false;
    const float speed = ring()->speed;
    for (eng::GameObject* s : ring()->remaining()) {
        if (s->tag() != currentColor) continue;
        const float middle = s->worldRotation() + arcWidth(*s) / 2 + speed * kFlightFrames;
        // The ball comes from straight below the centre (-90 degrees).
        if (std::fabs(wrap180(middle + 90)) <= std::fabs(speed) * 0.6f + 0.2f) return true;
    }
    return false;
}

}  // namespace pirouelle

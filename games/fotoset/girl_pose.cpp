#include "games/fotoset/girl_pose.h"

#include <cmath>

namespace pirouelle {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kLean = 4.5f;      // degrees toward the flash
constexpr float kLift = 0.07f;     // world units of the little hop
constexpr float kPoseTime = 0.55f;
constexpr Breath kBreath{0.006f, 3.6f};
}  // namespace

void GirlPose::awake() { rest_ = object().localPosition(); }

void GirlPose::pose(float towardX) {
    // She leans into the shot: to her right for a camera on the right.
    lean_ = towardX >= 0 ? -kLean : kLean;
    poseAge_ = 0;
    // Smiling for the camera: eyes open.
    blink.keepOpen(kPoseTime);
}

void GirlPose::update(float dt) {
    time_ += dt;
    poseAge_ += dt;
    const float k = poseAge_ < kPoseTime ? std::sin(3.14159265f * poseAge_ / kPoseTime) : 0.0f;
    object().transform.localRotation = lean_ * k + 0.8f * std::sin(kTwoPi * time_ / 4.2f);
    object().transform.localScale = {1.0f + 0.02f * k, kBreath.scaleAt(time_) + 0.015f * k};
    object().setLocalPosition(eng::Vec3{rest_.x, rest_.y + kLift * k, rest_.z});
    blink.advance(dt);
}

}  // namespace pirouelle

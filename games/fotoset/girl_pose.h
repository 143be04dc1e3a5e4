#pragma once
// The model on the photo set: she breathes, blinks, and strikes a pose toward every flash (a lean and
// a small lift, easing back). Her object's origin is at her soles, so she leans from the floor up.
#include "platform/core/object.h"

namespace pirouelle {

class GirlPose : public eng::Component {
public:
    eng::GameObject *eye = nullptr, *closeEye = nullptr;

    // A photo taken at world x: she leans toward it.
    void pose(float towardX);

    void awake() override;
    void update(float dt) override;

private:
    void blink(float dt);

    float time_ = 0;
    float lean_ = 0;       // degrees, eased back to 0
    float poseAge_ = 10;   // seconds since the last pose
    float untilBlink_ = 2.8f;
    int gap_ = 0;
    bool shut_ = false;
    eng::Vec3 rest_{};
};

}  // namespace pirouelle

#pragma once
// The model on the photo set: she breathes, blinks, and strikes a pose toward every flash (a lean and
// a small lift, easing back). Her object's origin is at her soles, so she leans from the floor up.
#include "frame/doll/blink.h"

namespace pirouelle {

class GirlPose : public eng::Component {
public:
    Blink blink{{{3.1f, 4.3f, 2.6f, 5.0f, 3.7f}, 2.8f}};

    // A photo taken at world x: she leans toward it.
    void pose(float towardX);

    void awake() override;
    void update(float dt) override;

private:
    float time_ = 0;
    float lean_ = 0;       // degrees, eased back to 0
    float poseAge_ = 10;   // seconds since the last pose
    eng::Vec3 rest_{};
};

}  // namespace pirouelle

#pragma once
// On the ball: its picture spins; at its first contact it reports what it hit and goes; a ball that
// flew through a gap and left the top of the screen asks for a new one.
#include "platform/core/object.h"

namespace eng {
class RigidBody2D;
}

namespace pirouelle {

class Rings;

class BallRotate : public eng::Component {
public:
    static constexpr float kLeaveY = 6.0f;   // above the screen
    static constexpr float kSpin = -5.0f;    // degrees per frame

    eng::GameObject* t = nullptr;   // the picture that spins
    eng::RigidBody2D* rb = nullptr;
    Rings* rngs = nullptr;          // the controller, on "MainCamera"
    bool flagpress = false;         // may be shot
    bool flag = true;               // no contact yet

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onCollisionEnter(const eng::Contact& c) override;
};

}  // namespace pirouelle

#pragma once
// The lift car: moves one lane left or right on the buttons and the arrow keys, crashes on walls and
// counts the coins and crystals it touches. A move takes 0.07 seconds and always ends on a lane: a press
// during a move (a quick double tap) is kept and made from the lane the move ends on.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class Lift;

class LiftScriptMotion : public eng::Component {
public:
    Lift* lift = nullptr;
    eng::Vec3 startLiftPosition{}, endLiftPosition{};
    float flyTime = 0;
    float flightDuration = 0.07f;
    bool b = false;  // crash latch: set from a crash until the car is live again

    void vlevo();   // the move-left button
    void vpravo();  // the move-right button
    void Fly(const std::string& direction);

    void start() override;
    void update(float dt) override;
    void onCollisionEnter(const eng::Contact& c) override { hitWall(); }
    void onCollisionStay(const eng::Contact& c) override { hitWall(); }
    void onTriggerEnter(const eng::Contact& c) override;

private:
    bool canMove(const std::string& direction) const;
    void hitWall();
    eng::Routine flyIE();
    eng::RoutineHandle flight_;
    std::string queued_;  // the press made during the move in progress
};

}  // namespace pirouelle

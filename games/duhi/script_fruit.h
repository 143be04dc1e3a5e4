#pragma once
// On every ingredient: asks for the next one of the chain once it is on the screen, leaves past the
// right edge, meets the cauldron when it falls below the belt, and reports the press zone's triggers.
#include "platform/core/object.h"

namespace eng {
class RigidBody2D;
}

namespace pirouelle {

class Duhi;

class ScriptFruit : public eng::Component {
public:
    static constexpr float kCreateNextX = -3.0f;  // just inside the left edge
    static constexpr float kLeaveX = 4.0f;        // past the right edge
    static constexpr float kCauldronY = -0.92f;   // inside the cauldron

    eng::RigidBody2D* rb = nullptr;
    bool createNext = false;
    Duhi* duhi = nullptr;
    int picture = 0;  // the ingredient it shows, an index into the controller's pictures
    bool pressed = false;  // off the belt on its way to the cauldron: the zone no longer sees it

    void awake() override;
    void update(float dt) override;
    void onTriggerEnter(const eng::Contact& c) override;
    void onTriggerExit(const eng::Contact& c) override;

private:
    bool inZone(const eng::Contact& c, const char* tag) const;
    bool gone_ = false;  // handed back to the controller, removed at the end of the frame
};

}  // namespace pirouelle

#pragma once
// CloudDrift: a cloud of the parachute sky that rises slower than the course, so the sky has depth;
// it comes back in at the bottom once it has left at the top.
#include "platform/core/object.h"

namespace pirouelle {

class CloudDrift : public eng::Component {
public:
    eng::GameObject* panel = nullptr;  // the rising course whose speed it follows
    float share = 0.35f;               // of the course's speed
    float top = 6.5f, bottom = -6.5f;  // world heights where it leaves and comes back

    void update(float dt) override;
};

}  // namespace pirouelle

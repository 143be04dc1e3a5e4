#pragma once
// On every ring: turns it about its own centre each frame while `flag` is set (the turn is per frame,
// so it follows the frame rate). The controller removes a ring once its last segment has burst.
#include <vector>

#include "platform/core/object.h"

namespace pirouelle {

class RingScript : public eng::Component {
public:
    std::vector<eng::GameObject*> list;  // the segments in their fixed order, as built
    float speed = 0;                     // degrees per frame, negative clockwise
    eng::GameObject* t = nullptr;        // the ring itself
    bool flag = true;                    // turning

    void awake() override;
    void update(float dt) override;
    // Segments that have not burst yet.
    std::vector<eng::GameObject*> remaining() const;
};

}  // namespace pirouelle

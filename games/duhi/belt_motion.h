#pragma once
// Makes the belt look like it runs: its tread marks slide and its rollers turn with the speed the
// ingredients ride at, and both stand still with them.
#include <vector>

#include "platform/core/object.h"

namespace pirouelle {

class Duhi;

class BeltMotion : public eng::Component {
public:
    Duhi* duhi = nullptr;
    std::vector<eng::GameObject*> treads;   // spaced evenly over [left, left + span)
    std::vector<eng::GameObject*> rollers;
    float left = -3.2f, span = 6.4f;
    float rollerRadius = 0.11f;

    void update(float dt) override;
};

}  // namespace pirouelle

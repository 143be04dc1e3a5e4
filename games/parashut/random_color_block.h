#pragma once
// RandomColorBlock: an obstacle of the parachute course picks one of the six candy colours when it is
// created, with its own generator, and gives it to every piece of the obstacle.
#include <random>

#include "platform/core/object.h"

namespace pirouelle {

class RandomColorBlock : public eng::Component {
public:
    std::mt19937 r;
    int colour = 0;  // 1..6

    void awake() override;

    // The obstacle a piece belongs to hurts once: every collider of it goes off.
    static void disableObstacle(eng::GameObject& piece);
};

}  // namespace pirouelle

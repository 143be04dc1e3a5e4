#pragma once
// BoxDestroy: a falling box of the parachute game removes itself once it has fallen out of sight.
#include "platform/core/object.h"

namespace pirouelle {

class BoxDestroy : public eng::Component {
public:
    void update(float dt) override;
};

}  // namespace pirouelle

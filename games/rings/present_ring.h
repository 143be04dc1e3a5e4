#pragma once
// On the present: touching it (once the lock and the bubble are gone) opens it.
#include "platform/core/object.h"

namespace pirouelle {

class Rings;

class PresentRing : public eng::Component {
public:
    Rings* rn = nullptr;

    void start() override;
    void onTouchDown() override;
};

}  // namespace pirouelle

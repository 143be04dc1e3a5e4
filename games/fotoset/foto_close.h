#pragma once
// On every thrown camera and bomb: reports a tap and a fall out of the screen to the controller.
#include "platform/core/object.h"

namespace pirouelle {

class FotoModel;

class FotoClose : public eng::Component {
public:
    FotoModel* fm = nullptr;  // found on "MainCamera" when the object is created

    void awake() override;
    void update(float dt) override;
    void onTouchDown() override;

private:
    void leave();
    bool gone_ = false;
};

}  // namespace pirouelle

#pragma once
// A card side that turns into view: each time it is shown it grows from edge-on to full width, so a
// back giving way to a face reads as the card being flipped.
#include "platform/core/object.h"

namespace pirouelle {

class CardFlip : public eng::Component {
public:
    float duration = 0.14f;  // seconds from edge-on to flat

    void onEnable() override;
    void update(float dt) override;

private:
    void apply();
    float t_ = 0;
};

}  // namespace pirouelle

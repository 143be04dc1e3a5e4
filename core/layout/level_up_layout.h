#pragma once
// The level-up presentation every scene shares: the new-level panel with the big star, its badge and
// the new-level text, the light that flies to the HUD badge, and the award and level-up effects.
// Its animations call the sequence's events once each, in this order: ChangeLevelStart when the star
// lands, PlayLightLevel when the light reaches the badge (after the star's "Out"), offPanelChengeLevel
// when the star has gone.
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace pirouelle {

class Progression;

// Builds every piece under the canvas (hidden, effects idle) and binds them into progress. The HUD
// (progress.txtLevel) should be built first, so the light knows where the badge is.
void buildLevelUpPresentation(eng::GameObject& canvas, Progression& progress);

// Keeps its object at a point of the design screen, whatever the camera does: effects shown over the
// interface emit from there.
class ScreenAnchor : public eng::Component {
public:
    eng::Vec2 screen{540, 960};
    void awake() override { follow(); }
    void update(float) override { follow(); }
    void follow();
};

}  // namespace pirouelle

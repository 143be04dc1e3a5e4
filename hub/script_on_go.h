#pragma once
// Placed on animated objects of every scene: their animation events call these by name.
#include <string>

#include "platform/anim/anim_targets.h"
#include "platform/core/object.h"

namespace pirouelle {

class ScriptOnGO : public eng::Component, public eng::AnimationEventReceiver {
public:
    void onAnimationEvent(const std::string& name) override { call(name); }
    // Runs the operation an animation event names; unknown names do nothing.
    void call(const std::string& op);

    void delGO();
    void offGO();
    void PlayLightLevel();
    void ChangeLevelStart();
    void offPanelChengeLevel();
};

}  // namespace pirouelle

#pragma once
// Placed on animated objects of every scene: their animation events call these by name.
#include <functional>
#include <map>
#include <string>

#include "platform/anim/anim_targets.h"
#include "platform/core/object.h"

namespace pirouelle {

// The scene's own animation events, filled by its controller and kept on the object tagged
// "MainCamera": a scene answers only the names it lists.
class AnimationEvents : public eng::Component {
public:
    void on(const std::string& name, std::function<void()> run) { table_[name] = std::move(run); }
    // False when the scene does not list the name.
    bool run(const std::string& name) const;

private:
    std::map<std::string, std::function<void()>> table_;
};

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

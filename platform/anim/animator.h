#pragma once
// Plays clips as states of a small graph. The default state starts whenever the object becomes active;
// triggers fire transitions (a trigger stays set until a transition uses it); transitions without a
// trigger leave a state when its clip reaches the exit time. Events of the playing clip call
// onAnimationEvent on every AnimationEventReceiver of the object, once each time the clip passes them.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/anim_clip.h"
#include "platform/core/object.h"

namespace eng {

struct AnimatorTransition {
    std::string from;     // empty: from any state
    std::string to;
    std::string trigger;  // empty: taken when the state's normalized time reaches exitTime
    float exitTime = -1;  // normalized; below 0 with a trigger: at once
};

class Animator : public Component {
public:
    float speed = 1;

    // The first state added is the default unless another is named.
    Animator& addState(const std::string& name, AnimationClip clip);
    Animator& addState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    Animator& setDefaultState(const std::string& name);
    Animator& addTransition(const std::string& from, const std::string& to, const std::string& trigger,
                            float exitTime = -1);
    // Leaves the state when its clip ends (or at exitTime), without a trigger.
    Animator& addExitTransition(const std::string& from, const std::string& to, float exitTime = 1);
    Animator& addAnyStateTransition(const std::string& to, const std::string& trigger);

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    // Starts a state from a normalized time (0: its beginning). Unknown names change nothing.
    void play(const std::string& state, float normalizedTime = 0);
    // Holds the current pose; play() resumes.
    void stop() { stopped_ = true; }
    bool isPlaying() const { return current_ >= 0 && !stopped_; }

    const std::string& currentState() const;
    bool isInState(const std::string& name) const { return currentState() == name; }
    // Time in the state over the clip's length: past 1 once a clip has ended or looped.
    float normalizedTime() const;
    const AnimationClip* currentClip() const;
    // Every state's clip, for checks of what an animation can show.
    std::vector<const AnimationClip*> clips() const;

    // Runs the animation forward by dt seconds (the frame's update does this).
    void advance(float dt);

    void onEnable() override;
    void onHierarchyActiveChanged(bool active) override;
    void update(float dt) override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Candidate {
        const AnimatorTransition* transition = nullptr;
        double at = 0;  // state time at which it is taken
    };
    int findState(const std::string& name) const;
    void enter(int state, double stateTime);
    void restart();
    Candidate nextTransition() const;
    void take(const AnimatorTransition& t);
    void moveTo(double stateTime);
    bool dispatch(const std::string& event, uint64_t generation);
    bool stillRunning(uint64_t generation) const;

    std::vector<State> states_;
    std::vector<AnimatorTransition> transitions_;
    std::set<std::string> triggers_;
    std::string default_;
    int current_ = -1;  // index into states_
    double time_ = 0;        // seconds since the state began
    double firedUpTo_ = -1;  // events up to this state time have been called
    uint64_t generation_ = 0;  // counts state entries, so a handler that changes state ends the old pass
    bool stopped_ = false;
    bool needsRestart_ = true;
};

}  // namespace eng

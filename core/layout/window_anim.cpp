/*
 * Gives a window three animation states: "In" pops it up slightly past full size, "Shown" holds it
 * at full size and "Out" shrinks it. "In" passes to "Shown" by itself, while "In" and "Out" can be
 * entered from any state. The caller's events are placed on the clips' timelines.
 */
#include "core/layout/window_anim.h"

#include "platform/anim/animator.h"

namespace pirouelle::ui {

void addWindowAnimator(eng::GameObject& window, const std::vector<std::string>& outEvents,
                       const std::string& openEvent) {
    using eng::AnimProperty;
    using eng::Ease;
    eng::AnimationClip in("In", 0.35f);
    in.key(AnimProperty::ScaleX, 0, 0.6f, Ease::Smooth).key(AnimProperty::ScaleX, 0.22f, 1.05f, Ease::Smooth)
        .key(AnimProperty::ScaleX, 0.35f, 1.0f);
    in.key(AnimProperty::ScaleY, 0, 0.6f, Ease::Smooth).key(AnimProperty::ScaleY, 0.22f, 1.05f, Ease::Smooth)
        .key(AnimProperty::ScaleY, 0.35f, 1.0f);
    if (!openEvent.empty()) in.event(0.05f, openEvent);
    eng::AnimationClip out("Out", 0.28f);
    out.key(AnimProperty::ScaleX, 0, 1.0f, Ease::Smooth).key(AnimProperty::ScaleX, 0.28f, 0.55f);
    out.key(AnimProperty::ScaleY, 0, 1.0f, Ease::Smooth).key(AnimProperty::ScaleY, 0.28f, 0.55f);
    // The first event fires at 0.02 s and each later one at 0.27 s, just before the clip ends at
    // 0.28 s.
    float t = 0.02f;
    for (const std::string& e : outEvents) {
        out.event(t, e);
        t = 0.27f;
    }
    eng::AnimationClip shown("Shown", 1.0f, true);
    shown.key(AnimProperty::ScaleX, 0, 1.0f).key(AnimProperty::ScaleY, 0, 1.0f);
    auto& a = window.add<eng::Animator>();
    a.addState("In", in);
    a.addState("Shown", shown);
    a.addState("Out", out);
    a.addExitTransition("In", "Shown");
    a.addAnyStateTransition("Out", "Out");
    a.addAnyStateTransition("In", "In");
}

}  // namespace pirouelle::ui

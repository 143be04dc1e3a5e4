#pragma once
// A change over a span of game time, one step a frame, awaited by a routine:
//   co_await eng::tween(engine, 0.4f, [&](float f) { o.transform.localScale = blend(a, b, f); });
// Each step gets the time so far over the duration, this frame's time counted first; the last step may
// pass 1 (clamp where that matters). The routine carries on in the frame after the last step.
#include <functional>

#include "platform/engine/engine.h"
#include "platform/routine/routine.h"

namespace eng {

inline Routine tween(const Engine& engine, float duration, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine.deltaTime();
        step(elapsed / duration);
        co_await nextFrame();
    }
}

}  // namespace eng

#pragma once
// Pointer input for interface widgets. A component that also derives from PointerHandler receives the
// press that lands on its object (or bubbles up to it from a child without a handler).
#include "platform/core/math.h"

namespace eng {

struct PointerEvent {
    Vec2 screen;  // design-screen pixels, 1080 x 1920, origin top-left
    Vec2 delta;   // movement since the last event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Return true to take the press: the handler then receives the drag and the release.
    virtual bool onPointerDown(const PointerEvent&) { return false; }
    virtual void onPointerDrag(const PointerEvent&) {}
    // inside: the pointer was released over the object that took the press.
    virtual void onPointerUp(const PointerEvent&, bool inside) {}
    // A drag that should scroll: a handler that wants drags (a scroll view) takes it over from a press.
    virtual bool wantsDrag() const { return false; }
    // The press was taken over by a scroll view.
    virtual void onPointerCancel() {}
    // A wheel turn or trackpad swipe over the object, in notches; return true to take it.
    virtual bool onWheel(Vec2) { return false; }
};

}  // namespace eng

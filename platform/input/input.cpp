/*
 * Routes one pointer, the wheel and a few keys to the game's objects. Device events enter through
 * the source methods, which let a single device hold the pointer, and go on to pointerDown,
 * pointerMove and pointerUp, which find the target, remember it by id and call its handler or
 * touch hooks. Pressed and released flags last until beginFrame, which therefore has to run before
 * a frame's events arrive, not after. A capture function, while set, takes presses, drags and
 * releases before any object is considered.
 */
#include "platform/input/input.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/hit_test.h"
#include "platform/render/camera.h"

namespace eng {

namespace {
constexpr float kDragThreshold = 24.0f;  // design pixels before a press becomes a scroll

bool onCanvas(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < kDesignWidth && p.y < kDesignHeight; }
}

Input::Input(Engine& engine) : engine_(engine) {}

void Input::beginFrame() {
    pressed_ = released_ = secondaryPressed_ = false;
    for (int i = 0; i < kKeyCount; ++i) keyDown_[i] = keyUp_[i] = false;
}

Vec2 Input::pointerWorld() const { return screenToWorld(engine_, pos_); }

// Targets are kept as ids between events, so an object destroyed during a press is simply not
// found instead of leaving a dangling pointer. Id 0 means no target.
GameObject* Input::liveObject(uint64_t id) const {
    if (!id) return nullptr;
    for (GameObject* o : engine_.scenes().allObjects(true))
        if (o->id() == id) return o;
    return nullptr;
}

PointerHandler* Input::handlerOf(GameObject* o) const {
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (c->enabled())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) return h;
    return nullptr;
}

GameObject* Input::topmostAt(Vec2 screen) const {
    if (GameObject* ui = uiTopmostAt(engine_, screen)) return ui;
    return touchTopmostAt(engine_, screenToWorld(engine_, screen));
}

void Input::pointerDown(Vec2 screen) {
    pos_ = downPos_ = screen;
    // Position and flags are set before the capture check, so polling code sees the press even
    // when a capture takes it. Capture phases are 0 for down, 1 for a move while held and 2 for
    // up.
    held_ = pressed_ = true;
    dragTransferred_ = false;
    if (capture_) {
        capture_(0, screen);
        return;
    }
    capturedId_ = touchedId_ = 0;
    PointerEvent ev{screen, {}};
    if (GameObject* ui = uiTopmostAt(engine_, screen)) {
        // The press climbs from the element hit through its parents until a handler accepts it by
        // returning true, so a child without a handler passes it to its parent.
        for (GameObject* o = ui; o; o = o->parent()) {
            PointerHandler* h = handlerOf(o);
            if (h && h->onPointerDown(ev)) {
                capturedId_ = o->id();
                break;
            }
        }
        return;  // a widget under the pointer keeps the press from the world beneath it
    }
    if (GameObject* hit = touchTopmostAt(engine_, screenToWorld(engine_, screen))) {
        touchedId_ = hit->id();
        for (auto& c : hit->components())
            if (c->enabled()) c->onTouchDown();
    }
}

void Input::pointerMove(Vec2 screen) {
    Vec2 delta = screen - pos_;
    pos_ = screen;
    if (capture_) {
        if (held_) capture_(1, screen);
        return;
    }
    GameObject* o = liveObject(capturedId_);
    PointerHandler* h = handlerOf(o);
    if (!h) return;
    // A press at (100, 100) moved to (100, 120) stays with its widget; at (100, 125) the distance
    // of 25 passes the threshold and the nearest ancestor that wants drags takes over.
    if (!h->wantsDrag() && !dragTransferred_ && (screen - downPos_).length() > kDragThreshold) {
        for (GameObject* p = o->parent(); p; p = p->parent()) {
            PointerHandler* ph = handlerOf(p);
            if (ph && ph->wantsDrag()) {
                // The old widget is cancelled before the new one starts. The new one gets the
                // original press point and then the whole distance moved so far, so its content
                // catches up with the pointer.
                h->onPointerCancel();
                dragTransferred_ = true;
                capturedId_ = p->id();
                ph->onPointerDown({downPos_, {}});
                ph->onPointerDrag({screen, screen - downPos_});
                return;
            }
        }
    }
    h->onPointerDrag({screen, delta});
}

void Input::pointerUp(Vec2 screen) {
    pos_ = screen;
    held_ = false;
    released_ = true;
    if (capture_) {
        capture_(2, screen);
        return;
    }
    if (GameObject* o = liveObject(capturedId_)) {
        if (PointerHandler* h = handlerOf(o)) {
            // Inside means the topmost element at the release point is the captured one or a
            // descendant of it; another widget covering that point makes it false.
            bool inside = false;
            for (GameObject* p = uiTopmostAt(engine_, screen); p; p = p->parent())
                if (p == o) inside = true;
            h->onPointerUp({screen, {}}, inside);
        }
    }
    if (GameObject* t = liveObject(touchedId_)) {
        for (auto& c : t->components())
            if (c->enabled()) c->onTouchUp();
    }
    capturedId_ = touchedId_ = 0;
}

void Input::key(Key k, bool down) {
    int i = int(k);
    // Flags are set only on a change, so a repeated down does not count as a new press. A key
    // pressed and released within one frame sets both flags though it is no longer held.
    if (down && !keys_[i]) keyDown_[i] = true;
    if (!down && keys_[i]) keyUp_[i] = true;
    keys_[i] = down;
}

void Input::releaseAllKeys() {
    for (int i = 0; i < kKeyCount; ++i) key(Key(i), false);
}

void Input::sourceDown(PointerSource source, Vec2 screen) {
    if (held_ || !onCanvas(screen)) return;
    holder_ = source;
    pointerDown(screen);
}

void Input::sourceMove(PointerSource source, Vec2 screen) {
    if (held_) {
        if (source == holder_) pointerMove(screen);
    } else if (source.isMouse && onCanvas(screen)) {
        pos_ = screen;  // hovering: where the wheel scrolls
    }
}

// The canvas is not checked here: a release outside it must still end the press, or the pointer
// would stay held and block other devices.
void Input::sourceUp(PointerSource source, Vec2 screen) {
    if (held_ && source == holder_) pointerUp(screen);
}

void Input::wheel(Vec2 notches) {
    // Wheel events bring no position, so the one kept by hovering in sourceMove is used.
    if (held_ || capture_ || !onCanvas(pos_)) return;
    for (GameObject* o = uiTopmostAt(engine_, pos_); o; o = o->parent())
        if (PointerHandler* h = handlerOf(o); h && h->onWheel(notches)) return;
}

}  // namespace eng

#pragma once
// Pointer (mouse and touch alike) and the keys the game reads. Presses go to the topmost interface
// widget under the pointer, else to the topmost object with a touch area.
#include <cstdint>
#include <functional>

#include "platform/core/math.h"
#include "platform/core/pointer.h"

namespace eng {

class Engine;
class GameObject;

// Back: Escape on a keyboard, the back key on a phone.
enum class Key { Left, Right, Space, Back };
constexpr int kKeyCount = 4;

// Which device drives the pointer: the mouse, or one finger.
struct PointerSource {
    bool isMouse = true;
    int64_t finger = 0;
    static PointerSource mouse() { return {}; }
    static PointerSource touch(int64_t id) { return {false, id}; }
    bool operator==(const PointerSource&) const = default;
};

class Input {
public:
    explicit Input(Engine& engine);

    // Clears this frame's pressed and released flags.
    void beginFrame();

    void pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    void pointerUp(Vec2 screen);
    void key(Key k, bool down);
    // A device's events in design pixels. One device holds the pointer from its press to its release;
    // the others wait. A press outside the design canvas (the letterbox bars, the banner strip) goes nowhere.
    void sourceDown(PointerSource source, Vec2 screen);
    void sourceMove(PointerSource source, Vec2 screen);
    void sourceUp(PointerSource source, Vec2 screen);
    // A wheel or trackpad swipe in notches (x to the right, y away from the player) scrolls the list
    // under the pointer.
    void wheel(Vec2 notches);
    // The window lost the keyboard: held keys count as released.
    void releaseAllKeys();
    // The secondary (right) mouse button going down; touch has none.
    void secondaryDown() { secondaryPressed_ = true; }

    bool pointerHeld() const { return held_; }
    bool pointerPressed() const { return pressed_; }
    bool pointerReleased() const { return released_; }
    Vec2 pointerScreen() const { return pos_; }
    Vec2 pointerWorld() const;
    bool secondaryPressed() const { return secondaryPressed_; }
    bool keyHeld(Key k) const { return keys_[int(k)]; }
    bool keyPressed(Key k) const { return keyDown_[int(k)]; }
    bool keyReleased(Key k) const { return keyUp_[int(k)]; }

    // The object a press at this design-screen point reaches (a widget, else a touch area), or null.
    GameObject* topmostAt(Vec2 screen) const;

    // While set, every pointer event goes here instead (a full-screen advert).
    void setCapture(std::function<void(int phase, Vec2 screen)> capture) { capture_ = std::move(capture); }

private:
    GameObject* liveObject(uint64_t id) const;
    PointerHandler* handlerOf(GameObject* o) const;

    Engine& engine_;
    Vec2 pos_{}, downPos_{};
    bool held_ = false, pressed_ = false, released_ = false, secondaryPressed_ = false;
    bool keys_[kKeyCount]{}, keyDown_[kKeyCount]{}, keyUp_[kKeyCount]{};
    PointerSource holder_{};
    uint64_t capturedId_ = 0;  // object whose widget took the press
    uint64_t touchedId_ = 0;   // object whose touch area took the press
    bool dragTransferred_ = false;
    std::function<void(int, Vec2)> capture_;
};

}  // namespace eng

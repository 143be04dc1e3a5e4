#pragma once
// A pressable widget: clicks on a release inside after a press on it. It needs a raycast target (an
// Image) on its object to be hit; that graphic shows the press and the disabled state as a tint.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/inspect.h"
#include "platform/core/object.h"
#include "platform/core/pointer.h"

namespace eng {

class Button : public Component, public PointerHandler, public Inspectable {
public:
    Button() = default;
    explicit Button(std::string operation) : op(std::move(operation)) {}

    bool interactable = true;
    // The operation it calls, with its argument after a colon ("ChooseTypeCloth:blusa").
    std::string op;
    std::vector<std::function<void()>> onClick;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void addListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
    // Runs the listeners now, as a click does (nothing when not interactable).
    void click();
    bool pressed() const { return pressed_; }
    Color tint() const;

    bool onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&, bool inside) override;
    void onPointerCancel() override { pressed_ = false; }
    void onDisable() override { pressed_ = false; }
    void inspect(Inspection& out) const override;

private:
    bool pressed_ = false;
};

}  // namespace eng

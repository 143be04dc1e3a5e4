#pragma once
// Of the shown, interactable buttons that match and that a press could reach (nothing covers their
// centre), the one drawn on top: what a back key presses.
#include <functional>

#include "platform/ui/button.h"

namespace eng {

class Engine;

Button* topmostButton(Engine& engine, const std::function<bool(const Button&)>& matches);

}  // namespace eng

#pragma once
// The shown, interactable button drawn on top of all others that match: what a back key presses.
#include <functional>

#include "platform/ui/button.h"

namespace eng {

class Engine;

Button* topmostButton(Engine& engine, const std::function<bool(const Button&)>& matches);

}  // namespace eng

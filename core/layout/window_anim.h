#pragma once
// The pop-in of a panel's window when it is shown, and its "Out" animation, whose last moments call
// the given animation events (the closing sound, then hiding the panel).
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace pirouelle::ui {

void addWindowAnimator(eng::GameObject& window, const std::vector<std::string>& outEvents,
                       const std::string& openEvent = {});

}  // namespace pirouelle::ui

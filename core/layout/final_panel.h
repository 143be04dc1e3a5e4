#pragma once
// The panel that celebrates the full last level (panelFinalGame): every scene shows the same one.
#include <functional>

#include "platform/core/object.h"

namespace pirouelle {

class Progression;

// Builds the hidden panel under the canvas and binds progress.panelFinalGame. onClose runs when its
// button (op "closeindowEndGame") is pressed; the scene's closeindowEndGame hides the panel.
eng::GameObject& buildFinalPanel(eng::GameObject& canvas, Progression& progress, std::function<void()> onClose);

}  // namespace pirouelle

#pragma once
// Builds a mini-game scene's frame: the camera with the controller, the advertising service and the
// sound sources; then the HUD, the pause button and the frame's panels, each object named as its field.
#include <utility>

#include "frame/run_frame.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace pirouelle {

// "Main Camera" (tag "MainCamera") with a Camera; returns it for the controller.
eng::GameObject& createFrameCamera(eng::Engine& e);
// The "Ads" object, effectsAudio and pressBtnAudio bound to the controller.
void bindFrameServices(eng::Engine& e, RunFrame& frame);

template <class Game, class... Args>
Game& addFrameController(eng::Engine& e, Args&&... args) {
    Game& g = createFrameCamera(e).add<Game>(std::forward<Args>(args)...);
    bindFrameServices(e, g);
    return g;
}

// The HUD and the pause button on a front canvas (order 0), the panels on a panel canvas (order 10).
void buildFrameInterface(eng::Engine& e, RunFrame& frame);
// The pieces, for a game that places its canvases itself.
void buildFrameHud(eng::GameObject& canvas, RunFrame& frame);
void buildFramePanels(eng::GameObject& canvas, RunFrame& frame);

}  // namespace pirouelle

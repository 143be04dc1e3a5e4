#pragma once
// SDL's events turned into the game's input, in design coordinates and exactly once each. Every build
// (desktop window, browser canvas) calls this for each polled event.
#include <SDL.h>

namespace eng {

class Engine;

void handleSdlEvent(Engine& engine, const SDL_Event& event);

}  // namespace eng

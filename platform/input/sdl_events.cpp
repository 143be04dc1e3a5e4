/*
 * Sorts SDL events by type and feeds them to the engine's Input, or to the engine and renderer for
 * quitting and fullscreen. The mouse and finger paths each drop the copies SDL makes from the
 * other device, so a gesture enters once. No state is kept here: who holds the pointer and which
 * keys are down is tracked by Input.
 */
#include "platform/input/sdl_events.h"

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace eng {

namespace {

// With a logical size on the renderer, SDL has already moved mouse events into logical pixels and
// finger events to 0..1 of the logical size (scaled by size - 1), letterbox and high-DPI included.
// SDL clamps a finger in the letterbox bars to the edge, so a press on the very edge counts as outside.
Vec2 fingerPoint(const Renderer& renderer, float x, float y) {
    // With a logical width of 1000, x = 0.5 gives 499.5 and x = 1 gives 999, the last pixel.
    Vec2 size = renderer.logicalSize();
    return {x * (size.x - 1), y * (size.y - 1)};
}

bool fingerOnEdge(float x, float y) { return x <= 0 || y <= 0 || x >= 1 || y >= 1; }

void handleMouse(Engine& engine, const SDL_Event& e) {
    auto& input = engine.input();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger: the finger counts
            if (e.button.button == SDL_BUTTON_LEFT)
                input.sourceDown(PointerSource::mouse(), {float(e.button.x), float(e.button.y)});
            else if (e.button.button == SDL_BUTTON_RIGHT) input.secondaryDown();
            break;
        case SDL_MOUSEBUTTONUP:
            // Only the left button takes the pointer on a press, so only its release may end one.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            input.sourceUp(PointerSource::mouse(), {float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            input.sourceMove(PointerSource::mouse(), {float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped direction means SDL reports the values with the opposite sign, so they are
            // turned back: -0.5 becomes 0.5. The precise values keep a trackpad's fractions of a
            // notch.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            break;
        }
        default: break;
    }
}

void handleFinger(Engine& engine, const SDL_Event& e) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse: the mouse counts
    // Each finger is a source of its own, so a second finger cannot move or release the pointer
    // the first one holds.
    PointerSource source = PointerSource::touch(e.tfinger.fingerId);
    Vec2 p = fingerPoint(engine.renderer(), e.tfinger.x, e.tfinger.y);
    auto& input = engine.input();
    if (e.type == SDL_FINGERDOWN) {
        // Only the press is tested against the edge. Moves and releases there must get through, or
        // a finger that slid off the picture would never let go.
        if (!fingerOnEdge(e.tfinger.x, e.tfinger.y)) input.sourceDown(source, p);
    }
    else if (e.type == SDL_FINGERUP) input.sourceUp(source, p);
    else input.sourceMove(source, p);
}

void handleKey(Engine& engine, const SDL_KeyboardEvent& k) {
    const bool down = k.type == SDL_KEYDOWN;
    const SDL_Keycode sym = k.keysym.sym;
    const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    const bool fullscreenKey = sym == SDLK_F11 || (enter && (k.keysym.mod & KMOD_ALT));
    // Returns for releases and repeats as well, so the shortcut's events do not reach the game
    // keys, and holding it down toggles only once.
    if (fullscreenKey) {
        if (down && !k.repeat) engine.renderer().toggleFullscreen();
        return;
    }
    if (k.repeat) return;
    auto& input = engine.input();
    if (sym == SDLK_LEFT) input.key(Key::Left, down);
    else if (sym == SDLK_RIGHT) input.key(Key::Right, down);
    else if (sym == SDLK_SPACE) input.key(Key::Space, down);
    else if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK || k.keysym.scancode == SDL_SCANCODE_AC_BACK)
        input.key(Key::Back, down);
}

}  // namespace

void handleSdlEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: engine.requestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: handleMouse(engine, e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: handleFinger(engine, e); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(engine, e.key); break;
        case SDL_WINDOWEVENT:
            // The key-up of a key held at this moment goes to another window, so without this the
            // key would stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.input().releaseAllKeys();
            break;
        default: break;
    }
}

}  // namespace eng

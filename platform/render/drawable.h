#pragma once
// Anything the renderer draws: world sprites, particles, trails and interface widgets.
#include <SDL.h>

#include <cstddef>

#include "platform/core/math.h"

namespace eng {

class Engine;
class SpriteCache;
class Camera;
class TextSystem;
class TurnedPainter;

struct DrawContext {
    Engine& engine;
    SDL_Renderer* sdl;
    SpriteCache& sprites;
    Camera* camera;           // may be null: a camera at the origin
    float pixelsPerUnit;      // design pixels per world unit
    float outputScale;        // output pixels per design pixel (rasterise at this resolution)
    TurnedPainter* turnedPainter = nullptr;  // software renderer: turned pictures are drawn from their pixels
    Vec2 worldToScreen(Vec2 w) const;
};

// Where an item goes in the frame. World items sort by sortingOrder, then larger z first; interface
// items draw after the world (before it when canvasOrder < 0), by canvasOrder, then in tree order.
struct DrawKey {
    bool ui = false;
    int canvasOrder = 0;
    int sortingOrder = 0;
    float z = 0;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual DrawKey drawKey() const = 0;
    virtual void draw(DrawContext& ctx) = 0;
    // Work that needs no graphics context, done ahead of the first draw (possibly on another thread,
    // while nothing else touches the scene): rendering a text, say.
    virtual void prepare(TextSystem&, float /*outputScale*/) {}
    // About how much of prepare() is still to do for a draw through this system (0: nothing), so that
    // a frame can share it out between threads.
    virtual size_t preparingAhead(TextSystem&, float /*outputScale*/) const { return 0; }
};

}  // namespace eng

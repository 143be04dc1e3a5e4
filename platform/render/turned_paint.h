#pragma once
// A picture drawn turned on the software renderer: its pixels turned on the CPU, a band of rows at a
// time, into a small streaming texture that is copied without scaling. SDL's software triangles cost
// several times more per pixel, and its rotated copy makes a whole new picture each time.
#include <SDL.h>

#include <memory>

namespace eng {

class TurnedPainter {
public:
    // Draws `part` of `pixels` (ARGB8888) into dst turned by `angle` degrees clockwise about `centre`
    // (relative to dst's top-left; null: its middle), as copyTurned does. `part` may reach past the
    // surface, which is clear there. Sampling is nearest, each output pixel from one picture pixel.
    // False when nothing could be drawn this way (another pixel format, no texture).
    bool paint(SDL_Renderer* renderer, const SDL_Surface& pixels, const SDL_Rect& part, const SDL_FRect& dst,
               double angle, const SDL_FPoint* centre, SDL_RendererFlip flip, SDL_Color tint);

private:
    SDL_Texture* band(SDL_Renderer* renderer, int width);
    struct TextureFree {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    std::unique_ptr<SDL_Texture, TextureFree> band_;
    int bandWidth_ = 0;
};

}  // namespace eng

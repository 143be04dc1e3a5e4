/*
 * Draws boxes and triangles through the sprite cache's white texture when there is one, tinted to
 * the wanted colour, and as plain fills when solid() is null.
 */
#include "platform/render/solid_fill.h"

#include "platform/render/sprite_cache.h"

namespace eng {

void fillRect(SDL_Renderer* sdl, SpriteCache& sprites, const SDL_FRect& rect, SDL_Color color) {
    if (SDL_Texture* white = sprites.solid()) {
        SDL_SetTextureColorMod(white, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(white, color.a);
        SDL_RenderCopyF(sdl, white, nullptr, &rect);
        return;
    }
    SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(sdl, &rect);
}

void fillGeometry(SDL_Renderer* sdl, SpriteCache& sprites, SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount) {
    SDL_Texture* white = sprites.solid();
    if (white) {
        // The texture is shared and may still carry fillRect()'s tint, which would multiply into
        // the vertex colours.
        SDL_SetTextureColorMod(white, 255, 255, 255);
        SDL_SetTextureAlphaMod(white, 255);
        // Writes to the caller's array: each vertex samples the middle of the single white pixel.
        for (int i = 0; i < count; ++i) vertices[i].tex_coord = {0.5f, 0.5f};
    }
    SDL_RenderGeometry(sdl, white, vertices, count, indices, indexCount);
}

}  // namespace eng

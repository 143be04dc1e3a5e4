#pragma once
// Pictures with no see-through pixel, such as a scene's background, copied without blending while they
// are drawn unfaded: on the software renderer, blending a screenful of them costs a frame milliseconds
// for the same pixels.
#include <SDL.h>

namespace eng {

// Every pixel of an ARGB8888 surface fully opaque (false for any other format).
bool fullyOpaque(const SDL_Surface& pixels);
// A texture made from such pixels remembers it.
void markOpaque(SDL_Texture* texture);
// Copies as SDL_RenderCopyF does; unblended when the texture is marked opaque and its alpha mod is full.
void copyMaybeUnblended(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst);

}  // namespace eng

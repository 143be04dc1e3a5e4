#pragma once
// Plain coloured boxes and shapes. On a GPU they are drawn through a 1 x 1 white texture, so a frame
// uses the one textured pipeline its pictures use (a software driver compiles a separate shader for
// untextured fills, a real GPU switches programs); in software they stay plain fills.
#include <SDL.h>

namespace eng {

class SpriteCache;

void fillRect(SDL_Renderer* sdl, SpriteCache& sprites, const SDL_FRect& rect, SDL_Color color);
// Triangles of coloured vertices; their texture coordinates are ignored.
void fillGeometry(SDL_Renderer* sdl, SpriteCache& sprites, SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);

}  // namespace eng

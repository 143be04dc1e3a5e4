#pragma once
// A texture drawn into a rectangle turned about a point, as SDL_RenderCopyExF takes them, but as two
// textured triangles cut to the visible area. SDL's software renderer would otherwise rotate the whole
// picture into a new one on every frame it is drawn turned.
#include <SDL.h>

namespace eng {

// A turn on the screen by `angle` degrees clockwise (y down) about `centre`, relative to dst's top-left
// (null: its middle), as SDL_RenderCopyExF takes them.
struct ScreenTurn {
    ScreenTurn(const SDL_FRect& dst, double angle, const SDL_FPoint* centre);
    SDL_FPoint apply(SDL_FPoint p) const {
        const float dx = p.x - pivot.x, dy = p.y - pivot.y;
        return {pivot.x + dx * cs - dy * sn, pivot.y + dx * sn + dy * cs};
    }
    SDL_FPoint pivot;
    float cs, sn;
};

// `angle` in degrees, clockwise on screen; `centre` relative to dst's top-left (null: its middle). The
// texture's colour and alpha mods tint it as they would a copy.
void copyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                const SDL_FPoint* centre, SDL_RendererFlip flip = SDL_FLIP_NONE);

}  // namespace eng

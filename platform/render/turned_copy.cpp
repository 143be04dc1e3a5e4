#include "platform/render/turned_copy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/polygon_clip.h"

namespace eng {

namespace {
constexpr float kCell = 64;

// Where the renderer draws now, in its coordinates: the clip rectangle, else the whole viewport.
SDL_FRect visibleArea(SDL_Renderer* renderer) {
    SDL_Rect r{};
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &r);
    else SDL_RenderGetViewport(renderer, &r), r.x = 0, r.y = 0;
    return {float(r.x), float(r.y), float(r.w) - 1, float(r.h) - 1};
}
}  // namespace

ScreenTurn::ScreenTurn(const SDL_FRect& dst, double angle, const SDL_FPoint* centre)
    : pivot(centre ? SDL_FPoint{dst.x + centre->x, dst.y + centre->y} : SDL_FPoint{dst.x + dst.w / 2, dst.y + dst.h / 2}),
      cs(float(std::cos(angle * M_PI / 180.0))), sn(float(std::sin(angle * M_PI / 180.0))) {}

void copyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                const SDL_FPoint* centre, SDL_RendererFlip flip) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    const SDL_Rect part = src ? *src : SDL_Rect{0, 0, tw, th};
    float u0 = float(part.x) / tw, u1 = float(part.x + part.w - 1) / tw;
    float v0 = float(part.y) / th, v1 = float(part.y + part.h - 1) / th;
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    SDL_Color tint{255, 255, 255, 255};
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);

    const ScreenTurn turn(dst, angle, centre);
    // A point of the picture at fractions (fx, fy) of its rectangle, turned.
    auto at = [&](float fx, float fy) {
        return SDL_Vertex{turn.apply({dst.x + dst.w * fx, dst.y + dst.h * fy}), tint,
                          {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}};
    };
    // In cells: the software renderer works through each triangle's whole bounding box, and its
    // arithmetic overflows on large triangles.
    const int cols = std::max(1, int(std::ceil(dst.w / kCell))), rows = std::max(1, int(std::ceil(dst.h / kCell)));
    const SDL_FRect area = visibleArea(renderer);
    std::vector<SDL_Vertex> verts;
    std::vector<int> fan;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const float fx0 = float(col) / cols, fx1 = float(col + 1) / cols;
            const float fy0 = float(row) / rows, fy1 = float(row + 1) / rows;
            std::vector<SDL_Vertex> poly{at(fx0, fy0), at(fx1, fy0), at(fx1, fy1), at(fx0, fy1)};
            // Cut to what is seen: the software renderer must not be handed triangles reaching past its target.
            poly = keepInside(poly, [&](const SDL_Vertex& p) { return p.position.x - area.x; });
            poly = keepInside(poly, [&](const SDL_Vertex& p) { return area.x + area.w - p.position.x; });
            poly = keepInside(poly, [&](const SDL_Vertex& p) { return p.position.y - area.y; });
            poly = keepInside(poly, [&](const SDL_Vertex& p) { return area.y + area.h - p.position.y; });
            if (poly.size() < 3) continue;
            const int first = int(verts.size());
            verts.insert(verts.end(), poly.begin(), poly.end());
            for (int i = 1; i + 1 < int(poly.size()); ++i) fan.insert(fan.end(), {first, first + i, first + i + 1});
        }
    if (fan.empty()) return;
    // Vertex colours tint geometry; the texture's own mods stay neutral meanwhile.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer, texture, verts.data(), int(verts.size()), fan.data(), int(fan.size()));
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

}  // namespace eng

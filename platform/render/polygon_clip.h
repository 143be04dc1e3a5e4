#pragma once
// Cutting textured polygons: positions and texture coordinates are cut together.
#include <SDL.h>

#include <vector>

namespace eng {

// Keeps the part of a convex polygon on one side of a line: inside(v) >= 0.
template <class Inside>
std::vector<SDL_Vertex> keepInside(const std::vector<SDL_Vertex>& poly, Inside inside) {
    std::vector<SDL_Vertex> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const SDL_Vertex& a = poly[i];
        const SDL_Vertex& b = poly[(i + 1) % poly.size()];
        const float da = inside(a), db = inside(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            SDL_Vertex v = a;
            v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
            v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                           a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
            out.push_back(v);
        }
    }
    return out;
}

}  // namespace eng

/*
 * Finds the part of a picture worth keeping by scanning its raw 32-bit pixels from the edges
 * inwards, and grows such a rectangle without letting it leave the picture.
 */
#include "platform/render/clear_margin.h"

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {
const uint32_t* row(const SDL_Surface& s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + size_t(y) * size_t(s.pitch));
}

bool rowClear(const SDL_Surface& s, int y) {
    const uint32_t* r = row(s, y);
    return std::all_of(r, r + s.w, [](uint32_t p) { return p == 0; });
}
}  // namespace

SDL_Rect notClearBounds(const SDL_Surface& s) {
    int top = 0, bottom = s.h - 1;
    while (top <= bottom && rowClear(s, top)) ++top;
    // Past this return row top holds a pixel, so the upward scan below needs no bound of its own.
    // A picture of height 0 ends here too.
    if (top > bottom) return {0, 0, 1, 1};
    while (rowClear(s, bottom)) --bottom;
    // Each row only looks at the columns not yet known to hold a pixel: opaque pictures cost a pixel a row.
    int left = s.w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* r = row(s, y);
        for (int x = 0; x < left; ++x)
            if (r[x]) {
                left = x;
                break;
            }
        for (int x = s.w - 1; x > right; --x)
            if (r[x]) {
                right = x;
                break;
            }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

SDL_Rect grownWithin(SDL_Rect b, int margin, int width, int height) {
    const int x0 = std::max(0, b.x - margin), y0 = std::max(0, b.y - margin);
    const int x1 = std::min(width, b.x + b.w + margin), y1 = std::min(height, b.y + b.h + margin);
    // With margin 2 in a width of 6, x 1 and w 4 give x0 = 0 and x1 = min(6, 7) = 6. Bounds
    // outside the picture give size 0, not a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace eng

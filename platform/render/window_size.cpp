/*
 * Sizes the window from the height first and falls back to the width only when that comes out too
 * wide.
 */
#include "platform/render/window_size.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kShareOfHeight = 0.9f;
}

WindowSize fitWindow(const SDL_Rect& usable, float aspect) {
    float h = float(usable.h) * kShareOfHeight;
    float w = h * aspect;
    // For 600x1067 and aspect 0.75, h is 960.3 and w 720.2, over 540, giving 540x720.
    if (w > float(usable.w) * kShareOfHeight) {
        w = float(usable.w) * kShareOfHeight;
        h = w / aspect;
    }
    return {std::max(90, int(std::lround(w))), std::max(160, int(std::lround(h)))};
}

WindowSize fitWindowToDisplay(float aspect) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 600, 1067};
    return fitWindow(usable, aspect);
}

}  // namespace eng

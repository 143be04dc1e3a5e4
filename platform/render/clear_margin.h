#pragma once
// Paper-doll layers and many other pictures are mostly clear: what is kept of them is the part that is not.
#include <SDL.h>

namespace eng {

// The smallest rectangle holding every ARGB8888 pixel that is not zero (clear black); the top-left pixel
// for a picture of none, as a kept part is at least one pixel. Clear pixels of another colour count, as a
// stretch blends them into their neighbours.
SDL_Rect notClearBounds(const SDL_Surface& argb);

// `bounds` grown by `margin` pixels on each side, within a picture of width x height.
SDL_Rect grownWithin(SDL_Rect bounds, int margin, int width, int height);

}  // namespace eng

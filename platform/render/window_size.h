#pragma once
// The window's size at start: the design picture (plus the banner strip, when one is reserved) at
// about 90 % of the display's usable height, never wider than the usable width.
#include <SDL.h>

namespace eng {

struct WindowSize {
    int w, h;
};

// usable: the display's usable area in window units; aspect: width / height of the logical picture.
WindowSize fitWindow(const SDL_Rect& usable, float aspect);
// The same for the display the window would open on; a fallback when the display cannot be asked.
WindowSize fitWindowToDisplay(float aspect);

}  // namespace eng

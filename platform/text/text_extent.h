#pragma once
// The size of the surface SDL_ttf's wrapped renderer would make for a text, found without rendering it:
// fitting text to a box tries several sizes, and only the one drawn needs its pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <optional>
#include <string_view>

namespace eng {

// The width and height TTF_RenderUTF8_Blended_Wrapped(font, text, ..., wrapWidth) gives with the font's
// outline and wrapped alignment as set; {0, 0} where it would give no surface. Null for text it cannot be
// sure of (malformed UTF-8), which is then rendered to be measured.
std::optional<SDL_Point> wrappedTextExtent(TTF_Font* font, std::string_view text, int wrapWidth);

}  // namespace eng

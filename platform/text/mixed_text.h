#pragma once
// Text that mixes Devanagari with letters its font lacks (Latin, Cyrillic) is laid out here in runs,
// each shaped with its own font, wrapped by words and composed into one white surface.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/text/text_system.h"

namespace eng {

// The font of a script, with its script set for shaping (null when missing).
using FontForScript = std::function<TTF_Font*(Script)>;

// True when Devanagari text holds letters the Devanagari font cannot draw.
bool needsMixedRuns(std::string_view text, TTF_Font* devanagariFont);
// A white surface of the text, lines broken at '\n' and, with a wrap width, between words.
SDL_Surface* renderMixedText(const std::string& text, const TextStyle& style, const FontForScript& fonts);

}  // namespace eng

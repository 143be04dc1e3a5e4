#pragma once
// What a frame's first draw would prepare (texts searching for their best-fit size, texts rendering),
// shared between helper threads and the calling one, each with its own twin of the text system.
#include <vector>

namespace eng {

class Drawable;
class TextSystem;

// Returns when all is prepared; nothing else touches the drawables meanwhile.
void prepareAhead(const std::vector<Drawable*>& drawables, TextSystem& system, float outputScale);

}  // namespace eng

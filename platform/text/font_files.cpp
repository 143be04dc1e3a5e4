/*
 * Reads each font file on its first request, keeps the bytes, and opens and closes fonts over them
 * under one lock.
 */
#include "platform/text/font_files.h"

#include <climits>

#include "platform/resources/resources.h"

namespace eng {

TTF_Font* FontFiles::open(const std::string& file, int pixelSize) {
    const std::lock_guard lock(faces_);
    auto it = bytes_.find(file);
    if (it == bytes_.end()) {
        // A failed lookup is stored as nullopt, so later calls return null without looking for the
        // file again.
        const auto path = resources_.fontFile(file);
        it = bytes_.emplace(file, path ? Resources::readFile(*path) : std::nullopt).first;
    }
    const auto& bytes = it->second;
    if (!bytes || bytes->empty() || bytes->size() > size_t(INT_MAX)) return nullptr;
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pixelSize);
}

void FontFiles::close(TTF_Font* font) {
    const std::lock_guard lock(faces_);
    TTF_CloseFont(font);
}

}  // namespace eng

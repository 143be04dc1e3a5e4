#pragma once
// The game's font files, each read once, and fonts opened from those bytes, so a glyph load reads
// memory instead of seeking in the file. Text systems measuring on helper threads share one: SDL_ttf's
// FreeType library must never open or close two faces at once.
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace eng {

class Resources;

class FontFiles {
public:
    explicit FontFiles(const Resources& resources) : resources_(resources) {}
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    // A new font of fonts/<file> at the size; null when the file is missing or no font. The caller
    // closes it with close() while this is alive: it reads these bytes.
    TTF_Font* open(const std::string& file, int pixelSize);
    void close(TTF_Font* font);

private:
    const Resources& resources_;
    std::mutex faces_;
    std::map<std::string, std::optional<std::string>> bytes_;
};

}  // namespace eng

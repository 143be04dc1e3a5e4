#pragma once
// SDL surfaces for composing contact sheets: SVG layers rasterised at a size, blended, captioned, saved.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

namespace contactsheet {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontClose>;

// SDL, SDL_image and SDL_ttf for the lifetime of the object.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

Surface blankSurface(int w, int h, SDL_Color fill);
// Rasterises an SVG file at w x h; null when the file is missing or unreadable.
Surface loadSvg(const std::filesystem::path& file, int w, int h);
// Draws src onto dst with alpha blending, at (x, y).
void blend(SDL_Surface* src, SDL_Surface* dst, int x, int y);
// Only the part `from` of src, drawn with its top-left corner at (x, y).
void blendPart(SDL_Surface* src, SDL_Rect from, SDL_Surface* dst, int x, int y);
void fillRect(SDL_Surface* dst, SDL_Rect r, SDL_Color c);
// A caption centred in the box [x, x + w) starting at y; long texts are cut from the left.
void caption(SDL_Surface* dst, TTF_Font* font, const std::string& text, int x, int y, int w);
bool savePng(SDL_Surface* s, const std::filesystem::path& file);

Font openFont(const std::filesystem::path& assets, int size);

}  // namespace contactsheet

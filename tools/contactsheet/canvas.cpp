/*
 * Wraps the SDL calls that build a sheet: surfaces are created or rasterised, blended onto a page,
 * captioned and written as PNG. New surfaces and fonts come back in owning pointers, while the
 * drawing functions only borrow raw ones. A Session has to exist first and must outlive the fonts,
 * because a font has to be closed before TTF_Quit runs.
 */
#include "tools/contactsheet/canvas.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <vector>

namespace contactsheet {

Session::Session() {
    // No subsystem is requested, since surfaces in memory need neither a window nor a video
    // driver.
    if (SDL_Init(0) != 0) return;
    // IMG_Init returns a mask of the formats it has ready, not an error code, so the PNG bit is
    // tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return;
    if (TTF_Init() != 0) return;
    ok_ = true;
}

Session::~Session() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

Surface blankSurface(int w, int h, SDL_Color fill) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    return s;
}

Surface loadSvg(const std::filesystem::path& file, int w, int h) {
    if (!std::filesystem::exists(file)) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    Surface s(IMG_LoadSizedSVG_RW(rw, w, h));
    // The SVG loader leaves the stream open, so it is closed here whether or not the picture could
    // be read.
    SDL_RWclose(rw);
    return s;
}

void blend(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    if (!src || !dst) return;
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

void blendPart(SDL_Surface* src, SDL_Rect from, SDL_Surface* dst, int x, int y) {
    if (!src || !dst) return;
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, from.w, from.h};
    SDL_BlitSurface(src, &from, dst, &at);
}

void fillRect(SDL_Surface* dst, SDL_Rect r, SDL_Color c) {
    SDL_FillRect(dst, &r, SDL_MapRGBA(dst->format, c.r, c.g, c.b, c.a));
}

void caption(SDL_Surface* dst, TTF_Font* font, const std::string& text, int x, int y, int w) {
    if (!font || text.empty()) return;
    std::string shown = text;
    int tw = 0, th = 0;
    // Each pass removes four bytes and puts the three-byte "…" in front, a net loss of one:
    // "hair/kare/10" becomes "…/kare/10", then "…kare/10". The end survives because it holds the
    // number that tells sprites apart.
    while (shown.size() > 3 && TTF_SizeUTF8(font, shown.c_str(), &tw, &th) == 0 && tw > w)
        shown = "…" + shown.substr(shown.size() > 4 ? 4 : 1);
    Surface t(TTF_RenderUTF8_Blended(font, shown.c_str(), SDL_Color{70, 45, 60, 255}));
    if (!t) return;
    blend(t.get(), dst, x + (w - t->w) / 2, y);
}

bool savePng(SDL_Surface* s, const std::filesystem::path& file) {
    std::error_code ec;
    // The error code is dropped on purpose of the return value: if the folder cannot be made,
    // IMG_SavePNG fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    return IMG_SavePNG(s, file.string().c_str()) == 0;
}

Font openFont(const std::filesystem::path& assets, int size) {
    const std::vector<std::filesystem::path> candidates{
        assets / "fonts" / "NotoSans-Regular.ttf", assets.parent_path() / "fonts" / "NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"};
    for (const auto& f : candidates)
        if (std::filesystem::exists(f))
            if (TTF_Font* font = TTF_OpenFont(f.string().c_str(), size)) return Font(font);
    std::fprintf(stderr, "contactsheet: no font found, sheets have no captions\n");
    return nullptr;
}

}  // namespace contactsheet

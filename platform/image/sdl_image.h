#pragma once
// SDL_image's loaders and writers, opened the first time a picture needs one. A start that draws only the
// build's rasters never waits for it, nor for the codec libraries it pulls in (TIFF, WebP, JPEG...).
// The calls behave as SDL_image's own; without the library they fail (null, or -1) and say so once.
#include <SDL.h>

namespace eng::img {

// Opens the library and its PNG codec now, on the calling thread; false when it cannot be opened.
bool open();
SDL_Surface* load(const char* file);
SDL_Surface* loadRw(SDL_RWops* src, bool closeSrc);
SDL_Surface* loadPngRw(SDL_RWops* src);
SDL_Surface* loadSizedSvgRw(SDL_RWops* src, int width, int height);
int savePng(SDL_Surface* surface, const char* file);
int savePngRw(SDL_Surface* surface, SDL_RWops* dst, bool closeDst);

}  // namespace eng::img

/*
 * Forwards picture loading and saving to SDL_image, which is linked in for the browser and looked
 * up by function name in a shared library elsewhere. There the first call to any wrapper builds
 * one table of function pointers that later calls share. Each wrapper tests its own pointer and,
 * when it is null, sets an SDL error and returns null or -1, so callers handle an absent library
 * like a failed decode.
 */
#include "platform/image/sdl_image.h"

#include <SDL_image.h>

#include "platform/core/shared_library.h"

namespace eng::img {

#ifdef __EMSCRIPTEN__
// The browser build links SDL_image in.
bool open() { return IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG; }
SDL_Surface* load(const char* file) { return IMG_Load(file); }
SDL_Surface* loadRw(SDL_RWops* src, bool closeSrc) { return IMG_Load_RW(src, closeSrc); }
SDL_Surface* loadPngRw(SDL_RWops* src) { return IMG_LoadPNG_RW(src); }
SDL_Surface* loadSizedSvgRw(SDL_RWops* src, int width, int height) { return IMG_LoadSizedSVG_RW(src, width, height); }
int savePng(SDL_Surface* surface, const char* file) { return IMG_SavePNG(surface, file); }
int savePngRw(SDL_Surface* surface, SDL_RWops* dst, bool closeDst) { return IMG_SavePNG_RW(surface, dst, closeDst); }
#else

namespace {

#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_image.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_image-2.0.0.dylib";
#else
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";
#endif

// Members are initialised in declaration order, so lib has to stay first: the pointers after it
// are looked up through it. decltype only takes the signatures from SDL_image's header and creates
// no link-time need for the library.
struct Library {
    SharedLibrary lib{kLibrary, "picture codecs"};
    decltype(&IMG_Load) load = lib.function<decltype(&IMG_Load)>("IMG_Load");
    decltype(&IMG_Load_RW) loadRw = lib.function<decltype(&IMG_Load_RW)>("IMG_Load_RW");
    decltype(&IMG_LoadPNG_RW) loadPngRw = lib.function<decltype(&IMG_LoadPNG_RW)>("IMG_LoadPNG_RW");
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvgRw =
        lib.function<decltype(&IMG_LoadSizedSVG_RW)>("IMG_LoadSizedSVG_RW");
    decltype(&IMG_SavePNG) savePng = lib.function<decltype(&IMG_SavePNG)>("IMG_SavePNG");
    decltype(&IMG_SavePNG_RW) savePngRw = lib.function<decltype(&IMG_SavePNG_RW)>("IMG_SavePNG_RW");

    // Runs as part of building the static, so other threads asking for the table wait until the
    // PNG codec has been set up.
    Library() {
        if (auto init = lib.function<decltype(&IMG_Init)>("IMG_Init")) init(IMG_INIT_PNG);
    }
};

// Opened once, by whichever thread asks first (a function's static is made exactly once).
const Library& library() {
    static const Library lib;
    return lib;
}

// Leaves the reason where callers already look for SDL failures, in SDL_GetError().
void missing(const char* what) { SDL_SetError("%s is not available", what); }

}  // namespace

// Asking for the table is what opens the library; later calls only repeat the answer.
bool open() { return library().lib.loaded(); }

SDL_Surface* load(const char* file) {
    if (auto f = library().load) return f(file);
    missing("IMG_Load");
    return nullptr;
}

SDL_Surface* loadRw(SDL_RWops* src, bool closeSrc) {
    if (auto f = library().loadRw) return f(src, closeSrc);
    // With closeSrc the stream belongs to this call even when it fails, as with IMG_Load_RW
    // itself. Without this close, the caller's stream would leak.
    if (closeSrc && src) SDL_RWclose(src);
    missing("IMG_Load_RW");
    return nullptr;
}

// Has no closeSrc: the caller keeps src on success and failure alike and must close it, as readPng
// does.
SDL_Surface* loadPngRw(SDL_RWops* src) {
    if (auto f = library().loadPngRw) return f(src);
    missing("IMG_LoadPNG_RW");
    return nullptr;
}

SDL_Surface* loadSizedSvgRw(SDL_RWops* src, int width, int height) {
    if (auto f = library().loadSizedSvgRw) return f(src, width, height);
    missing("IMG_LoadSizedSVG_RW");
    return nullptr;
}

int savePng(SDL_Surface* surface, const char* file) {
    if (auto f = library().savePng) return f(surface, file);
    missing("IMG_SavePNG");
    return -1;
}

int savePngRw(SDL_Surface* surface, SDL_RWops* dst, bool closeDst) {
    if (auto f = library().savePngRw) return f(surface, dst, closeDst);
    // Same ownership rule as in loadRw: a stream handed over with closeDst is closed on failure
    // too.
    if (closeDst && dst) SDL_RWclose(dst);
    missing("IMG_SavePNG_RW");
    return -1;
}

#endif

}  // namespace eng::img

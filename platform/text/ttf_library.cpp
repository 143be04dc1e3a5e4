/*
 * Defines the SDL_ttf functions that the game calls, so the program links and starts without the
 * library present. Two macros stamp out one wrapper per function. On its first call a wrapper
 * looks up the real function of the same name through bind(), which goes through library() and so
 * opens the shared library if nothing has yet. Later calls go straight through the stored pointer.
 * The browser build skips all this, because there the real functions are linked in and a second
 * definition would clash.
 */
#include "platform/text/ttf_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/shared_library.h"

#ifdef __EMSCRIPTEN__
// The browser build links SDL_ttf in.
namespace eng::ttf {
// Nothing to load here, so callers can test the result the same way on each platform.
bool open() { return true; }
}  // namespace eng::ttf
#else

namespace eng::ttf {
namespace {

#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_ttf.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_ttf-2.0.0.dylib";
#else
// The name with the version suffix is the one a plain runtime install provides; the bare .so link
// usually comes with the development package.
constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";
#endif

// Opened once, by whichever thread asks first (a function's static is made exactly once).
const SharedLibrary& library() {
    // Made on the first call and kept until the program exits, so the function pointers held by
    // the wrappers stay usable. A failed opening is kept as well: the constructor does not run a
    // second time.
    static const SharedLibrary lib(kLibrary, "text");
    return lib;
}

// F is the full pointer type of the function wanted. The name is looked up as text, so the
// compiler cannot check it against F; the macros below keep the two in step by deriving both from
// the same token.
template <typename F>
F bind(const char* name) {
    return library().function<F>(name);
}

}  // namespace

// Asking for the library is what opens it, so a call from a helper thread takes the loading time
// there. A wrapper called meanwhile on another thread waits for the static in library() to be
// finished.
bool open() { return library().loaded(); }

}  // namespace eng::ttf

// Each call finds its function once; a missing one fails as SDL_ttf fails, with the error set.
#define PIROUELLE_TTF_CALL(ret, name, params, args, failed)                                          \
    extern "C" ret SDLCALL name params {                                                             \
        static const auto f = eng::ttf::bind<decltype(&name)>(#name);                                \
        if (f) return f args;                                                                        \
        SDL_SetError("%s is not available", #name);                                                  \
        return failed;                                                                               \
    }
// For functions that return nothing: a missing one is skipped silently, with no SDL error set,
// since the caller has no result to check.
#define PIROUELLE_TTF_VOID(name, params, args)                                                       \
    extern "C" void SDLCALL name params {                                                            \
        static const auto f = eng::ttf::bind<decltype(&name)>(#name);                                \
        if (f) f args;                                                                               \
    }

// The last argument is what the caller gets when the function is missing: -1 where SDL_ttf reports
// an error code, 0 for queries, nullptr for fonts, surfaces and strings. The args carry their own
// brackets, so TTF_OpenFont expands to "return f (file, ptsize);". The decltype takes the type
// from SDL_ttf.h, and a parameter list that differs from the header's fails to compile. A new
// function needs a line here before the game can call it.
PIROUELLE_TTF_CALL(int, TTF_Init, (void), (), -1)
PIROUELLE_TTF_VOID(TTF_Quit, (void), ())
PIROUELLE_TTF_CALL(int, TTF_WasInit, (void), (), 0)
PIROUELLE_TTF_CALL(TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize), nullptr)
PIROUELLE_TTF_CALL(TTF_Font*, TTF_OpenFontIndex, (const char* file, int ptsize, long index), (file, ptsize, index),
                   nullptr)
PIROUELLE_TTF_CALL(TTF_Font*, TTF_OpenFontRW, (SDL_RWops * src, int freesrc, int ptsize), (src, freesrc, ptsize),
                  nullptr)
PIROUELLE_TTF_VOID(TTF_CloseFont, (TTF_Font * font), (font))
PIROUELLE_TTF_CALL(int, TTF_SetFontSize, (TTF_Font * font, int ptsize), (font, ptsize), -1)
PIROUELLE_TTF_CALL(int, TTF_GetFontStyle, (const TTF_Font* font), (font), 0)
PIROUELLE_TTF_VOID(TTF_SetFontStyle, (TTF_Font * font, int style), (font, style))
PIROUELLE_TTF_CALL(int, TTF_GetFontOutline, (const TTF_Font* font), (font), 0)
PIROUELLE_TTF_VOID(TTF_SetFontOutline, (TTF_Font * font, int outline), (font, outline))
PIROUELLE_TTF_VOID(TTF_SetFontHinting, (TTF_Font * font, int hinting), (font, hinting))
PIROUELLE_TTF_VOID(TTF_SetFontKerning, (TTF_Font * font, int allowed), (font, allowed))
PIROUELLE_TTF_CALL(int, TTF_GetFontWrappedAlign, (const TTF_Font* font), (font), 0)
PIROUELLE_TTF_VOID(TTF_SetFontWrappedAlign, (TTF_Font * font, int align), (font, align))
PIROUELLE_TTF_CALL(int, TTF_SetFontDirection, (TTF_Font * font, TTF_Direction direction), (font, direction), -1)
PIROUELLE_TTF_CALL(int, TTF_SetFontScriptName, (TTF_Font * font, const char* script), (font, script), -1)
PIROUELLE_TTF_CALL(int, TTF_FontHeight, (const TTF_Font* font), (font), 0)
PIROUELLE_TTF_CALL(int, TTF_FontAscent, (const TTF_Font* font), (font), 0)
PIROUELLE_TTF_CALL(int, TTF_FontDescent, (const TTF_Font* font), (font), 0)
PIROUELLE_TTF_CALL(int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
PIROUELLE_TTF_CALL(const char*, TTF_FontFaceFamilyName, (const TTF_Font* font), (font), nullptr)
PIROUELLE_TTF_CALL(int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch), 0)
PIROUELLE_TTF_CALL(int, TTF_GlyphMetrics32,
                   (TTF_Font * font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance),
                   (font, ch, minx, maxx, miny, maxy, advance), -1)
PIROUELLE_TTF_CALL(int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h), -1)
PIROUELLE_TTF_CALL(int, TTF_MeasureUTF8, (TTF_Font * font, const char* text, int width, int* extent, int* count),
                   (font, text, width, extent, count), -1)
PIROUELLE_TTF_CALL(SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color fg),
                   (font, text, fg), nullptr)
PIROUELLE_TTF_CALL(SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped,
                   (TTF_Font * font, const char* text, SDL_Color fg, Uint32 wrapLength), (font, text, fg, wrapLength),
                   nullptr)
PIROUELLE_TTF_CALL(SDL_Surface*, TTF_RenderGlyph32_Blended, (TTF_Font * font, Uint32 ch, SDL_Color fg),
                   (font, ch, fg), nullptr)

#endif

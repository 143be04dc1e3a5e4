/*
 * Builds the window's icon in memory from two rastered pictures and hands it to SDL. If there is
 * no window or a picture can't be drawn, it returns early and the window keeps the icon it had.
 */
#include "app/window_icon.h"

#include <SDL.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"

namespace pirouelle {

namespace {
constexpr int kIconSize = 128;
constexpr int kSymbolSize = 70;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool drawOnto(SDL_Surface* icon, eng::SpriteCache& sprites, const char* path, int size) {
    eng::SurfacePtr picture = sprites.rasterOnce(path, size, size);
    if (!picture) return false;
    // Centred: the 70-pixel symbol starts at (128 - 70) / 2 = 29, the full-size button at 0.
    SDL_Rect at{(kIconSize - size) / 2, (kIconSize - size) / 2, size, size};
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    return SDL_BlitSurface(picture.get(), nullptr, icon, &at) == 0;
}
}  // namespace

void setWindowIcon(eng::Engine& engine) {
    SDL_Window* window = engine.renderer().window();
    if (!window) return;
    SurfacePtr icon(SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888),
                    SDL_FreeSurface);
    if (!icon) return;
    // Starts fully clear, so whatever the button leaves uncovered stays see-through.
    SDL_FillRect(icon.get(), nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));
    auto& sprites = engine.renderer().sprites();
    // The button goes first, as the heart is blended over it.
    if (!drawOnto(icon.get(), sprites, "ui/button/round_pink", kIconSize) ||
        !drawOnto(icon.get(), sprites, "ui/icon/heart", kSymbolSize)) {
        eng::logWarn("the window icon's pictures are missing");
        return;
    }
    // SDL keeps its own copy of the pixels, so the surface may be freed on return.
    SDL_SetWindowIcon(window, icon.get());
}

}  // namespace pirouelle

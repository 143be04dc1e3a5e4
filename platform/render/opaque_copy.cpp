/*
 * Checks a surface for see-through pixels, tags the texture made from it through its user data
 * pointer, and has each copy compare that pointer to decide whether blending can be skipped.
 */
#include "platform/render/opaque_copy.h"

#include <cstdint>

namespace eng {

namespace {
// What an opaque texture's user data points at: nothing else in the game sets a texture's.
const char kOpaque = 0;
}  // namespace

bool fullyOpaque(const SDL_Surface& pixels) {
    if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
        // ANDing a whole row keeps the top byte at 0xFF only if each pixel has it there: a single
        // alpha of 0xFE leaves 0xFE.
        uint32_t all = 0xFF000000u;
        for (int x = 0; x < pixels.w; ++x) all &= row[x];
        if ((all & 0xFF000000u) != 0xFF000000u) return false;
    }
    return true;
}

void markOpaque(SDL_Texture* texture) {
    if (texture) SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaque));
}

void copyMaybeUnblended(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst) {
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(texture, &alpha);
    const bool unblended = alpha == 255 && SDL_GetTextureUserData(texture) == &kOpaque;
    if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, texture, src, dst);
    // The blend mode stays with the texture, so it is put back for a later draw that fades it.
    if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace eng

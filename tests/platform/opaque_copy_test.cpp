// Opaque pictures copied without blending look exactly as blended ones, still fade, and leave the texture
// blending for every other draw.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/opaque_copy.h"
#include "platform/render/surface_ptr.h"

namespace {

// Checks the test for full opacity on plain surfaces, then draws one opaque texture twice with a
// software renderer and reads the result back from the target's pixels. The first draw is at full
// strength and the second is half faded. Both must look as blending would make them, and the
// texture must still be set to blend afterwards.
eng::SurfacePtr filled(int w, int h, uint32_t argb, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_ARGB8888) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    SDL_FillRect(s.get(), nullptr, argb);
    return s;
}

TEST(OpaqueCopy, TellsOpaquePixels) {
    struct Case {
        const char* what;
        eng::SurfacePtr pixels;
        bool opaque;
    };
    Case cases[] = {
        {"all opaque", filled(33, 7, 0xFF102030u), true},
        {"no alpha channel to read", filled(33, 7, 0xFF102030u, SDL_PIXELFORMAT_RGB888), false},
        {"one pixel a hair see-through", filled(33, 7, 0xFF102030u), false},
        {"clear", filled(33, 7, 0x00000000u), false},
    };
    // Changes the very last pixel, row 6 and column 32 of a 33 by 7 picture, so a scan that stops
    // early or skips the end of a row misses it. The pitch is in bytes, hence the division by 4.
    static_cast<uint32_t*>(cases[2].pixels->pixels)[6 * (cases[2].pixels->pitch / 4) + 32] = 0xFE102030u;
    for (const Case& c : cases) EXPECT_EQ(eng::fullyOpaque(*c.pixels), c.opaque) << c.what;
}

TEST(OpaqueCopy, CopiesTheSamePixelsAndStillFades) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::SurfacePtr target = filled(40, 20, 0xFF0000FFu);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    eng::SurfacePtr picture = filled(20, 20, 0xFFFF0000u);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    eng::markOpaque(texture);
    const SDL_FRect left{0, 0, 20, 20}, right{20, 0, 20, 20};
    eng::copyMaybeUnblended(renderer, texture, nullptr, &left);
    // 128 of 255 lets about half of the blue target through: red comes to 128 and blue to 127. A
    // plain copy would leave solid red here.
    SDL_SetTextureAlphaMod(texture, 128);
    eng::copyMaybeUnblended(renderer, texture, nullptr, &right);
    // SDL may queue draws; the flush makes sure they have reached the surface before its pixels
    // are read.
    SDL_RenderFlush(renderer);
    const auto* px = static_cast<const uint32_t*>(target->pixels);
    EXPECT_EQ(px[10 * (target->pitch / 4) + 5], 0xFFFF0000u);
    const uint32_t faded = px[10 * (target->pitch / 4) + 30];
    EXPECT_NEAR(int(faded >> 16 & 255), 128, 2) << std::hex << faded;
    EXPECT_NEAR(int(faded & 255), 127, 2) << std::hex << faded;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

}  // namespace

// Turned pictures drawn as textured cells look as SDL's own rotated copy does, stay inside the visible
// area, and survive reaching far past the target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/surface_ptr.h"
#include "platform/render/turned_copy.h"

namespace {

constexpr int kW = 1100, kH = 1000;

struct Target {
    eng::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    ~Target() { SDL_DestroyRenderer(renderer); }
    void clear() {
        SDL_SetRenderDrawColor(renderer, 20, 40, 60, 255);
        SDL_RenderClear(renderer);
    }
    uint32_t at(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x]; }
};

// Quarters of four colours, half see-through at the bottom, so a turn, a flip or a cut shows.
SDL_Texture* quarters(SDL_Renderer* r, int w, int h) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * w + x] = y < h / 2 ? (x < w / 2 ? 0xFFFF0000u : 0xFF00FF00u) : (x < w / 2 ? 0x800000FFu : 0x80FFFFFFu);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s.get());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

int channelGap(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return most;
}

TEST(TurnedCopy, LooksAsTheRotatedCopyAndKeepsToTheVisibleArea) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Target mine, sdl;
    struct Case { SDL_FRect dst; double angle; SDL_RendererFlip flip; };
    const Case cases[] = {
        {{60, 40, 160, 120}, 30, SDL_FLIP_NONE},
        {{-300, -200, 1600, 1400}, 200, SDL_FLIP_HORIZONTAL},  // large, and far past every edge
        {{1000, 900, 160, 120}, -75, SDL_FLIP_VERTICAL},      // half off the bottom right
    };
    for (const Case& c : cases) {
        SDL_Texture* a = quarters(mine.renderer, int(c.dst.w), int(c.dst.h));
        SDL_Texture* b = quarters(sdl.renderer, int(c.dst.w), int(c.dst.h));
        SDL_SetTextureAlphaMod(a, 200);
        SDL_SetTextureAlphaMod(b, 200);
        mine.clear();
        sdl.clear();
        eng::copyTurned(mine.renderer, a, nullptr, c.dst, c.angle, nullptr, c.flip);
        SDL_RenderCopyExF(sdl.renderer, b, nullptr, &c.dst, c.angle, nullptr, c.flip);
        // Edges fall a pixel apart; inside, the colours are the same.
        int far = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) far += channelGap(mine.at(x, y), sdl.at(x, y)) > 24;
        EXPECT_LT(far, kW * kH / 200) << "turned " << c.angle;
        Uint8 alpha = 0;
        SDL_GetTextureAlphaMod(a, &alpha);
        EXPECT_EQ(alpha, 200) << "the texture keeps its own tint";
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }

    // Cut to the clip rectangle: nothing lands outside it.
    SDL_Texture* t = quarters(mine.renderer, 400, 400);
    mine.clear();
    const uint32_t background = mine.at(0, 0);
    const SDL_Rect clip{100, 50, 80, 60};
    SDL_RenderSetClipRect(mine.renderer, &clip);
    eng::copyTurned(mine.renderer, t, nullptr, {-50, -100, 400, 400}, 45, nullptr);
    SDL_RenderSetClipRect(mine.renderer, nullptr);
    int inside = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            (in ? inside : outside) += mine.at(x, y) != background;
        }
    EXPECT_GT(inside, clip.w * clip.h / 2);
    EXPECT_EQ(outside, 0);
    SDL_DestroyTexture(t);
}

}  // namespace

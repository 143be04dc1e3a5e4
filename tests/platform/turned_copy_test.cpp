// Turned pictures drawn as textured cells, or from their pixels on the software renderer, look as SDL's
// own rotated copy does, stay inside the visible area, and survive reaching far past the target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/surface_ptr.h"
#include "platform/render/turned_copy.h"
#include "platform/render/turned_paint.h"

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
eng::SurfacePtr quarterPixels(int w, int h) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * w + x] = y < h / 2 ? (x < w / 2 ? 0xFFFF0000u : 0xFF00FF00u) : (x < w / 2 ? 0x800000FFu : 0x80FFFFFFu);
    return s;
}

SDL_Texture* quarters(SDL_Renderer* r, int w, int h) {
    eng::SurfacePtr s = quarterPixels(w, h);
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

// The picture's pixels turned on the CPU land where SDL's rotated copy puts the picture, in a scaled and
// letterboxed renderer too, with flips, tints and parts of the picture; a part reaching past the
// pixels is clear there.
TEST(TurnedPainter, LooksAsTheRotatedCopy) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        const char* what;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        SDL_Rect part;         // of a 200 x 160 picture
        SDL_Point logical;     // 0 x 0: one pixel a pixel
        SDL_Color tint;
    };
    const Case cases[] = {
        {"turned", {60, 40, 320, 240}, 30, SDL_FLIP_NONE, {0, 0, 200, 160}, {0, 0}, {255, 255, 255, 255}},
        {"past every edge", {-300, -200, 1600, 1400}, 200, SDL_FLIP_HORIZONTAL, {0, 0, 200, 160}, {0, 0},
         {255, 255, 255, 255}},
        {"flipped upside down, tinted", {700, 500, 300, 250}, -75, SDL_FLIP_VERTICAL, {0, 0, 200, 160}, {0, 0},
         {255, 128, 64, 200}},
        {"a filled part", {200, 300, 240, 160}, 45, SDL_FLIP_NONE, {50, 0, 150, 100}, {0, 0}, {255, 255, 255, 255}},
        {"scaled and letterboxed", {300, 400, 900, 700}, 120, SDL_FLIP_NONE, {0, 0, 200, 160}, {2000, 2000},
         {255, 255, 255, 255}},
    };
    const eng::SurfacePtr pixels = quarterPixels(200, 160);
    for (const Case& c : cases) {
        Target mine, sdl;
        // The reference is drawn unscaled on the output pixels the picture covers: SDL's rotated copy puts a
        // letterboxed picture off its place.
        SDL_FRect out = c.dst;
        if (c.logical.x > 0) {
            SDL_RenderSetLogicalSize(mine.renderer, c.logical.x, c.logical.y);
            float sx = 1, sy = 1;
            SDL_Rect viewport{};
            SDL_RenderGetScale(mine.renderer, &sx, &sy);
            SDL_RenderGetViewport(mine.renderer, &viewport);
            out = {(viewport.x + c.dst.x) * sx, (viewport.y + c.dst.y) * sy, c.dst.w * sx, c.dst.h * sy};
        }
        SDL_Texture* b = quarters(sdl.renderer, 200, 160);
        SDL_SetTextureColorMod(b, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(b, c.tint.a);
        mine.clear();
        sdl.clear();
        eng::TurnedPainter painter;
        ASSERT_TRUE(painter.paint(mine.renderer, *pixels, c.part, c.dst, c.angle, nullptr, c.flip, c.tint)) << c.what;
        SDL_RenderCopyExF(sdl.renderer, b, &c.part, &out, c.angle, nullptr, c.flip);
        int far = 0, drawn = 0;
        const uint32_t background = sdl.at(0, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                far += channelGap(mine.at(x, y), sdl.at(x, y)) > 24;
                drawn += sdl.at(x, y) != background;
            }
        EXPECT_GT(drawn, 2000) << c.what;
        EXPECT_LT(far, drawn / 50) << c.what;
        SDL_DestroyTexture(b);
    }

    // A part wider than the pixels: what lies past them is clear, the rest is the picture.
    Target mine;
    mine.clear();
    const uint32_t background = mine.at(0, 0);
    eng::TurnedPainter painter;
    painter.paint(mine.renderer, *pixels, {-200, 0, 400, 160}, {100, 100, 400, 160}, 0.5, nullptr, SDL_FLIP_NONE,
                  {255, 255, 255, 255});
    EXPECT_EQ(mine.at(150, 140), background);
    EXPECT_EQ(mine.at(350, 140), 0xFFFF0000u);
}

// Cut to the clip rectangle, whatever the turn, and far past the target in every direction.
TEST(TurnedPainter, KeepsToTheClipRectangle) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const eng::SurfacePtr pixels = quarterPixels(400, 400);
    const SDL_Rect clip{100, 50, 80, 60};
    for (double angle : {45.0, 90.0, 180.0, -1e-3, 1e6}) {
        Target mine;
        mine.clear();
        const uint32_t background = mine.at(0, 0);
        SDL_RenderSetClipRect(mine.renderer, &clip);
        eng::TurnedPainter painter;
        painter.paint(mine.renderer, *pixels, {0, 0, 400, 400}, {-50, -100, 400, 400}, angle, nullptr, SDL_FLIP_NONE,
                      {255, 255, 255, 255});
        painter.paint(mine.renderer, *pixels, {0, 0, 400, 400}, {-1e7f, -1e7f, 2e7f, 2e7f}, angle, nullptr,
                      SDL_FLIP_NONE, {255, 255, 255, 255});
        int inside = 0, outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                (in ? inside : outside) += mine.at(x, y) != background;
            }
        EXPECT_GT(inside, clip.w * clip.h / 2) << angle;
        EXPECT_EQ(outside, 0) << angle;
    }
}

}  // namespace

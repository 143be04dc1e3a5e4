// Outlined and shadowed text composed into one picture, checked pixel by pixel on made-up glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/text/decorated_text.h"

namespace {

// White glyphs of the given coverage (0..255), one row.
eng::SurfacePtr glyphRow(std::initializer_list<uint8_t> coverage) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, int(coverage.size()), 1, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (uint8_t c : coverage) *px++ = uint32_t(c) << 24 | 0xFFFFFF;
    return s;
}

uint32_t at(SDL_Surface& s, int x, int y) {
    return static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}

TEST(DecoratedText, ShadowOutlineAndFillLieInThatOrderAroundTheGlyphs) {
    auto glyph = glyphRow({255});
    eng::TextDecoration d;
    d.outline = 2;
    d.steps = 4;  // right, below, left, above
    d.shadowY = 3;
    d.fill = 0xFF0000FF;
    d.outlineColor = 0x0000FFFF;
    d.shadowColor = 0x00000080;
    SDL_Point fillAt{};
    auto out = eng::composeDecorated(*glyph, d, fillAt);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->w, 5);
    EXPECT_EQ(out->h, 6);  // the shadow reaches further down than the outline
    EXPECT_EQ(fillAt.x, 2);
    EXPECT_EQ(fillAt.y, 2);
    EXPECT_EQ(at(*out, 2, 2), 0xFFFF0000u) << "the fill on top";
    EXPECT_EQ(at(*out, 4, 2), 0xFF0000FFu) << "an outline stamp";
    EXPECT_EQ(at(*out, 2, 4), 0xFF0000FFu) << "the outline covers the shadow under it";
    EXPECT_EQ(at(*out, 2, 5), 0x80000000u) << "the shadow alone";
    EXPECT_EQ(at(*out, 3, 3) >> 24, 0u) << "between stamps";
}

// Stamps of a see-through outline add up as layers do on screen, and keep their colour.
TEST(DecoratedText, OverlappingSeeThroughStampsCoverAsLayersWould) {
    auto glyph = glyphRow({255, 0, 255});
    eng::TextDecoration d;
    d.outline = 1;
    d.steps = 2;  // right and left
    d.fill = 0xFFFFFF00;
    d.outlineColor = 0x20A04080;
    SDL_Point fillAt{};
    auto out = eng::composeDecorated(*glyph, d, fillAt);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->w, 5);
    const uint32_t once = at(*out, 0, 1), twice = at(*out, 2, 1);
    EXPECT_EQ(once, 0x8020A040u);
    EXPECT_EQ(twice >> 24, 192u) << "1 - (1 - 0.5)^2 of the light let through";
    EXPECT_EQ(twice & 0xFFFFFF, 0x20A040u) << "no darkening where stamps overlap";
}

// Shadow, outline stamps and fill laid pixel by pixel, the plain way: what the composed picture must equal.
uint32_t plainPixel(SDL_Surface& glyphs, const eng::TextDecoration& d, int x, int y, int left, int top) {
    auto cover = [&](int gx, int gy) {
        return gx < 0 || gy < 0 || gx >= glyphs.w || gy >= glyphs.h ? 0.0f : float(at(glyphs, gx, gy) >> 24) / 255.0f;
    };
    struct Rgba { float r, g, b, a; };
    auto unpack = [](uint32_t c) { return Rgba{float(c >> 24 & 255), float(c >> 16 & 255), float(c >> 8 & 255), float(c & 255) / 255.0f}; };
    auto over = [](Rgba& dst, const Rgba& src, float a) {
        if (a <= 0) return;
        const float out = a + dst.a * (1 - a), keep = dst.a * (1 - a);
        dst = {(src.r * a + dst.r * keep) / out, (src.g * a + dst.g * keep) / out, (src.b * a + dst.b * keep) / out, out};
    };
    const Rgba fill = unpack(d.fill), line = unpack(d.outlineColor), shadow = unpack(d.shadowColor);
    float through = 1;
    for (int i = 0; d.outline > 0 && i < d.steps; ++i) {
        const double a = 2.0 * M_PI * i / d.steps;
        const int sx = int(std::lround(d.outline * std::cos(a))), sy = int(std::lround(d.outline * std::sin(a)));
        if (float c = cover(x - left - sx, y - top - sy); c > 0) through *= 1 - line.a * c;
    }
    Rgba px{0, 0, 0, 0};
    if (d.shadowX != 0 || d.shadowY != 0) over(px, shadow, shadow.a * cover(x - left - d.shadowX, y - top - d.shadowY));
    over(px, line, 1 - through);
    over(px, fill, fill.a * cover(x - left, y - top));
    auto channel = [](float v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    return channel(px.a * 255) << 24 | channel(px.r) << 16 | channel(px.g) << 8 | channel(px.b);
}

TEST(DecoratedText, EveryPixelMatchesLayersLaidOnePixelAtATime) {
    std::mt19937 random(7);
    eng::SurfacePtr glyphs(SDL_CreateRGBSurfaceWithFormat(0, 23, 11, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<uint32_t*>(glyphs->pixels);
    // Mostly empty, some solid and some edge pixels, as glyphs are.
    for (int i = 0; i < glyphs->w * glyphs->h; ++i) {
        const unsigned roll = random() % 4;
        px[i] = uint32_t(roll < 2 ? 0 : roll == 2 ? 255 : random() % 256) << 24 | 0xFFFFFF;
    }
    struct Case { int outline, steps, shadowX, shadowY; uint32_t fill, line, shadow; };
    const Case cases[] = {
        {7, 16, 0, 8, 0xFFFFFFFF, 0x6B335CFF, 0x00000080},   // the title's look
        {3, 8, 0, 0, 0xFFE0A0C0, 0x20A04080, 0},             // see-through outline, no shadow
        {0, 0, -4, 2, 0x102030FF, 0, 0x400000FF},            // shadow up and to the left only
        {2, 8, 5, -3, 0xFFFFFF00, 0xFF00FFFF, 0x00FF0040},   // invisible fill over outline and shadow
    };
    for (const Case& c : cases) {
        eng::TextDecoration d;
        d.outline = c.outline;
        d.steps = c.steps;
        d.shadowX = c.shadowX;
        d.shadowY = c.shadowY;
        d.fill = c.fill;
        d.outlineColor = c.line;
        d.shadowColor = c.shadow;
        SDL_Point fillAt{};
        auto out = eng::composeDecorated(*glyphs, d, fillAt);
        ASSERT_NE(out, nullptr);
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x)
                ASSERT_EQ(at(*out, x, y), plainPixel(*glyphs, d, x, y, fillAt.x, fillAt.y))
                    << "outline " << c.outline << " shadow " << c.shadowX << "," << c.shadowY << " at " << x << "," << y;
    }
}

}  // namespace

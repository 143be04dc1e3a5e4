// Outlined and shadowed text composed into one picture, checked pixel by pixel on made-up glyphs.
#include <gtest/gtest.h>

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

}  // namespace

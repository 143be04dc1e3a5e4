// Pictures made smaller for a small window: coverage-weighted means of premultiplied pixels.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/area_reduce.h"

namespace {

eng::SurfacePtr striped(int w, int h, Uint32 left, Uint32 right, int split) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = x < split ? left : right;
    return s;
}

Uint32 at(const SDL_Surface& s, int x, int y) { return static_cast<const Uint32*>(s.pixels)[y * (s.pitch / 4) + x]; }

TEST(AreaReduce, EachPixelIsTheAlphaWeightedMeanOfTheAreaItCovers) {
    struct Case {
        const char* what;
        int w, split, toW;
        Uint32 left, right;
        int x;
        Uint32 expected;
    } cases[] = {
        // A clear neighbour thins an edge but never darkens it (a plain mean would give 0x80800000).
        {"opaque red beside clear black", 4, 1, 2, 0xffff0000, 0x00000000, 0, 0x80ff0000},
        {"clear stays clear black", 4, 2, 2, 0xffff0000, 0x00000000, 1, 0x00000000},
        {"a solid colour stays itself at an uneven ratio", 9, 9, 4, 0xff3366cc, 0xff3366cc, 2, 0xff3366cc},
        // Three pixels into two: the middle one is shared half and half.
        {"an uneven ratio weighs the shared pixel by its share", 3, 1, 2, 0xffffffff, 0xff000000, 0, 0xffaaaaaa},
        {"opaque white over half-clear white", 2, 1, 1, 0xffffffff, 0x80ffffff, 0, 0xc0ffffff},
    };
    for (const Case& c : cases) {
        eng::SurfacePtr source = striped(c.w, 2, c.left, c.right, c.split);
        eng::SurfacePtr out = eng::areaReduced(*source, c.toW, 1);
        ASSERT_TRUE(out) << c.what;
        ASSERT_EQ(out->w, c.toW) << c.what;
        EXPECT_EQ(at(*out, c.x, 0), c.expected) << c.what;
    }
    eng::SurfacePtr small = striped(2, 2, 0xffffffff, 0xffffffff, 1);
    EXPECT_FALSE(eng::areaReduced(*small, 3, 1)) << "never made larger";
}

TEST(AreaReduce, ARasterIsReducedToWhatADrawNeedsKeepingItsProportions) {
    struct Case {
        int w, h;
        SDL_Point needed;
        int outW, outH;
    } cases[] = {
        {431, 861, {304, 609}, 305, 609},  // the need's larger share sets both sides
        {200, 100, {100, 30}, 100, 50},
        {100, 100, {98, 98}, 100, 100},    // within a few percent: as it was
        {100, 100, {150, 150}, 100, 100},  // smaller than the need: as it was
        {100, 100, {0, 0}, 100, 100},
    };
    for (const Case& c : cases) {
        eng::SurfacePtr out = eng::reducedToNeed(striped(c.w, c.h, 0xff00ff00, 0xff00ff00, 0), c.needed);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->w, c.outW) << c.w << "x" << c.h << " for " << c.needed.x << "x" << c.needed.y;
        EXPECT_EQ(out->h, c.outH) << c.w << "x" << c.h << " for " << c.needed.x << "x" << c.needed.y;
        EXPECT_EQ(at(*out, out->w - 1, out->h - 1), 0xff00ff00u);
    }
}

}  // namespace

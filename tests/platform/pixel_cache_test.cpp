// The rasters made ahead: found by the size asked for, decoded ahead of a scene, and never trusted when
// the folder is damaged (the picture's own file is used instead).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <thread>

#include "platform/render/pixel_cache.h"
#include "platform/render/qoi_file.h"
#include "platform/render/sprite_cache.h"
#include "platform/resources/resources.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::PixelCache;

eng::SurfacePtr filled(int w, int h, Uint32 argb) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, argb);
    return s;
}

Uint32 pixel(SDL_Surface& s, int x, int y) {
    return static_cast<const Uint32*>(s.pixels)[y * (s.pitch / 4) + x];
}

struct CacheFolder {
    fs::path dir = fs::temp_directory_path() / ("pirouelle_pixel_cache_test_" + std::to_string(getpid()));
    CacheFolder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~CacheFolder() { fs::remove_all(dir); }
    void add(const std::string& scene, const std::string& path, int w, int h, Uint32 argb) {
        auto s = filled(w, h, argb);
        ASSERT_TRUE(eng::writeQoi(PixelCache::fileFor(dir, path, w, h), *s));
        entries.push_back({scene, path, w, h});
        ASSERT_TRUE(PixelCache::writeIndex(dir, entries));
    }
    std::vector<PixelCache::Entry> entries;
};

// The picture's own file: a square of one colour.
void writeSquarePicture(const fs::path& dir, const std::string& path, const char* fill) {
    fs::create_directories((dir / "Resources" / path).parent_path());
    std::ofstream(dir / "Resources" / (path + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="10" height="10">)"
        << R"(<rect width="10" height="10" fill=")" << fill << R"("/></svg>)";
}

TEST(PixelCache, FindsTheRasterOfTheSizeAskedOrTheNearestLargerOfItsShape) {
    CacheFolder f;
    f.add("A", "pic", 100, 50, 0xff0000ff);
    f.add("A", "pic", 200, 100, 0xff0000ff);
    f.add("A", "pic", 100, 100, 0xff0000ff);
    PixelCache cache(f.dir);
    struct Case {
        int w, h;
        std::optional<SDL_Point> found;
    } cases[] = {
        {100, 50, SDL_Point{100, 50}},   // exact
        {99, 49, SDL_Point{100, 50}},    // a hair smaller
        {101, 51, SDL_Point{100, 50}},   // a hair larger still draws well
        {150, 75, SDL_Point{200, 100}},  // the nearest larger of the same shape
        {60, 30, SDL_Point{100, 50}},
        {40, 20, std::nullopt},          // too small for any: drawn from the file instead
        {300, 150, std::nullopt},        // larger than any
        {100, 80, std::nullopt},         // no raster of that shape
    };
    for (const Case& c : cases) {
        auto got = cache.sizeFor("pic", c.w, c.h);
        ASSERT_EQ(got.has_value(), c.found.has_value()) << c.w << "x" << c.h;
        if (got) {
            EXPECT_TRUE(got->x == c.found->x && got->y == c.found->y) << c.w << "x" << c.h;
        }
    }
    EXPECT_FALSE(cache.sizeFor("other", 100, 50));
}

TEST(PixelCache, ARasterDecodedAheadOfItsSceneIsThePictureWritten) {
    CacheFolder f;
    f.add("A", "a/one", 64, 32, 0xff112233);
    f.add("A", "a/two", 16, 16, 0x80445566);
    f.add("B", "b/three", 8, 8, 0xff000000);
    PixelCache cache(f.dir);
    cache.prefetch("A");
    for (auto [path, w, h, argb] : {std::tuple{"a/one", 64, 32, 0xff112233u}, {"a/two", 16, 16, 0x80445566u},
                                    {"b/three", 8, 8, 0xff000000u}}) {
        eng::SurfacePtr s = cache.take(path, w, h, {w, h});
        ASSERT_TRUE(s) << path;
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(pixel(*s, w - 1, h - 1), argb) << path;
    }
    EXPECT_FALSE(cache.take("a/one", 65, 32, {65, 32}));  // not a size the folder holds
}

TEST(PixelCache, AWindowSmallerThanTheDesignGetsRastersShrunkToItButNeverBelowADrawsNeed) {
    CacheFolder f;
    f.add("A", "big", 400, 200, 0xff336699);
    f.add("A", "other", 300, 300, 0xff336699);
    PixelCache cache(f.dir);
    cache.setOutputScale(0.5f);
    cache.prefetch("A");
    eng::SurfacePtr small = cache.take("big", 400, 200, {200, 100});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->w, 200);
    EXPECT_EQ(small->h, 100);
    EXPECT_EQ(pixel(*small, 199, 99), 0xff336699u);
    eng::SurfacePtr whole = cache.take("other", 300, 300, {300, 300});  // a hit test wants every pixel
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->w, 300);
}

// Polls until the decoded rasters waiting stop changing.
size_t settledAheadBytes(const PixelCache& cache) {
    size_t last = SIZE_MAX;
    for (int i = 0; i < 200 && cache.aheadBytes() != last; ++i) {
        last = cache.aheadBytes();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return cache.aheadBytes();
}

// Waits (a few seconds at most, for a loaded machine) until the bytes decoded ahead are as wanted.
template <class Wanted>
bool aheadBytesBecome(const PixelCache& cache, Wanted wanted) {
    for (int i = 0; i < 1000 && !wanted(cache.aheadBytes()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return wanted(cache.aheadBytes());
}

// A scene whose first frames draw more than the budget: the workers stop ahead of the draws and go on as
// the draws take, and every raster still comes out whole; one already drawn from is not decoded again.
TEST(PixelCache, RastersDecodedAheadStayWithinTheirBudgetAndSkipWhatIsHeld) {
    CacheFolder f;
    constexpr int kSide = 512;  // 1 MB a raster
    constexpr int kCount = int(PixelCache::kAheadBudget >> 20) * 2;
    for (int i = 0; i < kCount; ++i) f.add("A", "p/" + std::to_string(i), kSide, kSide, 0xff000000u + Uint32(i));
    PixelCache cache(f.dir);
    const size_t one = size_t(kSide) * kSide * 4;
    cache.prefetch("A", {{"p/0", kSide, kSide}});
    const size_t waiting = settledAheadBytes(cache);
    EXPECT_LE(waiting, PixelCache::kAheadBudget + 3 * one) << "at most one more a worker";
    EXPECT_GE(waiting, PixelCache::kAheadBudget);
    for (int i = 1; i < kCount; ++i) {
        eng::SurfacePtr s = cache.take("p/" + std::to_string(i), kSide, kSide, {kSide, kSide});
        ASSERT_TRUE(s) << i;
        EXPECT_EQ(pixel(*s, kSide - 1, kSide - 1), 0xff000000u + Uint32(i));
    }
    EXPECT_EQ(settledAheadBytes(cache), 0u) << "the held raster was never decoded";
}

// A panel the build's recording showed in a scene's first frames and this start did not: once those frames
// are past, its decoded raster goes, and a later draw of it still gets it.
TEST(PixelCache, WhatTheFirstFramesDidNotTakeIsDroppedAndStillDecodesWhenDrawn) {
    CacheFolder f;
    f.add("A", "panel", 300, 200, 0xff112233);
    f.add("A", "back", 400, 400, 0xff445566);
    PixelCache cache(f.dir);
    cache.prefetch("A");
    const size_t both = size_t(300) * 200 * 4 + size_t(400) * 400 * 4;
    ASSERT_TRUE(aheadBytesBecome(cache, [&](size_t b) { return b == both; })) << cache.aheadBytes();
    ASSERT_TRUE(cache.take("back", 400, 400, {400, 400}));
    cache.dropAhead();
    EXPECT_EQ(cache.aheadBytes(), 0u);
    eng::SurfacePtr late = cache.take("panel", 300, 200, {300, 200});
    ASSERT_TRUE(late);
    EXPECT_EQ(pixel(*late, 299, 199), 0xff112233u);
    EXPECT_EQ(settledAheadBytes(cache), 0u) << "nothing is decoded again after the drop";
}

// A window resized while a scene's rasters wait decoded: what was shrunk for the old size goes, and each
// draw gets its raster at the size it needs, also from a raster less than twice that size, which a plain
// halving cannot reach.
TEST(PixelCache, AResizedWindowDropsWhatWasDecodedForItsOldSizeAndGetsRastersAtItsNeed) {
    CacheFolder f;
    f.add("A", "girl", 431, 861, 0xff336699);
    f.add("A", "back", 400, 400, 0xff336699);
    PixelCache cache(f.dir);
    cache.setOutputScale(0.5f);
    cache.prefetch("A");
    const size_t halved = size_t(216) * 431 * 4 + size_t(200) * 200 * 4;
    EXPECT_TRUE(aheadBytesBecome(cache, [&](size_t b) { return b == halved; })) << cache.aheadBytes();
    cache.setOutputScale(0.75f);
    EXPECT_EQ(cache.aheadBytes(), 0u);
    cache.prefetch("A");
    const size_t resized = size_t(323) * 646 * 4 + size_t(300) * 300 * 4;
    EXPECT_TRUE(aheadBytesBecome(cache, [&](size_t b) { return b == resized; })) << cache.aheadBytes();
    struct Case {
        const char* path;
        int w, h;
        SDL_Point needed;
        int outW, outH;
    } cases[] = {
        {"girl", 431, 861, {323, 646}, 323, 646},  // decoded ahead for the new size
        {"back", 400, 400, {300, 300}, 300, 300},
        {"girl", 431, 861, {304, 609}, 305, 609},  // decoded on the spot for a draw of another size
        {"back", 400, 400, {400, 400}, 400, 400},  // a hit test wants every pixel
    };
    for (const Case& c : cases) {
        eng::SurfacePtr s = cache.take(c.path, c.w, c.h, c.needed);
        ASSERT_TRUE(s) << c.path;
        EXPECT_EQ(s->w, c.outW) << c.path << " for " << c.needed.x;
        EXPECT_EQ(s->h, c.outH) << c.path << " for " << c.needed.x;
        EXPECT_EQ(pixel(*s, s->w - 1, s->h - 1), 0xff336699u);
    }
}

// A blue square picture with one 40 x 40 raster of it from the build, drawn on a software renderer.
struct BlueSquareWithRaster {
    testing_support::SdlSession sdl;
    CacheFolder f;
    fs::path cacheDir = written(f);
    PixelCache cache{cacheDir};
    eng::Resources resources{f.dir};
    eng::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{SDL_CreateSoftwareRenderer(target.get()),
                                                                          SDL_DestroyRenderer};
    static fs::path written(const CacheFolder& f) {
        writeSquarePicture(f.dir, "t/blue", "#0000ff");
        const fs::path dir = f.dir / "Cache";
        EXPECT_TRUE(eng::writeQoi(PixelCache::fileFor(dir, "t/blue", 40, 40), *filled(40, 40, 0xff0000ff)));
        EXPECT_TRUE(PixelCache::writeIndex(dir, {{"S", "t/blue", 40, 40}}));
        return dir;
    }
};

// What the prefetch of a scene is told to skip: the build's rasters live textures were made from.
TEST(PixelCache, TheSpriteCacheNamesTheBuildsRastersItDrawsFrom) {
    BlueSquareWithRaster scene;
    {
        eng::SpriteCache sprites(scene.renderer.get(), scene.resources, &scene.cache);
        ASSERT_TRUE(sprites.piece("t/blue", 39, 39).texture);  // drawn a hair smaller, from the 40 x 40 raster
        ASSERT_TRUE(sprites.piece("t/blue", 10, 10).texture);  // no raster that small: from the file
        const std::set<PixelCache::Key> held{{"t/blue", 40, 40}};
        EXPECT_EQ(sprites.prebuiltInUse(), held);
        sprites.clear();
        EXPECT_TRUE(sprites.prebuiltInUse().empty());
    }
}

// A panel scaling in asks for a new size every few frames, and nearby sizes come from one of the build's
// rasters: they share its one texture instead of a copy each.
TEST(PixelCache, NearbySizesCutFromOneRasterShareOneTexture) {
    BlueSquareWithRaster scene;
    {
        eng::SpriteCache sprites(scene.renderer.get(), scene.resources, &scene.cache);
        SDL_Texture* first = sprites.piece("t/blue", 40, 40).texture;
        ASSERT_TRUE(first);
        for (int size : {39, 36, 30, 40}) EXPECT_EQ(sprites.piece("t/blue", size, size).texture, first) << size;
        EXPECT_EQ(sprites.textureBytes(), size_t(40) * 40 * 4);
        SDL_Texture* fromFile = sprites.piece("t/blue", 10, 10).texture;  // no raster that small
        ASSERT_TRUE(fromFile);
        EXPECT_NE(fromFile, first);
        EXPECT_EQ(sprites.textureBytes(), size_t(40) * 40 * 4 + size_t(10) * 10 * 4);
        sprites.clear();
        EXPECT_EQ(sprites.textureBytes(), 0u);
        EXPECT_TRUE(sprites.piece("t/blue", 39, 39).texture) << "made again after a clear";
    }
}

TEST(PixelCache, ADamagedFolderFallsBackToThePicturesOwnFile) {
    testing_support::SdlSession sdl;
    CacheFolder f;
    writeSquarePicture(f.dir, "t/green", "#00ff00");
    const fs::path cacheDir = f.dir / "Cache";
    fs::create_directories(cacheDir / "t");
    // A truncated file, one of the wrong size, and index lines that reach outside the folder.
    auto red = filled(20, 20, 0xffff0000);
    ASSERT_TRUE(eng::writeQoi(PixelCache::fileFor(cacheDir, "t/green", 40, 40), *red));
    std::ofstream(PixelCache::fileFor(cacheDir, "t/green", 30, 30), std::ios::binary) << "qoif\0\0";
    std::ofstream(cacheDir / "index.txt") << "S t/green 40 40\nS t/green 30 30\nS ../t/green 20 20\n"
                                             "S /t/green 20 20\nS t/green -3 20\nnonsense\n";
    PixelCache cache(cacheDir);
    EXPECT_FALSE(cache.sizeFor("../t/green", 20, 20));
    cache.prefetch("S");
    eng::Resources resources(f.dir);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        eng::SpriteCache sprites(renderer, resources, &cache);
        for (int size : {40, 30}) {
            eng::SurfacePtr s = sprites.rasterOnce("t/green", size, size);
            ASSERT_TRUE(s) << size;
            EXPECT_EQ(s->w, size);
            EXPECT_EQ(pixel(*s, size / 2, size / 2), 0xff00ff00u) << size;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace

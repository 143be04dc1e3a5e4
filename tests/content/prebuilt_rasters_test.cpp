// Every scene's first frame looks the same drawn from the rasters the build made as from the SVG art.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>

#include "app/scenes.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/surface_ptr.h"
#include "tests/support/test_engine.h"

namespace {

// Draws the first frame of each registered scene twice, once with prebuilt rasters allowed and
// once without, and compares the two pictures byte by byte. firstFrame builds a new engine for
// each call, counts where the rasters came from and hands back the frame as ARGB8888 pixels. The
// test takes the scene names from an engine of its own and compares sizes before it walks the
// bytes.
struct FirstFrame {
    eng::SurfacePtr pixels;
    int prebuilt = 0, rasterised = 0;
};

FirstFrame firstFrame(const std::string& scene, bool prebuilt) {
    auto c = testing_support::headlessConfig();
    c.prebuiltRasters = prebuilt;
    testing_support::TestEngine t(c);
    FirstFrame out;
    // Set before the scene is loaded, so that rasters made during loading are counted too.
    t.engine.renderer().sprites().watchRasters([&](const std::string&, SDL_Point, SDL_Surface&, bool fromBuild) {
        ++(fromBuild ? out.prebuilt : out.rasterised);
    });
    pirouelle::registerScenes(t.engine);
    t.engine.scenes().load(scene);
    t.engine.scenes().applyPendingLoad();
    t.frames(1);
    std::vector<uint8_t> png = t.engine.renderer().capturePng();
    // The 1 makes SDL_image close the stream; the stream only points into png, which has to
    // outlive the decoding.
    eng::SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1));
    if (decoded) out.pixels.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return out;
}

TEST(PrebuiltRasters, EveryScenesFirstFrameLooksAsDrawnFromTheArt) {
    testing_support::TestEngine registry;
    pirouelle::registerScenes(registry.engine);
    for (const std::string& scene : registry.engine.scenes().sceneNames()) {
        SCOPED_TRACE(scene);
        FirstFrame fromBuild = firstFrame(scene, true), fromArt = firstFrame(scene, false);
        ASSERT_TRUE(fromBuild.pixels && fromArt.pixels);
        // Scenes that draw a random layout may ask for a size the build did not see; that one is rasterised.
        EXPECT_GT(fromBuild.prebuilt, fromBuild.rasterised) << "the build's rasters are not used";
        SDL_Surface& a = *fromBuild.pixels;
        SDL_Surface& b = *fromArt.pixels;
        ASSERT_EQ(a.w, b.w);
        ASSERT_EQ(a.h, b.h);
        double total = 0;
        long far = 0;
        for (int y = 0; y < a.h; ++y) {
            // pitch is the row length in bytes and may exceed w * 4, so rows are found through it
            // and padding stays out of the comparison.
            auto* pa = reinterpret_cast<const uint8_t*>(a.pixels) + y * a.pitch;
            auto* pb = reinterpret_cast<const uint8_t*>(b.pixels) + y * b.pitch;
            for (int x = 0; x < a.w * 4; ++x) {
                int d = std::abs(int(pa[x]) - int(pb[x]));
                total += d;
                // Counted per channel: one pixel can add up to four.
                if (d > 24) ++far;
            }
        }
        const double pixels = double(a.w) * a.h;
        EXPECT_LT(total / (pixels * 4), 0.5) << "mean difference per channel";
        EXPECT_LT(double(far) / pixels, 0.01) << "share of clearly different pixels";
        std::printf("%s: %d pictures from the build, %d from the art; mean difference %.3f, %.3f %% far\n", scene.c_str(),
                    fromBuild.prebuilt, fromBuild.rasterised, total / (pixels * 4), 100.0 * far / pixels);
    }
}

}  // namespace

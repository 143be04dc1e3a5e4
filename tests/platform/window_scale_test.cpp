// A window smaller than the design screen gets its pictures made at the size they are shown, and a
// resize at run time remakes them for the new size instead of drawing the old ones scaled.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/test_engine.h"

using eng::GameObject;

namespace {

TEST(WindowScale, PicturesFollowTheWindowsSizeFrameByFrame) {
    auto c = testing_support::headlessConfig();
    c.headless = false;  // a real window, on the dummy video driver
    c.windowWidth = 540;
    c.windowHeight = 960;
    testing_support::TestEngine t(c);
    // The whole design screen: 1080 x 1920 design pixels.
    t.engine.scenes().create("Back").add<eng::SpriteRenderer>("scene/hub/background").size = {5.625f, 10.0f};
    eng::SpriteCache& sprites = t.engine.renderer().sprites();
    struct Case {
        int w, h;
        float scale;
        size_t bytes;  // of the one texture drawn
    } cases[] = {
        {540, 960, 0.5f, size_t(540) * 960 * 4},
        {1080, 1920, 1.0f, size_t(1080) * 1920 * 4},
        {270, 480, 0.25f, size_t(270) * 480 * 4},
        {540, 960, 0.5f, size_t(540) * 960 * 4},
    };
    for (const Case& k : cases) {
        SDL_SetWindowSize(t.engine.renderer().window(), k.w, k.h);
        t.frames(1);
        EXPECT_FLOAT_EQ(sprites.outputScale(), k.scale) << k.w << "x" << k.h;
        EXPECT_EQ(sprites.textureBytes(), k.bytes) << k.w << "x" << k.h << ": the old size's texture was dropped";
    }
}

// A panel scaling in asks for a new size each frame: in a small window the steps below a size already
// shown draw from its texture, so showing it again makes nothing anew.
TEST(WindowScale, InASmallWindowAPictureScalingInDrawsFromTheSizeItRestsAt) {
    struct Case {
        int w, h;
        size_t texturesMadeByTheSteps;
    } cases[] = {{540, 960, 0}, {1080, 1920, 3}};
    for (const Case& k : cases) {
        auto c = testing_support::headlessConfig();
        c.headless = false;
        c.windowWidth = k.w;
        c.windowHeight = k.h;
        testing_support::TestEngine t(c);
        GameObject& o = t.engine.scenes().create("Panel");
        o.add<eng::SpriteRenderer>("ui/panel/window").size = {4.0f, 4.0f};
        t.frames(1);
        eng::SpriteCache& sprites = t.engine.renderer().sprites();
        const size_t resting = sprites.textureBytes();
        ASSERT_GT(resting, 0u);
        size_t made = 0, last = resting;
        for (float scale : {0.6f, 0.75f, 0.9f}) {
            o.transform.localScale = {scale, scale};
            t.frames(1);
            made += sprites.textureBytes() != last;
            last = sprites.textureBytes();
        }
        EXPECT_EQ(made, k.texturesMadeByTheSteps) << k.w << "x" << k.h;
    }
}

}  // namespace

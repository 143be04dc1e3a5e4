// The banner advert in its strip below the design screen, as captured frames show it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/ads/banner.h"
#include "platform/render/renderer.h"
#include "tests/support/test_engine.h"

namespace {

// Shows a banner once with a network that fills every request and once with one that fills none,
// then decodes captured PNGs to compare sizes and pixels. The full capture grows by the strip's
// height only when the banner is shown, and the design screen's capture never does. A Picture
// shares ownership of its surface; one without a surface means that decoding failed, so this is
// checked before any pixel is read.
struct Picture {
    int w = 0, h = 0;
    std::shared_ptr<SDL_Surface> surface;
    uint32_t pixel(int x, int y) const {
        SDL_Surface* s = surface.get();
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        uint32_t p = 0;
        // Copies only as many bytes as the format uses, so a 24-bit picture works too and its last
        // pixel is not read past the end.
        std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    }
};

Picture decode(const std::vector<uint8_t>& png) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    if (!s) return {};
    return {s->w, s->h, std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface)};
}

TEST(Banner, ShowsInItsOwnStripOnlyWhenTheNetworkFills) {
    for (eng::AdFill fill : {eng::AdFill::All, eng::AdFill::None}) {
        const bool fills = fill == eng::AdFill::All;
        SCOPED_TRACE(fills ? "fill" : "none");
        auto config = testing_support::headlessConfig();
        config.adFill = fill;
        testing_support::TestEngine t(config);
        auto& renderer = t.engine.renderer();
        t.engine.ads().showBanner("banner");
        t.seconds(1);
        EXPECT_EQ(t.engine.ads().bannerShown(), fills);
        EXPECT_EQ(renderer.stripHeight(), fills ? eng::kBannerStrip : 0);

        Picture frame = decode(renderer.capturePng());
        ASSERT_TRUE(frame.surface);
        EXPECT_EQ(frame.w, 1080);
        EXPECT_EQ(frame.h, 1920 + (fills ? eng::kBannerStrip : 0));
        Picture photo = decode(renderer.capturePng(eng::Renderer::Capture::DesignScreen));
        ASSERT_TRUE(photo.surface);
        EXPECT_EQ(photo.h, 1920) << "a photo of the game holds no advert";
        if (!fills) continue;
        // 960 x 150 in the middle of the strip: the strip shows at its sides, the banner's card inside.
        const int mid = 1920 + eng::kBannerStrip / 2;
        // A banner 960 wide in 1080 spans 60 to 1020, so x = 30 and x = 1050 both fall on the bare
        // strip.
        EXPECT_NE(frame.pixel(30, mid), frame.pixel(540, 1920 + eng::kBannerStrip - 15));
        EXPECT_EQ(frame.pixel(30, mid), frame.pixel(1050, mid)) << "the banner is centred";
        // These are columns 61 and 1018, one pixel inside either edge of the banner; they match
        // only if it is centred.
        EXPECT_EQ(frame.pixel(540 - eng::kBannerWidth / 2 + 1, mid), frame.pixel(540 + eng::kBannerWidth / 2 - 2, mid));
    }
}

}  // namespace

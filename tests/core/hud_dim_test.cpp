// The panels that keep the HUD bright dim everything under it: no bright strip is left between the
// band's scallops and the dim, and the band itself is not dimmed.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <memory>
#include <string>

#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/render/renderer.h"
#include "tests/support/game_fixture.h"

namespace {

namespace view = pirouelle::view;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface capture(testing_support::Game& g) {
    std::vector<uint8_t> png = g.t.engine.renderer().capturePng();
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    Surface out(raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface);
    if (raw) SDL_FreeSurface(raw);
    return out;
}

int brightness(const SDL_Surface& s, int x, int y) {
    const uint32_t p = static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
    return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF);
}

TEST(HudDim, LevelUpRateAndFinalPanelsDimRightUpToTheBand) {
    testing_support::Game g("hud-dim", "en");
    g.play();
    g.t.seconds(1);
    auto& hub = *g.t.engine.scenes().findWithTag("MainCamera")->get<pirouelle::ScriptMainScene>();
    const Surface plain = capture(g);
    ASSERT_TRUE(plain);
    for (eng::GameObject* panel : {hub.progress.panelNewLevel, hub.progress.panelMark, hub.progress.panelFinalGame}) {
        SCOPED_TRACE(panel->name());
        view::show(panel);
        g.t.frames(1);
        const Surface dimmed = capture(g);
        view::hide(panel);
        ASSERT_TRUE(dimmed);
        // Beside the scallops' tips and in their valleys, from under the band down past its rectangle.
        for (int x : {2, 45, 90, 1040})
            for (int y = 232; y < 262; y += 3)
                EXPECT_LT(brightness(*dimmed, x, y), brightness(*plain, x, y)) << x << ", " << y;
        for (int x : {45, 700})
            EXPECT_EQ(brightness(*dimmed, x, 120), brightness(*plain, x, 120)) << "the band stays bright at " << x;
    }
}

}  // namespace

// SDL's own events, pushed in window coordinates through a real window and renderer (the dummy video
// driver), reach the game's input in design coordinates exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/test_engine.h"

namespace {

using eng::GameObject;
using eng::UiRect;
using eng::Vec2;

struct Recorder : eng::Component, eng::PointerHandler {
    std::vector<Vec2> downs, ups;
    bool onPointerDown(const eng::PointerEvent& e) override {
        downs.push_back(e.screen);
        return true;
    }
    void onPointerUp(const eng::PointerEvent& e, bool) override { ups.push_back(e.screen); }
};

struct WindowCase {
    int w, h;
};

eng::EngineConfig windowed(int w, int h) {
    auto c = testing_support::headlessConfig();
    c.headless = false;  // a real window and renderer, on the dummy video driver
    c.windowWidth = w;
    c.windowHeight = h;
    return c;
}

class WindowEvents : public ::testing::TestWithParam<WindowCase> {
protected:
    WindowEvents() : t(windowed(GetParam().w, GetParam().h)) {
        GameObject& c = t.engine.scenes().create("Canvas");
        c.add<eng::Canvas>();
        canvas = &c;
    }
    Recorder& target(Vec2 centre) {
        GameObject& o = canvas->createChild("target");
        o.add<UiRect>(UiRect::centered(centre.x, centre.y, 60, 60));
        o.add<eng::Image>("", eng::Color{1, 1, 1, 0});
        return o.add<Recorder>();
    }
    // Where the letterboxed design point shows in the window.
    Vec2 windowPoint(Vec2 design) const {
        float w = float(GetParam().w), h = float(GetParam().h);
        float s = std::min(w / 1080.0f, h / 1920.0f);
        return {(w - 1080 * s) / 2 + design.x * s, (h - 1920 * s) / 2 + design.y * s};
    }
    uint32_t windowId() { return SDL_GetWindowID(t.engine.renderer().window()); }
    void push(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        SDL_Event got;
        while (SDL_PollEvent(&got)) eng::handleSdlEvent(t.engine, got);
    }
    void mouse(Uint32 type, Vec2 at, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId();
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
        push(e);
    }
    void finger(Uint32 type, Vec2 at, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.windowID = windowId();
        e.tfinger.x = at.x / float(GetParam().w);
        e.tfinger.y = at.y / float(GetParam().h);
        push(e);
    }
    testing_support::TestEngine t;
    GameObject* canvas = nullptr;
};

::testing::AssertionResult near(Vec2 got, Vec2 want) {
    if (std::abs(got.x - want.x) <= 3 && std::abs(got.y - want.y) <= 3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << got.x << "," << got.y << ", wanted " << want.x << "," << want.y;
}

TEST_P(WindowEvents, MouseAndFingerPressesLandOnTheirDesignPointOnce) {
    const Vec2 points[] = {{100, 100}, {540, 960}, {1000, 1850}};
    std::vector<Recorder*> targets;
    for (Vec2 p : points) targets.push_back(&target(p));
    for (size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(i);
        Vec2 w = windowPoint(points[i]);
        mouse(SDL_MOUSEBUTTONDOWN, w);
        mouse(SDL_MOUSEBUTTONUP, w);
        finger(SDL_FINGERDOWN, w);
        mouse(SDL_MOUSEBUTTONDOWN, w, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of the finger
        finger(SDL_FINGERUP, w);
        mouse(SDL_MOUSEBUTTONUP, w, SDL_TOUCH_MOUSEID);
        for (size_t j = 0; j < targets.size(); ++j) {
            ASSERT_EQ(targets[j]->downs.size(), j == i ? 2u : 0u) << "target " << j;
            ASSERT_EQ(targets[j]->ups.size(), j == i ? 2u : 0u) << "target " << j;
        }
        EXPECT_TRUE(near(targets[i]->downs[0], points[i])) << "mouse";
        EXPECT_TRUE(near(targets[i]->downs[1], points[i])) << "finger";
        targets[i]->downs.clear();
        targets[i]->ups.clear();
    }
}

TEST_P(WindowEvents, TheMouseCopiedAsAFingerCountsOnce) {
    Recorder& r = target({540, 960});
    Vec2 w = windowPoint({540, 960});
    mouse(SDL_MOUSEBUTTONDOWN, w);
    finger(SDL_FINGERDOWN, w, 0, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERUP, w, 0, SDL_MOUSE_TOUCHID);
    EXPECT_TRUE(t.engine.input().pointerHeld());
    mouse(SDL_MOUSEBUTTONUP, w);
    EXPECT_EQ(r.downs.size(), 1u);
    EXPECT_EQ(r.ups.size(), 1u);
}

TEST_P(WindowEvents, ASecondFingerWaitsForTheFirst) {
    Recorder& r = target({540, 960});
    Vec2 w = windowPoint({540, 960});
    finger(SDL_FINGERDOWN, w, 1);
    finger(SDL_FINGERDOWN, w, 2);
    finger(SDL_FINGERUP, w, 2);
    EXPECT_TRUE(t.engine.input().pointerHeld());
    finger(SDL_FINGERUP, w, 1);
    EXPECT_FALSE(t.engine.input().pointerHeld());
    EXPECT_EQ(r.downs.size(), 1u);
    EXPECT_EQ(r.ups.size(), 1u);
}

TEST_P(WindowEvents, PressesOutsideTheDesignScreenGoNowhere) {
    // A target filling the whole design screen: anything that reaches the game lands on it.
    GameObject& o = canvas->createChild("everything");
    o.add<UiRect>(UiRect::stretch());
    o.add<eng::Image>("", eng::Color{1, 1, 1, 0});
    Recorder& r = o.add<Recorder>();
    Vec2 topLeft = windowPoint({0, 0}), bottomRight = windowPoint({1080, 1920});
    std::vector<Vec2> outside = {{topLeft.x - 4, topLeft.y + 100}, {bottomRight.x + 4, bottomRight.y - 100},
                                 {topLeft.x + 100, topLeft.y - 4}, {bottomRight.x - 100, bottomRight.y + 4}};
    for (Vec2 w : outside) {
        if (w.x < 0 || w.y < 0 || w.x >= float(GetParam().w) || w.y >= float(GetParam().h)) continue;  // no bar there
        mouse(SDL_MOUSEBUTTONDOWN, w);
        mouse(SDL_MOUSEBUTTONUP, w);
        finger(SDL_FINGERDOWN, w);
        finger(SDL_FINGERUP, w);
    }
    EXPECT_TRUE(r.downs.empty());
    EXPECT_FALSE(t.engine.input().pointerPressed());
    mouse(SDL_MOUSEBUTTONDOWN, windowPoint({540, 960}));
    EXPECT_EQ(r.downs.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowEvents,
                         ::testing::Values(WindowCase{540, 960}, WindowCase{1080, 1920}, WindowCase{1600, 1000},
                                           WindowCase{800, 1800}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace

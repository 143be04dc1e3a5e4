// SDL's own events, pushed in window coordinates through a real window and renderer (the dummy video
// driver), reach the game's input in design coordinates exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/ads/banner.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"
#include "platform/render/renderer.h"
#include "platform/render/window_size.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/test_engine.h"

namespace {

using eng::GameObject;
using eng::UiRect;
using eng::Vec2;

// Keeps the position of each press and release it is given, so tests can check both how many
// arrived and where.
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

// The headless test settings with a window of the given size. The fill decides whether ads can be
// had: the banner test keeps RealWindow's default of All, and the others pass None.
eng::EngineConfig windowed(int w, int h, eng::AdFill fill) {
    auto c = testing_support::headlessConfig();
    c.adFill = fill;
    c.headless = false;  // a real window and renderer, on the dummy video driver
    c.windowWidth = w;
    c.windowHeight = h;
    return c;
}

// A real window of w x h on the dummy video driver, and SDL events pushed at window coordinates.
class RealWindow {
public:
    // The engine is built from the size first, since the canvas is then created in its current
    // scene.
    RealWindow(int w, int h, eng::AdFill fill = eng::AdFill::All) : w_(w), h_(h), t(windowed(w, h, fill)) {
        GameObject& c = t.engine.scenes().create("Canvas");
        c.add<eng::Canvas>();
        canvas = &c;
    }
    // Adds a 60 by 60 box around a design point, with an image of alpha 0 so that nothing is
    // drawn. The Recorder belongs to the new object and lives as long as it does.
    Recorder& target(Vec2 centre) {
        GameObject& o = canvas->createChild("target");
        o.add<UiRect>(UiRect::centered(centre.x, centre.y, 60, 60));
        o.add<eng::Image>("", eng::Color{1, 1, 1, 0});
        return o.add<Recorder>();
    }
    // Where the letterboxed design point shows in the window.
    Vec2 windowPoint(Vec2 design) {
        // The logical size is read on each call because a banner makes it taller. Example:
        // 1080x1920 in a 1600x1000 window gives a scale of min(1.481, 0.521) = 0.521, a picture
        // 562.5 wide and a bar of 518.75 on the left, so design (540, 960) shows at (800, 500).
        Vec2 logical = t.engine.renderer().logicalSize();
        float w = float(w_), h = float(h_);
        float s = std::min(w / logical.x, h / logical.y);
        return {(w - logical.x * s) / 2 + design.x * s, (h - logical.y * s) / 2 + design.y * s};
    }
    uint32_t windowId() { return SDL_GetWindowID(t.engine.renderer().window()); }
    // Queues the event and then empties the queue through the engine's handler, along with
    // whatever SDL itself has queued. The input has therefore changed when push returns, and tests
    // can check it without running a frame.
    void push(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        SDL_Event got;
        while (SDL_PollEvent(&got)) eng::handleSdlEvent(t.engine, got);
    }
    // Motion and button events use different members of SDL's event union, so each kind fills its
    // own. Positions are whole pixels here, so the fraction is cut off. Pass SDL_TOUCH_MOUSEID as
    // which to send the mouse event SDL makes from a touch.
    void mouse(Uint32 type, Vec2 at, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = windowId();
            e.motion.which = which;
            e.motion.x = int(at.x);
            e.motion.y = int(at.y);
        } else {
            e.button.windowID = windowId();
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
        }
        push(e);
    }
    void finger(Uint32 type, Vec2 at, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.windowID = windowId();
        // SDL gives finger positions as a fraction of the window, from 0 to 1, not in pixels.
        // Unlike the mouse's, they keep their fraction of a pixel.
        e.tfinger.x = at.x / float(w_);
        e.tfinger.y = at.y / float(h_);
        push(e);
    }
    void wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = windowId();
        // SDL reports the scroll both as a fraction and in whole notches. A swipe of 2.5 is 2 in
        // the whole fields, so a test that expects 2.5 steps shows that the precise ones are read.
        e.wheel.preciseX = x;
        e.wheel.preciseY = y;
        e.wheel.x = int(x);
        e.wheel.y = int(y);
        e.wheel.direction = direction;
        push(e);
    }
    void key(Uint32 type, SDL_Keycode sym, SDL_Scancode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = windowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Set for the key-down events a keyboard sends while a key is held, which a toggle has to
        // tell from a new press.
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        push(e);
    }

private:
    int w_, h_;

public:
    testing_support::TestEngine t;
    GameObject* canvas = nullptr;
};

// Joins the window to a parameterized test, so each test gets a new engine and window for each
// size in the list at the end.
class WindowEvents : public ::testing::TestWithParam<WindowCase>, public RealWindow {
protected:
    WindowEvents() : RealWindow(GetParam().w, GetParam().h, eng::AdFill::None) {}
};

::testing::AssertionResult near(Vec2 got, Vec2 want) {
    // Three design units leave room for the mouse's whole pixels: in a window 540 wide the scale
    // is 0.5, so one lost pixel is 2 units.
    if (std::abs(got.x - want.x) <= 3 && std::abs(got.y - want.y) <= 3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << got.x << "," << got.y << ", wanted " << want.x << "," << want.y;
}

// The targets stand far apart near two corners and in the middle, so a wrong scale or a bar left
// out of the sum sends a press to no target or to the wrong one.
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
        // The copy is sent between the finger's own events. Were it counted, the target would have
        // three presses instead of two.
        mouse(SDL_MOUSEBUTTONDOWN, w, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of the finger
        finger(SDL_FINGERUP, w);
        mouse(SDL_MOUSEBUTTONUP, w, SDL_TOUCH_MOUSEID);
        for (size_t j = 0; j < targets.size(); ++j) {
            // Two presses are one from the mouse and one from the finger, in that order, which is
            // why entry 0 is checked as the mouse and entry 1 as the finger below.
            ASSERT_EQ(targets[j]->downs.size(), j == i ? 2u : 0u) << "target " << j;
            ASSERT_EQ(targets[j]->ups.size(), j == i ? 2u : 0u) << "target " << j;
        }
        EXPECT_TRUE(near(targets[i]->downs[0], points[i])) << "mouse";
        EXPECT_TRUE(near(targets[i]->downs[1], points[i])) << "finger";
        // Emptied so that the next round can expect 0 on this target.
        targets[i]->downs.clear();
        targets[i]->ups.clear();
    }
}

TEST_P(WindowEvents, TheMouseCopiedAsAFingerCountsOnce) {
    Recorder& r = target({540, 960});
    Vec2 w = windowPoint({540, 960});
    mouse(SDL_MOUSEBUTTONDOWN, w);
    // The reverse of the copy in the test above: here the mouse is real and the finger is made
    // from it, marked by SDL_MOUSE_TOUCHID. Its release comes before the mouse's and must not end
    // the press, so the pointer is still held after it.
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
    // The second finger's release must not end the press the first one holds. Only finger 1 going
    // up does, so the target sees one press and one release.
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
    // One point just past each edge of the picture, 4 window pixels out, and well along the edge
    // so that only one coordinate is outside.
    std::vector<Vec2> outside = {{topLeft.x - 4, topLeft.y + 100}, {bottomRight.x + 4, bottomRight.y - 100},
                                 {topLeft.x + 100, topLeft.y - 4}, {bottomRight.x - 100, bottomRight.y + 4}};
    for (Vec2 w : outside) {
        // Points outside the window itself are skipped. At 540x960 and 1080x1920 the picture fills
        // the window and all four drop out; 1600x1000 keeps the left and right ones, and 800x1800
        // the top and bottom ones.
        if (w.x < 0 || w.y < 0 || w.x >= float(GetParam().w) || w.y >= float(GetParam().h)) continue;  // no bar there
        mouse(SDL_MOUSEBUTTONDOWN, w);
        mouse(SDL_MOUSEBUTTONUP, w);
        finger(SDL_FINGERDOWN, w);
        finger(SDL_FINGERUP, w);
    }
    EXPECT_TRUE(r.downs.empty());
    EXPECT_FALSE(t.engine.input().pointerPressed());
    // Shows that the target does take presses, so the empty list above means they were held back.
    mouse(SDL_MOUSEBUTTONDOWN, windowPoint({540, 960}));
    EXPECT_EQ(r.downs.size(), 1u);
}

TEST(WindowControls, TheWheelAndASwipeScrollTheListUnderThePointerToItsEnds) {
    RealWindow win(900, 1600, eng::AdFill::None);
    // A 600 wide horizontal list of 1500: 900 to scroll.
    GameObject& view = win.canvas->createChild("list");
    view.add<UiRect>(UiRect::topLeft(100, 1000, 600, 200));
    view.add<eng::Image>("", eng::Color{1, 1, 1, 0});
    auto& list = view.add<eng::ScrollView>();
    list.horizontal = true;
    list.vertical = false;
    GameObject& content = view.createChild("content");
    content.add<UiRect>(UiRect::topLeft(0, 0, 1500, 200));
    list.content = &content;
    // The content moves left as the list scrolls on, so the position runs from 0 at the start to
    // -900 at the end.
    auto x = [&] { return list.contentPosition().x; };

    // The wheel event is given no position, so the last motion decides which list it scrolls. The
    // list covers 100 to 700 across and 1000 to 1200 down, which leaves this point above it.
    win.mouse(SDL_MOUSEMOTION, win.windowPoint({300, 500}));  // off the list
    win.wheel(0, -1);
    EXPECT_EQ(x(), 0);
    win.mouse(SDL_MOUSEMOTION, win.windowPoint({300, 1100}));
    win.wheel(0, -1);  // a notch towards the player: on along the list
    EXPECT_FLOAT_EQ(x(), -eng::ScrollView::kWheelStep);
    win.wheel(0, -1, SDL_MOUSEWHEEL_FLIPPED);  // "natural" scrolling reports it reversed
    EXPECT_FLOAT_EQ(x(), 0);
    win.wheel(2.5f, 0);  // a trackpad's swipe to the left shows what lies right
    EXPECT_FLOAT_EQ(x(), -2.5f * eng::ScrollView::kWheelStep);
    // Far more than the list has left, to run into its end. The way back needs 40 notches to cover
    // all 900, so the test relies on kWheelStep being at least 22.5.
    win.wheel(0, -40);
    EXPECT_FLOAT_EQ(x(), -900) << "stops at the end";
    win.wheel(0, 40);
    EXPECT_FLOAT_EQ(x(), 0) << "and at the start";
    // Half a second of frames, in which a list still gliding would have moved.
    win.t.frames(30);
    EXPECT_FLOAT_EQ(x(), 0) << "no inertia after a wheel";
}

TEST(WindowControls, F11AndAltEnterToggleFullscreenEscapeAndBackAreTheBackKey) {
    RealWindow win(540, 960, eng::AdFill::None);
    auto& r = win.t.engine.renderer();
    ASSERT_FALSE(r.fullscreen());
    win.key(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11);
    // A repeat taken as a new press would toggle a second time and leave the window as it was.
    win.key(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, true);  // held: no flicker
    EXPECT_TRUE(r.fullscreen());
    win.key(SDL_KEYUP, SDLK_F11, SDL_SCANCODE_F11);
    // Fullscreen is on from F11 at this point, so the same toggle has to turn it off, whichever
    // key set it.
    win.key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
    EXPECT_FALSE(r.fullscreen());
    win.key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);  // Enter alone is not the toggle
    EXPECT_FALSE(r.fullscreen());

    auto& input = win.t.engine.input();
    for (auto [sym, code] : {std::pair{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}, {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK}}) {
        win.key(SDL_KEYDOWN, sym, code);
        // Read before any frame runs, as the press counts from the moment its event is handled.
        EXPECT_TRUE(input.keyPressed(eng::Key::Back)) << code;
        // Released, and a frame run, so that the second key starts with Back up and its press is
        // its own.
        win.key(SDL_KEYUP, sym, code);
        win.t.frames(1);
        EXPECT_FALSE(input.keyHeld(eng::Key::Back));
    }
}

TEST(WindowControls, TheBannerTakesAStripBelowTheDesignScreenWherePressesGoNowhere) {
    // The height leaves exactly the strip's room below 1920, so the scale is 1 both before and
    // after the banner shows. Design and window distances are then the same size.
    RealWindow win(1080, 1920 + eng::kBannerStrip);
    GameObject& o = win.canvas->createChild("everything");
    o.add<UiRect>(UiRect::stretch());
    o.add<eng::Image>("", eng::Color{1, 1, 1, 0});
    Recorder& r = o.add<Recorder>();
    auto& renderer = win.t.engine.renderer();
    EXPECT_EQ(renderer.stripHeight(), 0) << "no room taken before the banner shows";
    win.t.engine.ads().showBanner("banner");
    // The banner is not expected at once; a second of frames gives it time to load. The assert
    // stops the test if it has not come, since the checks below need the strip.
    win.t.seconds(1);
    ASSERT_TRUE(win.t.engine.ads().bannerShown());
    EXPECT_EQ(renderer.logicalSize().y, 1920 + eng::kBannerStrip);
    // The middle of the strip. windowPoint takes a y beyond 1920 here because the logical size now
    // includes the strip.
    win.mouse(SDL_MOUSEBUTTONDOWN, win.windowPoint({540, 1920 + eng::kBannerStrip / 2}));
    win.mouse(SDL_MOUSEBUTTONUP, win.windowPoint({540, 1920 + eng::kBannerStrip / 2}));
    EXPECT_TRUE(r.downs.empty());
    // Just 20 above the strip, to show that the design screen still takes presses down to its
    // lower edge and that they are not shifted.
    win.mouse(SDL_MOUSEBUTTONDOWN, win.windowPoint({540, 1900}));
    ASSERT_EQ(r.downs.size(), 1u);
    EXPECT_TRUE(near(r.downs[0], {540, 1900}));

    // A PNG's size is in its header, big-endian at bytes 16 and 20.
    auto size = [](const std::vector<uint8_t>& png) {
        // Puts four bytes together, highest first: 0, 0, 4, 56 gives 4 * 256 + 56 = 1080.
        auto at = [&](size_t i) {
            return int(png[i]) << 24 | int(png[i + 1]) << 16 | int(png[i + 2]) << 8 | int(png[i + 3]);
        };
        // Data too short to hold the header gives 0 by 0, which fails the comparison instead of
        // reading past the end.
        return png.size() > 24 ? std::pair{at(16), at(20)} : std::pair{0, 0};
    };
    EXPECT_EQ(size(renderer.capturePng()), std::pair(1080, 1920 + eng::kBannerStrip)) << "the whole window";
    EXPECT_EQ(size(renderer.capturePng(eng::Renderer::Capture::DesignScreen)), std::pair(1080, 1920))
        << "a photo holds the game alone";
}

// On the landscape monitor nine tenths of 1040 is 936, and 936 * 9 / 16 = 526.5 rounds to 527. In
// the narrow case the height would give 1800 by 1012.5, wider than nine tenths of 600, so the
// width is set to 540 and the height follows as 960. The last case gets 160 high although only 100
// is usable: the smallest size wins over fitting.
TEST(WindowSize, FitsNineTenthsOfTheUsableHeightOrWidth) {
    struct Case {
        SDL_Rect usable;
        float aspect;
        eng::WindowSize want;
    } cases[] = {
        {{0, 0, 1920, 1040}, 9.0f / 16.0f, {527, 936}},   // a landscape monitor
        {{0, 0, 1080, 1880}, 9.0f / 16.0f, {952, 1692}},  // a portrait one
        {{0, 0, 600, 2000}, 9.0f / 16.0f, {540, 960}},    // narrower than the picture: the width decides
        {{0, 0, 100, 100}, 9.0f / 16.0f, {90, 160}},      // never smaller than a usable window
    };
    for (const auto& c : cases) {
        eng::WindowSize got = eng::fitWindow(c.usable, c.aspect);
        EXPECT_EQ(got.w, c.want.w) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(got.h, c.want.h) << c.usable.w << "x" << c.usable.h;
    }
}

// Two sizes have the picture's own shape, at half and full scale; one is wider, with bars at the
// sides, and one taller, with bars above and below.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowEvents,
                         ::testing::Values(WindowCase{540, 960}, WindowCase{1080, 1920}, WindowCase{1600, 1000},
                                           WindowCase{800, 1800}),
                         [](const auto& size) {
                             // Names each run by its size, such as 1600x1000, so a failure shows
                             // which window it was. The names must differ and use only letters,
                             // digits and underscores.
                             return std::to_string(size.param.w) + "x" + std::to_string(size.param.h);
                         });

}  // namespace

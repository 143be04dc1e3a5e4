// Interface layout, widgets and text, on the headless engine with real pointer input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/text/text_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/test_engine.h"

namespace {

using eng::GameObject;
using eng::Rect;
using eng::UiRect;
using eng::Vec2;

// Builds small interfaces on a headless engine, drives them with pointer events, and checks
// rectangles, widget state and drawn pixels. UiTest owns the engine, its test pictures and a
// canvas; element() and button() add to that canvas, press() plays a gesture over several frames,
// and pixel() draws a frame and reads one point back. ScrollTest builds a scrolling list on top of
// it, while the FirstFrame tests start engines of their own to compare whole frames. Coordinates
// are design pixels on a 1080 x 1920 canvas, y down.
std::filesystem::path writeTestArt() {
    // One folder per process: test runners may run these cases in parallel processes.
    auto dir = std::filesystem::temp_directory_path() / ("pirouelle_ui_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Resources/t");
    std::ofstream(dir / "Resources/t/white.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
           R"(<rect width="100" height="100" fill="#ffffff"/></svg>)";
    // A picture with a clear margin: a red square inset on a clear canvas.
    std::ofstream(dir / "Resources/t/inset.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
           R"(<rect x="20" y="30" width="50" height="40" fill="#ff0000"/></svg>)";
    return dir;
}

::testing::AssertionResult sameRect(Rect got, Rect want) {
    // The slack takes up float rounding in the anchor and scale arithmetic.
    auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    if (near(got.x, want.x) && near(got.y, want.y) && near(got.w, want.w) && near(got.h, want.h))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect " << got.x << "," << got.y << " " << got.w << "x" << got.h << " wanted "
                                         << want.x << "," << want.y << " " << want.w << "x" << want.h;
}

class UiTest : public ::testing::Test {
protected:
    // The folder's path comes from the engine's configuration, which is still there because
    // members outlive the destructor's body. The error code overload keeps a failed removal from
    // throwing out of a destructor.
    ~UiTest() override {
        std::error_code ec;
        std::filesystem::remove_all(t.engine.config().assetsDir, ec);
    }
    // Static because it runs while t is being initialised, before the fixture is complete. The
    // pictures are written here, so they exist when the engine starts.
    static eng::EngineConfig config() {
        auto c = testing_support::headlessConfig();
        c.assetsDir = writeTestArt();
        return c;
    }
    GameObject& element(GameObject& parent, const char* name, const eng::UiLayout& layout) {
        GameObject& o = parent.createChild(name);
        o.add<UiRect>(layout);
        return o;
    }
    // The image gives the button an area to press and white pixels to look for. The listener keeps
    // the clicks pointer, so the counter must outlive the button. The operation string, such as
    // "Press:ok", is what inspect() reports.
    eng::Button& button(GameObject& parent, const char* name, const eng::UiLayout& layout, int* clicks) {
        GameObject& o = element(parent, name, layout);
        o.add<eng::Image>("t/white");
        auto& b = o.add<eng::Button>("Press:" + std::string(name));
        b.addListener([clicks] { ++*clicks; });
        return b;
    }
    void tap(Vec2 at) { press(at, at); }
    // Runs a frame after the press, after each move and after the release, so the widgets see the
    // drag spread over time. From 550 to 450 in 2 steps, the pointer moves to 500 and then 450,
    // which is 50 pixels a frame. A tap is the same gesture with one move that goes nowhere.
    void press(Vec2 down, Vec2 up, int steps = 1) {
        eng::Input& in = t.engine.input();
        in.pointerDown(down);
        t.frames(1);
        for (int i = 1; i <= steps; ++i) {
            in.pointerMove(down + (up - down) * (float(i) / float(steps)));
            t.frames(1);
        }
        in.pointerUp(up);
        t.frames(1);
    }
    // Draws a whole new frame, so it shows changes made since the last one. The alpha byte is
    // masked off, leaving RRGGBB to compare.
    uint32_t pixel(float x, float y) {
        t.engine.draw();
        uint32_t p = 0;
        SDL_Rect r{int(x), int(y), 1, 1};
        SDL_RenderReadPixels(t.engine.renderer().sdl(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    }
    // Declared before canvas, whose initialiser already uses the engine.
    testing_support::TestEngine t{config()};
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& c = t.engine.scenes().create("Canvas");
        c.add<eng::Canvas>();
        return c;
    }();
};

TEST_F(UiTest, RectsResolveThroughAnchorsPivotsAndParents) {
    GameObject& panel = element(canvas, "panel", UiRect::centered(540, 960, 600, 400));  // 240,760 600x400
    // The panel runs from (240, 760) to (840, 1160). Split anchors take a quarter to three
    // quarters of its width, 390 to 690, and the lower half of its height, 960 to 1160. The
    // bottom-right pivot puts the element's own corner 5 pixels in, at (835, 1155), so a 100 x 60
    // box starts at (735, 1095).
    struct Case {
        const char* what;
        eng::UiLayout layout;
        Rect expected;
    } cases[] = {
        {"centred", UiRect::centered(100, 50, 40, 20), {320, 800, 40, 20}},
        {"top-left corner", UiRect::topLeft(10, 20, 30, 40), {250, 780, 30, 40}},
        {"stretched with margins", UiRect::stretch(10, 20, 30, 40), {250, 780, 560, 340}},
        {"strip along the top", UiRect::topStrip(100, 50), {240, 860, 600, 50}},
        {"split anchors", {{0.25f, 0.5f}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {390, 960, 300, 200}},
        {"bottom-right pivot", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 60}}, {735, 1095, 100, 60}},
    };
    for (const Case& c : cases) {
        GameObject& o = element(panel, c.what, c.layout);
        EXPECT_TRUE(sameRect(eng::screenRect(o), c.expected)) << c.what;
    }
    EXPECT_TRUE(sameRect(eng::screenRect(canvas), {0, 0, 1080, 1920}));
    GameObject& bare = panel.createChild("no rect");  // takes its parent's rectangle
    EXPECT_TRUE(sameRect(eng::screenRect(bare), {240, 760, 600, 400}));
}

TEST_F(UiTest, ScaleAndPositionOfObjectsApplyAboutThePivot) {
    GameObject& panel = element(canvas, "panel", UiRect::centered(540, 960, 600, 400));
    GameObject& child = element(panel, "child", UiRect::topLeft(0, 0, 100, 100));
    // The panel's pivot is its centre (540, 960): twice 600 wide starts at 540 - 600 = -60, and
    // half of 400 tall starts at 960 - 100 = 860. The child keeps to the panel's corner and takes
    // on both factors, 200 x 50.
    panel.transform.localScale = {2, 0.5f};
    EXPECT_TRUE(sameRect(eng::screenRect(panel), {-60, 860, 1200, 200}));
    EXPECT_TRUE(sameRect(eng::screenRect(child), {-60, 860, 200, 50}));
    // Back to scale 1 first, or the child's move would be scaled along with the panel. It then
    // goes from (240, 760) to (245, 750).
    panel.transform.localScale = {1, 1};
    child.setLocalPosition(Vec2{5, -10});  // an animated position moves it in design pixels, y down
    EXPECT_TRUE(sameRect(eng::screenRect(child), {245, 750, 100, 100}));
}

TEST_F(UiTest, TopmostFollowsCanvasOrderTreeOrderAndTargets) {
    GameObject& over = t.engine.scenes().create("over");
    over.add<eng::Canvas>(5);
    GameObject& low = element(canvas, "low", UiRect::centered(540, 960, 400, 400));
    low.add<eng::Image>();
    GameObject& high = element(over, "high", UiRect::centered(540, 960, 200, 200));
    high.add<eng::Image>();
    GameObject& later = element(canvas, "later", UiRect::centered(540, 960, 300, 300));
    later.add<eng::Image>();
    // The label covers the same square as low and sits on the higher canvas, so it would win the
    // probes further out if a text took presses.
    GameObject& label = element(over, "label", UiRect::centered(540, 960, 400, 400));
    label.add<eng::Text>("not a target");

    EXPECT_EQ(eng::uiTopmostAt(t.engine, {540, 960}), &high);     // its canvas draws last
    // Half widths decide who is under the pointer: high reaches 100 from the centre, later 150,
    // low 200. At 120 high is out, at 180 later is out too, and at 250 nothing is left.
    EXPECT_EQ(eng::uiTopmostAt(t.engine, {540 + 120, 960}), &later);  // later in the tree of one canvas
    EXPECT_EQ(eng::uiTopmostAt(t.engine, {540 + 180, 960}), &low);
    EXPECT_EQ(eng::uiTopmostAt(t.engine, {540 + 250, 960}), nullptr);
    // Two ways out of the running: an inactive object, and an active one whose image is no longer
    // a target. Both uncover low, which lies under them.
    high.setActive(false);
    later.get<eng::Image>()->raycastTarget = false;
    EXPECT_EQ(eng::uiTopmostAt(t.engine, {540, 960}), &low);
    EXPECT_FALSE(eng::uiScreenRect(label));
    ASSERT_TRUE(eng::uiScreenRect(low));
    EXPECT_TRUE(sameRect(*eng::uiScreenRect(low), {340, 760, 400, 400}));
}

TEST_F(UiTest, FillAmountsChangeTheDrawnArea) {
    GameObject& o = element(canvas, "bar", UiRect::centered(540, 960, 200, 200));
    // Pure red over the white picture gives exactly 0xFF0000 where the bar is drawn, so a plain
    // comparison tells shown from hidden.
    auto& img = o.add<eng::Image>("t/white", eng::Color{1, 0, 0, 1});
    using FM = eng::FillMethod;
    const uint32_t red = 0xFF0000;
    // The four quadrants' centres: top-left, top-right, bottom-left, bottom-right.
    const Vec2 quads[4] = {{490, 910}, {590, 910}, {490, 1010}, {590, 1010}};
    struct Case {
        FM method;
        int origin;
        float amount;
        bool clockwise;
        // One flag for each centre in quads, in the same order. The rows pin down what an origin
        // means: 0 is left for a horizontal fill, bottom for a vertical one and top for a round
        // one; 1 is the opposite side for the straight fills. FillMethod::None shows the whole
        // picture even with an amount of 0.1.
        bool shown[4];
    } cases[] = {
        {FM::None, 0, 0.1f, true, {1, 1, 1, 1}},
        {FM::Horizontal, 0, 0.5f, true, {1, 0, 1, 0}},
        {FM::Horizontal, 1, 0.5f, true, {0, 1, 0, 1}},
        {FM::Vertical, 0, 0.5f, true, {0, 0, 1, 1}},
        {FM::Vertical, 1, 0.5f, true, {1, 1, 0, 0}},
        {FM::Horizontal, 0, 0, true, {0, 0, 0, 0}},
        {FM::Radial360, 0, 0.25f, true, {0, 1, 0, 0}},   // from the top, clockwise
        {FM::Radial360, 0, 0.25f, false, {1, 0, 0, 0}},
        {FM::Radial360, 0, 0.75f, true, {0, 1, 1, 1}},
        {FM::Radial360, 2, 0.5f, true, {1, 0, 1, 0}},    // from the bottom, clockwise: the left half
        {FM::Radial360, 0, 1, true, {1, 1, 1, 1}},
    };
    // One image serves all the cases, so a case sets the four settings anew and leaves none from
    // the one before.
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        img.fillClockwise = c.clockwise;
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(pixel(quads[q].x, quads[q].y) == red, c.shown[q])
                << int(c.method) << " origin " << c.origin << " amount " << c.amount << " quadrant " << q;
    }
    // The last case left the amount at 1, which is what the inspection must report.
    eng::Inspection seen;
    img.inspect(seen);
    EXPECT_EQ(seen.fill, 1.0f);
    EXPECT_EQ(seen.sprite, "t/white");
}

// A picture whose texture keeps only what shows of it fills, in part or round, as the whole picture did,
// also where a fill stops in its clear margin.
TEST_F(UiTest, FillsOfATextureCutToWhatShowsMatchTheWholePicture) {
    GameObject& o = element(canvas, "bar", UiRect::centered(540, 960, 300, 300));
    auto& img = o.add<eng::Image>("t/inset");
    eng::SpriteCache& cache = t.engine.renderer().sprites();
    // The cache is cleared after the switch because pictures already held in it were made under
    // the other setting. The block read back is the 300 pixel square with 20 pixels around it,
    // from (370, 790), so a part drawn slightly outside its place is seen as well.
    auto frame = [&](bool cut) {
        cache.cutTextures(cut);
        cache.clear();
        t.engine.draw();
        std::vector<uint32_t> px(size_t(340 * 340));
        SDL_Rect r{370, 790, 340, 340};
        SDL_RenderReadPixels(t.engine.renderer().sdl(), &r, SDL_PIXELFORMAT_ARGB8888, px.data(), 340 * 4);
        return px;
    };
    using FM = eng::FillMethod;
    // The red covers 20 to 70 percent across and 30 to 70 percent down, so whole it is 150 x 120 =
    // 18000 pixels. Filled from the left to 45 percent, a strip of 75 x 120 = 9000 shows. The two
    // cases with a minimum of 0 stop in the clear margin: 20 percent from the right ends at 80,
    // and 25 percent from the bottom ends at 75.
    struct Case {
        FM method;
        int origin;
        float amount;
        size_t redAtLeast;
    } cases[] = {
        {FM::None, 0, 1, 10000},          {FM::Horizontal, 0, 0.45f, 4000}, {FM::Horizontal, 1, 0.2f, 0},
        {FM::Vertical, 1, 0.5f, 3000},    {FM::Vertical, 0, 0.25f, 0},      {FM::Radial360, 0, 0.3f, 1500},
        {FM::Radial360, 3, 0.8f, 7000},
    };
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        const auto whole = frame(false), part = frame(true);
        size_t red = 0, differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            // Red is counted in the frame with the cut texture, so two frames that both drew
            // nothing cannot pass as equal.
            red += (part[i] & 0xFFFFFF) == 0xFF0000;
            differing += (whole[i] & 0xFFFFFF) != (part[i] & 0xFFFFFF);
        }
        EXPECT_GE(red, c.redAtLeast) << int(c.method) << " origin " << c.origin << " amount " << c.amount;
        // A misplaced part would differ over all of it; the edges of a round fill's slices may round apart.
        EXPECT_LE(differing, red / 20 + 40) << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
}

// A window's alpha keys fade it with everything on it, as one; a child keyed too is faded by both.
TEST_F(UiTest, AnimatedAlphaFadesAnElementWithItsChildren) {
    GameObject& window = element(canvas, "window", UiRect::centered(540, 960, 400, 400));
    auto& back = window.add<eng::Image>("t/white", eng::Color{0, 0, 1, 1});
    GameObject& badge = element(window, "badge", UiRect::centered(100, 100, 100, 100));
    // Has an alpha of its own, so the badge's drawn alpha is a product of three: the window's key,
    // its own key and its colour.
    auto& badgeImage = badge.add<eng::Image>("t/white", eng::Color{1, 0, 0, 0.8f});
    GameObject& label = element(window, "label", UiRect::centered(200, 300, 300, 80));
    auto& text = label.add<eng::Text>("Hello", 40);
    // Taken in a corner far from the window, for comparison once the window has faded out.
    const uint32_t background = pixel(20, 20);
    using eng::AnimProperty;
    auto& a = window.add<eng::Animator>();
    // Keys are given as time and value, and a name at the end aims them at a child. Halfway
    // through, the window is at 0.5 and the badge's own key at 0.75, so the badge is drawn at 0.5
    // x 0.75 x 0.8 = 0.3. At the end the window's 0 wins, although the badge's key stands at 0.5.
    a.addState("Out", eng::AnimationClip("Out", 1)
                          .key(AnimProperty::Alpha, 0, 1)
                          .key(AnimProperty::Alpha, 1, 0)
                          .key(AnimProperty::Alpha, 0, 1, eng::Ease::Linear, "badge")
                          .key(AnimProperty::Alpha, 1, 0.5f, eng::Ease::Linear, "badge"));
    t.engine.scenes().awakeTree(window);
    // Reads the alpha reported by inspect(), which has the fades worked in, unlike the graphic's
    // color field, which keeps its value throughout.
    auto drawnAlpha = [](const eng::Graphic& g) {
        eng::Inspection seen;
        g.inspect(seen);
        return seen.color->a;
    };
    struct Case {
        float at, window, badge;
    } cases[] = {{0, 1, 0.8f}, {0.5f, 0.5f, 0.5f * 0.75f * 0.8f}, {1, 0, 0}};
    for (const Case& c : cases) {
        a.play("Out", c.at);
        // Advancing by 0 applies the pose at the chosen start without moving time on.
        a.advance(0);
        EXPECT_NEAR(drawnAlpha(back), c.window, 1e-4) << c.at;
        EXPECT_NEAR(drawnAlpha(text), c.window, 1e-4) << c.at;
        EXPECT_NEAR(drawnAlpha(badgeImage), c.badge, 1e-4) << c.at;
    }
    EXPECT_EQ(back.color.a, 1) << "the fade is kept apart from the colours";
    EXPECT_EQ(badgeImage.color.a, 0.8f);
    EXPECT_EQ(pixel(540, 960), background) << "a window faded out draws nothing";
    a.play("Out", 0.5f);
    a.advance(0);
    // At the window's centre neither the badge nor the label covers the blue, so the pixel shows
    // the window's own picture blended with the background.
    const uint32_t halfBlue = pixel(540, 960);
    EXPECT_NE(halfBlue, background);
    EXPECT_NEAR(int(halfBlue & 0xFF), (255 + int(background & 0xFF)) / 2, 3) << "half way, half the blue";
}

TEST_F(UiTest, ButtonClicksOnlyOnReleaseInsideWhileInteractable) {
    int clicks = 0;
    auto& b = button(canvas, "ok", UiRect::centered(540, 960, 300, 120), &clicks);
    struct Case {
        const char* what;
        bool interactable;
        Vec2 down, up;
        int clicks;
    } cases[] = {
        {"tap", true, {540, 960}, {540, 960}, 1},
        {"release outside", true, {540, 960}, {540, 1300}, 0},
        {"press outside, release inside", true, {540, 1300}, {540, 960}, 0},
        {"not interactable", false, {540, 960}, {540, 960}, 0},
    };
    for (const Case& c : cases) {
        // The counter belongs to one button used by all the cases, so it starts again from 0.
        clicks = 0;
        b.interactable = c.interactable;
        // Sent without press(), so that the count can be read between the press and the release.
        t.engine.input().pointerDown(c.down);
        EXPECT_EQ(clicks, 0) << c.what;  // never on the press
        t.frames(1);
        t.engine.input().pointerUp(c.up);
        t.frames(1);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // A press that slid off or began elsewhere must not leave the button held down.
        EXPECT_FALSE(b.pressed());
    }
    b.interactable = true;
    t.engine.input().pointerDown({540, 960});
    // The tint follows the pointer event itself; no frame runs between the events and these
    // checks.
    EXPECT_EQ(b.tint(), b.pressedTint);
    t.engine.input().pointerUp({540, 960});
    EXPECT_EQ(b.tint(), eng::Color{});
    eng::Inspection seen;
    b.inspect(seen);
    EXPECT_EQ(seen.op, "Press:ok");
    EXPECT_EQ(seen.interactable, true);
}

class ScrollTest : public UiTest {
protected:
    // A 400 x 400 viewport over a 1000 tall list of ten 100 tall tiles.
    void SetUp() override {
        GameObject& view = element(canvas, "scroll", UiRect::topLeft(100, 200, 400, 400));
        view.add<eng::Image>("", eng::Color{1, 1, 1, 0});
        scroll = &view.add<eng::ScrollView>();
        // The strip has no height of its own. Laying out the grid makes it 1000 tall, ten rows of
        // 100.
        GameObject& content = element(view, "content", UiRect::topStrip(0, 0));
        auto& grid = content.add<eng::GridLayout>();
        // A cell is as wide as the viewport, which gives a single column.
        grid.cellSize = {400, 100};
        scroll->content = &content;
        // The 1 x 1 rectangles are placeholders that grid.apply() replaces. The tiles share one
        // counter, so a test sees that a tile was clicked but not which.
        for (int i = 0; i < 10; ++i) tiles.push_back(&button(content, "tile", UiRect::topLeft(0, 0, 1, 1), &clicks));
        // Laid out by hand, so the positions are right before a first frame has run.
        grid.apply();
    }
    // 0 with the top of the list in view, negative as the content moves up, and -600 at the
    // bottom: 1000 of content less 400 of viewport.
    float y() const { return scroll->contentPosition().y; }
    eng::ScrollView* scroll = nullptr;
    std::vector<eng::Button*> tiles;
    int clicks = 0;
};

TEST_F(ScrollTest, LayoutFillsTheContent) {
    EXPECT_TRUE(sameRect(eng::screenRect(*scroll->content),
                         {100, 200, 400, 1000}));
    // Tile 3 starts three rows below the viewport's top: 200 + 3 x 100 = 500.
    EXPECT_TRUE(sameRect(eng::screenRect(tiles[3]->object()), {100, 500, 400, 100}));
}

TEST_F(ScrollTest, DragOnATileScrollsInsteadOfClicking) {
    eng::Input& in = t.engine.input();
    // The press lands on tile 3, which spans 500 to 600, so a button is under the finger when the
    // drag begins. Six moves of 50 add up to the 300 checked below.
    in.pointerDown({300, 550});
    for (int i = 1; i <= 6; ++i) {
        in.pointerMove({300, 550 - 50.0f * float(i)});
        t.frames(1);
    }
    EXPECT_NEAR(y(), -300, 0.01);  // follows the finger exactly inside the bounds
    in.pointerUp({300, 250});
    // Long enough for the carried motion to die down, so that the tap further on meets a list at
    // rest.
    t.seconds(4);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(y(), -300);  // the release carries on a little
    EXPECT_GE(y(), -600.5f);
    // Wherever the list came to rest, the tiles follow one another without gaps, so the point lies
    // on one of them.
    tap({300, 250});
    EXPECT_EQ(clicks, 1);  // a tap still clicks
}

TEST_F(ScrollTest, OverDragSpringsBackToTheBounds) {
    // The list is at its top already, so a drag of 400 downwards is all over-drag. It is held at
    // the end for the frame after the release.
    press({300, 300}, {300, 700}, 4);  // pulls the top down past its bound
    EXPECT_GT(y(), 0);
    EXPECT_LT(y(), 400);  // the rubber band gives less than the drag
    t.seconds(1.5);
    EXPECT_NEAR(y(), 0, 0.5);
    // Two drags of 380 make 760, more than the 600 there is to scroll, so the second one is sure
    // to pull past the bottom.
    press({300, 590}, {300, 210}, 2);
    press({300, 590}, {300, 210}, 2);  // past the bottom: 1000 - 400 = 600 at most
    t.seconds(2);
    EXPECT_NEAR(y(), -600, 0.5);
    // The normalized position counts from the bottom, so the end of the list is 0.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01);
}

TEST_F(ScrollTest, AFlickKeepsMovingAndSlowsDown) {
    press({300, 550}, {300, 450}, 2);  // 50 pixels a frame
    float atRelease = y();
    t.frames(10);
    float later = y();
    // More than 50 pixels further in ten frames without a finger, so the motion does not stop with
    // the release.
    EXPECT_LT(later, atRelease - 50);
    t.seconds(6);
    // Compared exactly: the speed must end at zero and not creep on in ever smaller steps.
    EXPECT_EQ(scroll->velocity, Vec2{});
    EXPECT_GE(y(), -600.5f);
}

TEST_F(ScrollTest, NormalizedPositionMapsTopToOne) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), -600, 1e-3);
    // The position is the range times what is missing from 1, so half way gives -600 x 0.5 = -300.
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), -300, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(ScrollTest, HiddenTilesTakeNoPressesAndDrawClipped) {
    // Tile 5 lies below the viewport: its own rectangle holds the point, the viewport does not.
    Vec2 below{300, 750};
    // Makes sure the probe is a real one: tile 5 spans 700 to 800 by its own rectangle, while the
    // viewport ends at 600. Without this the checks below could pass because the tile lay
    // elsewhere.
    ASSERT_TRUE(eng::screenRect(tiles[5]->object()).contains(below));
    EXPECT_EQ(eng::uiTopmostAt(t.engine, below), nullptr);
    EXPECT_FALSE(eng::uiScreenRect(tiles[5]->object()));
    // Tile 3 spans 500 to 600, the viewport's last row, so its visible rectangle is the whole
    // tile.
    EXPECT_TRUE(sameRect(*eng::uiScreenRect(tiles[3]->object()), {100, 500, 400, 100}));
    EXPECT_EQ(pixel(300, 550), 0xFFFFFFu);  // tile 3 shows
    EXPECT_NE(pixel(300, 750), 0xFFFFFFu);  // tile 5 is clipped away
}

TEST_F(UiTest, DropdownChoosesShowsAndNotifies) {
    GameObject& o = element(canvas, "language", UiRect::centered(540, 400, 400, 100));
    o.add<eng::Image>();
    auto& dd = o.add<eng::Dropdown>();
    GameObject& caption = element(o, "Label", UiRect::stretch());
    dd.label = &caption.add<eng::Text>("", 40, eng::Color{0, 0, 0, 1});
    dd.options = {"English", "Français", "Русский", "हिन्दी"};
    std::vector<int> changes;
    dd.onValueChanged.push_back([&](int v) { changes.push_back(v); });

    // The calls leave two changes behind. Setting 2 again changes nothing,
    // setValueWithoutNotify(0) stays silent, and 99 becomes 3, the last of four entries.
    dd.setValue(2);
    dd.setValue(2);
    dd.setValueWithoutNotify(0);
    dd.setValue(99);  // clamps to the last entry
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));
    EXPECT_EQ(dd.captionText(), "हिन्दी");
    // Back to entry 0 without a notice, so that picking entry 1 from the list is a true change and
    // is reported.
    dd.setValueWithoutNotify(0);

    tap({540, 400});
    ASSERT_TRUE(dd.expanded());
    // The entries open below, one per 100 pixels: entry 1 is centred 150 below the dropdown's centre.
    tap({540, 400 + 50 + 100 + 50});
    EXPECT_FALSE(dd.expanded());
    EXPECT_EQ(dd.value(), 1);
    EXPECT_EQ(dd.captionText(), "Français");
    EXPECT_EQ(changes.back(), 1);

    tap({540, 400});
    ASSERT_TRUE(dd.expanded());
    // The value and the list of changes stay as the choice before left them.
    tap({1000, 1800});  // outside the list: closes, changes nothing
    EXPECT_FALSE(dd.expanded());
    EXPECT_EQ(dd.value(), 1);
    eng::Inspection seen;
    dd.inspect(seen);
    EXPECT_EQ(seen.text, "Français");
}

TEST_F(UiTest, OpenDropdownListIsAboveLaterWidgets) {
    GameObject& o = element(canvas, "dd", UiRect::centered(540, 400, 400, 100));
    o.add<eng::Image>();
    auto& dd = o.add<eng::Dropdown>();
    dd.options = {"a", "b", "c"};
    int clicks = 0;
    // The button spans 500 to 700 and is added after the dropdown, so by tree order alone it would
    // lie on top. The open list covers 450 to 750, and y = 600 falls on entry 1.
    button(canvas, "under", UiRect::centered(540, 600, 400, 200), &clicks);
    dd.show();
    tap({540, 600});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dd.value(), 1);
}

TEST(TextShaping, ScriptsPickTheirFonts) {
    // Some Devanagari settles the script for the whole text, even with Latin letters beside it.
    // Latin and Cyrillic share a font file, and an empty text counts as Latin.
    struct Case {
        const char* text;
        eng::Script script;
        const char* font;
    } cases[] = {
        {"Bonjour, ça va ?", eng::Script::Latin, "NotoSans-Regular.ttf"},
        {"Привет", eng::Script::Cyrillic, "NotoSans-Regular.ttf"},
        {"Level 3 - स्तर", eng::Script::Devanagari, "NotoSansDevanagari-Regular.ttf"},
        {"", eng::Script::Latin, "NotoSans-Regular.ttf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::scriptOf(c.text), c.script) << c.text;
        EXPECT_EQ(eng::fontFileFor(c.script, false), c.font) << c.text;
    }
    EXPECT_EQ(eng::fontFileFor(eng::Script::Devanagari, true), "NotoSansDevanagari-Bold.ttf");
}

TEST_F(UiTest, DevanagariIsShapedAndCyrillicHasEveryGlyph) {
    eng::TextSystem& text = t.engine.renderer().text();
    ASSERT_TRUE(text.ready());
    TTF_Font* deva = text.fontFor("क्षि", false, 48);
    ASSERT_NE(deva, nullptr);
    // SDL_ttf built without HarfBuzz refuses to set a script, so this tells a missing shaper apart
    // from a wrong width below.
    EXPECT_EQ(TTF_SetFontScriptName(deva, "Deva"), 0) << "SDL_ttf without HarfBuzz";
    // Shaped, the conjunct with its vowel sign is narrower than its four code points side by side.
    int whole = 0, h = 0, apart = 0;
    TTF_SizeUTF8(deva, "क्षि", &whole, &h);
    // Measured one at a time, the code points cannot join, so their sum is the width the text
    // would have without shaping. The margin of 10 keeps mere rounding from passing as shaping.
    for (const char* cp : {"क", "्", "ष", "ि"}) {
        int w = 0;
        TTF_SizeUTF8(deva, cp, &w, &h);
        apart += w;
    }
    EXPECT_LT(whole, apart - 10);
    TTF_Font* latin = text.fontFor("Съешь же ещё этих мягких французских булок", false, 48);
    ASSERT_NE(latin, nullptr);
    // The range runs from А to я. Ё and ё lie outside that block, so they are asked for
    // separately.
    for (char32_t cp = 0x0410; cp <= 0x044F; ++cp) EXPECT_TRUE(TTF_GlyphIsProvided32(latin, cp)) << int(cp);
    EXPECT_TRUE(TTF_GlyphIsProvided32(latin, 0x0401));  // Ё
    EXPECT_TRUE(TTF_GlyphIsProvided32(latin, 0x0451));  // ё
    // Latin letters in Hindi text come from the Latin font, shaped as their own run.
    int hindi = 0, english = 0;
    TTF_SizeUTF8(deva, "स्तर ", &hindi, &h);
    TTF_SizeUTF8(text.fontFor("Level", false, 48), "Level", &english, &h);
    // The space is measured with the Hindi word, whose run it belongs to here. Two pixels are
    // allowed for rounding where the runs meet.
    EXPECT_NEAR(text.measure("स्तर Level", {48}).x, hindi + english, 2);
    SDL_Point size = text.measure("नमस्ते दुनिया", {48});
    EXPECT_GT(size.x, 100);
    EXPECT_GT(size.y, 40);
}

// Fitting tries many sizes and panels scale through many more: a few fonts per file are resized to them,
// and a text measures at a size exactly as in a system that opened its font at that size.
TEST_F(UiTest, FontsResizedToManySizesStayFewAndMeasureAsFreshOnes) {
    eng::TextSystem& text = t.engine.renderer().text();
    ASSERT_TRUE(text.ready());
    const std::pair<const char*, bool> texts[] = {
        {"Wardrobe", false}, {"Гардероб", true}, {"अलमारी", false}, {"स्तर Level 5", true}, {"a long line\nwith two", false}};
    // 21 sizes from 70 down to 10. The odd step makes odd and even sizes take turns, and with them
    // the two ways of laying out: odd sizes have no wrap, even ones wrap at four times the size,
    // such as 280 at 70.
    for (int px = 70; px >= 10; px -= 3)
        for (const auto& [said, bold] : texts) {
            const eng::TextStyle style{px, bold, px % 2 ? 0 : px * 4, eng::LineAlign::Centre};
            const SDL_Point resized = text.measure(said, style);
            // The comparison goes through twin(), asked for again at this size, so the resized
            // fonts are not measured against themselves.
            const SDL_Point fresh = text.twin()->measure(said, style);
            EXPECT_EQ(resized.x, fresh.x) << said << " at " << px;
            EXPECT_EQ(resized.y, fresh.y) << said << " at " << px;
        }
    // The texts need four font files, regular and bold for two scripts, and a file may have up to
    // kFontsPerFile fonts open.
    EXPECT_LE(text.openFontCount(), 4 * eng::TextSystem::kFontsPerFile);
}

// A timer shows a new text every second for as long as the game runs: the cached texts stay within their
// memory budget, while the text just drawn stays cached. A small window's texts are smaller, and so is
// their budget.
TEST_F(UiTest, CachedTextsStayWithinTheirBudget) {
    eng::TextSystem& text = t.engine.renderer().text();
    ASSERT_TRUE(text.ready());
    for (float scale : {1.0f, 0.5f}) {
        text.setOutputScale(scale);
        const size_t budget = text.cachedBytesBudget();
        // The budget follows the area: at half scale it is a quarter.
        EXPECT_EQ(budget, size_t(double(eng::TextSystem::kCachedBytesBudget) * scale * scale)) << scale;
        const eng::TextStyle big{int(160 * scale), true};
        for (int second = 0; second < 300; ++second) {
            // Adding 100 and dropping the first digit pads the seconds with a zero: at second 65
            // this is "1:" and "105" without its 1, so "1:05".
            const std::string shown = std::to_string(second / 60) + ":" + std::to_string(100 + second % 60).substr(1);
            const eng::TextImage drawn = text.render(shown, big);
            ASSERT_NE(drawn.texture, nullptr) << shown;
            // The text just drawn may go over the budget by its own size, four bytes a pixel,
            // because it is kept whatever the budget says.
            EXPECT_LE(text.cachedBytes(), budget + size_t(drawn.w) * size_t(drawn.h) * 4) << scale;
            // The same texture again means the second call was answered from the cache.
            EXPECT_EQ(text.render(shown, big).texture, drawn.texture) << shown;
        }
        // A cache that threw everything away would keep to its budget too; this shows that it
        // really holds texts.
        EXPECT_GT(text.cachedBytes(), budget / 2) << scale;
        EXPECT_LE(text.cachedCount(), eng::TextSystem::kMaxCached) << scale;
    }
}

// Best fit takes the largest size at which the text fits its box, for short and long, wrapped and single
// lines, boxes bound by width or by height, and boxes nothing fits (the smallest size then).
TEST_F(UiTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case { const char* text; float w, h; bool wrap; };
    const Case cases[] = {
        {"120", 190, 70, true},
        {"Find the Pairs", 341, 59, true},
        {"Flip two cards at a time and find all the matching pairs before time runs out!", 474, 268, true},
        {"Найдите все пары карточек, пока не кончилось время", 300, 400, true},
        {"A long label on one line", 200, 300, false},
        {"Nothing fits here at all", 20, 10, true},
        {"स्तर पूरा हुआ", 150, 60, true},
    };
    eng::TextSystem& system = t.engine.renderer().text();
    for (const Case& c : cases) {
        GameObject& o = element(canvas, c.text, UiRect::centered(540, 960, c.w, c.h));
        auto& label = o.add<eng::Text>(c.text, 80);
        label.bestFit = true;
        label.wrap = c.wrap;
        label.minFontSize = 30;
        const int px = int(std::lround(label.drawnFontSize(system, 1)));
        // Says whether the text fits at a size, straight from the text system, so the expected
        // result does not come from the label's own search. The box is rounded up to whole pixels.
        auto fits = [&](int size) {
            eng::TextStyle st{size};
            st.wrapWidth = c.wrap ? int(c.w) : 0;
            st.align = eng::LineAlign::Centre;
            SDL_Point s = system.measure(c.text, st);
            return s.x <= int(std::ceil(c.w)) && s.y <= int(std::ceil(c.h));
        };
        // Begins at the minimum, which is the right answer when nothing fits.
        int best = 30;
        // Goes through the whole range and does not stop at the first size that fails: with
        // wrapping, a larger size may break its lines differently and fit again.
        for (int size = 31; size <= 80; ++size)
            if (fits(size)) best = size;
        EXPECT_EQ(px, best) << c.text;
        // A second call must not start from the result of the first and drift away from it.
        EXPECT_EQ(label.drawnFontSize(system, 1), px) << "asked again, the same";
    }
}

TEST_F(UiTest, TextWrapsAndBestFitShrinksToTheRectangle) {
    GameObject& o = element(canvas, "txt", UiRect::centered(540, 960, 300, 120));
    auto& label = o.add<eng::Text>("Un texte assez long pour passer à la ligne plusieurs fois", 48);
    eng::TextSystem& system = t.engine.renderer().text();
    // With bestFit still off this is the size at 48: wrapped to the 300 width, but taller than the
    // 120 of the box. That gives best fit something to do below.
    Vec2 wrapped = label.preferredSize(system, 1);
    EXPECT_LE(wrapped.x, 300);
    EXPECT_GT(wrapped.y, 120);  // too tall at 48
    label.bestFit = true;
    label.minFontSize = 12;
    float fitted = label.drawnFontSize(system, 1);
    EXPECT_LT(fitted, 48);
    EXPECT_GE(fitted, 12);
    // With bestFit on, the preferred size is the one at the fitted font size, so it must now lie
    // within the box.
    Vec2 fits = label.preferredSize(system, 1);
    EXPECT_LE(fits.y, 120);
    EXPECT_LE(fits.x, 300);
    // Changing the text has to bring a new fit; the small size found for the long sentence must
    // not stick.
    label.text = "Oui";
    EXPECT_EQ(label.drawnFontSize(system, 1), 48);  // never grows past its size
    eng::Inspection seen;
    label.inspect(seen);
    EXPECT_EQ(seen.text, "Oui");
}

// A window whose graphics are made after its first scene: the scene's texts are rendered meanwhile, so
// the first draw renders none anew, and it draws what a window made at once draws.
TEST(FirstFrame, TextsAreRenderedWhileTheGraphicsAreMadeAndDrawnTheSame) {
    // Makes one window and returns its first frame as a PNG, together with the number of texts
    // that drawing it added to the cache. The flag decides whether the graphics exist before the
    // scene is built or are opened after it.
    auto frame = [](bool afterScene, size_t* renderedAtDraw) {
        auto c = testing_support::headlessConfig();
        c.headless = false;  // a real window, on the dummy video driver
        c.windowWidth = 540;
        c.windowHeight = 960;
        c.graphicsAfterFirstScene = afterScene;
        testing_support::TestEngine t(c);
        // Confirms the setting took hold: without a renderer at this point the scene really is
        // built before the graphics.
        EXPECT_EQ(t.engine.renderer().sdl() == nullptr, afterScene);
        GameObject& canvas = t.engine.scenes().create("Canvas");
        canvas.add<eng::Canvas>();
        auto text = [&](const char* name, const char* said, const eng::UiLayout& rect) -> eng::Text& {
            GameObject& o = canvas.createChild(name);
            o.add<UiRect>(rect);
            return o.add<eng::Text>(said, 64, eng::Color{0.9f, 0.2f, 0.5f, 1});
        };
        text("plain", "Bonjour", UiRect::centered(540, 400, 600, 120));
        // The three texts differ in kind, plain, outlined with a shadow, and fitted to a box, so
        // the comparison covers more than one way of drawing.
        eng::Text& outlined = text("outlined", "Pirouelle", UiRect::centered(540, 800, 800, 200));
        outlined.outlineWidth = 8;
        outlined.shadowOffset = {4, 6};
        eng::Text& fitted = text("fitted", "Un texte bien trop long pour sa place", UiRect::centered(540, 1200, 300, 80));
        fitted.bestFit = true;
        // Called in both modes so that the two runs take the same steps; from here on both must
        // have a renderer.
        t.engine.renderer().openGraphics();
        EXPECT_NE(t.engine.renderer().sdl(), nullptr);
        // Counted just before the draw, so the difference afterwards is what the draw itself had
        // to render.
        const size_t before = t.engine.renderer().text().cachedCount();
        std::vector<uint8_t> png = t.engine.renderer().capturePng();
        *renderedAtDraw = t.engine.renderer().text().cachedCount() - before;
        return png;
    };
    size_t renderedLater = 0, renderedAtOnce = 0;
    const std::vector<uint8_t> later = frame(true, &renderedLater), atOnce = frame(false, &renderedAtOnce);
    EXPECT_EQ(renderedLater, 0u);
    // The count is shown to work: the window made at once does render its texts in the draw, so
    // the 0 above is no empty result.
    EXPECT_GT(renderedAtOnce, 0u);
    // Two failed captures would be equal as well, so an empty picture is ruled out first.
    ASSERT_FALSE(later.empty());
    EXPECT_TRUE(later == atOnce) << "the first frames differ";
}

// A frame's new texts fit and render on helper threads before the draw: the frame and every size chosen
// are the same as when each text was fitted and rendered alone on this thread first.
TEST(FirstFrame, TextsPreparedOnHelpersDrawTheSame) {
    struct Case { const char* said; float w, h; bool bestFit, wrap; float outline; };
    const Case cases[] = {
        {"Flip two cards at a time and find all the matching pairs before time runs out!", 474, 268, true, true, 0},
        {"Найдите все пары карточек, пока не кончилось время", 300, 200, true, true, 4},
        {"A long label on one line", 200, 300, true, false, 0},
        {"स्तर पूरा हुआ", 150, 60, true, true, 0},
        {"Nothing fits here at all", 20, 10, true, true, 0},
        {"Mix: Пирует और नाचती", 260, 90, true, true, 0},
        {"Bonjour", 600, 120, false, true, 6},
        {"", 300, 100, true, true, 0},
    };
    // Builds the same scene for both ways. With fitFirst the texts are prepared one after another
    // on this thread before the capture; without it, fitting and rendering are left to the frame.
    auto frame = [&](bool fitFirst, std::vector<float>* sizes) {
        testing_support::TestEngine t(testing_support::headlessConfig());
        GameObject& canvas = t.engine.scenes().create("Canvas");
        canvas.add<eng::Canvas>();
        std::vector<eng::Text*> texts;
        float y = 150;
        for (const Case& c : cases) {
            GameObject& o = canvas.createChild(c.said);
            o.add<UiRect>(UiRect::centered(540, y, c.w, c.h));
            // Stacks the texts down the canvas, moving on by the box's height and 20 more.
            y += c.h + 20;
            auto& label = o.add<eng::Text>(c.said, 72, eng::Color{0.2f, 0.3f, 0.6f, 1});
            label.bestFit = c.bestFit;
            label.wrap = c.wrap;
            label.minFontSize = 24;
            label.outlineWidth = c.outline;
            texts.push_back(&label);
        }
        eng::TextSystem& system = t.engine.renderer().text();
        if (fitFirst)
            for (eng::Text* label : texts) label->prepare(system, 1);
        std::vector<uint8_t> png = t.engine.renderer().capturePng();
        // Read after the capture: asked earlier, the label would work out its size here and the
        // frame would find the work already done.
        for (eng::Text* label : texts) sizes->push_back(label->drawnFontSize(system, 1));
        return png;
    };
    std::vector<float> ahead, alone;
    const std::vector<uint8_t> onHelpers = frame(false, &ahead), fittedFirst = frame(true, &alone);
    // The sizes are compared exactly, in the order of the cases, so a text that was fitted
    // differently shows up even where the picture would hide it.
    EXPECT_EQ(ahead, alone);
    ASSERT_FALSE(onHelpers.empty());
    EXPECT_TRUE(onHelpers == fittedFirst) << "the frames differ";
}

}  // namespace

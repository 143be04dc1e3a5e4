// World sprites and trails drawn headless, checked by reading back the frame's pixels.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <fstream>

#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/fade.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/surface_ptr.h"
#include "platform/render/trail_renderer.h"
#include "tests/support/test_engine.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A content folder of two pictures: a white square and a square whose left half is red, right half green.
std::filesystem::path writeTestArt() {
    // One folder per process: test runners may run these cases in parallel processes.
    auto dir = std::filesystem::temp_directory_path() / ("pirouelle_render_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Resources/t");
    std::ofstream(dir / "Resources/t/white.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
           R"(<rect width="100" height="100" fill="#ffffff"/></svg>)";
    std::ofstream(dir / "Resources/t/halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
           R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#00ff00"/></svg>)";
    // A paper-doll layer: a small red patch off the middle of a clear canvas.
    std::ofstream(dir / "Resources/t/patch.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
           R"(<rect x="10" y="60" width="30" height="30" fill="#ff0000"/></svg>)";
    return dir;
}

class Frame {
public:
    explicit Frame(eng::Engine& e) : px_(size_t(1080 * 1920)) {
        e.draw();
        SDL_RenderReadPixels(e.renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px_.data(), 1080 * 4);
    }
    // Pixels whose channels differ from the other frame's by more than the tolerance.
    size_t differing(const Frame& other, int tolerance = 40) const {
        size_t n = 0;
        for (size_t i = 0; i < px_.size(); ++i)
            for (int shift : {16, 8, 0})
                if (std::abs(int((px_[i] >> shift) & 255) - int((other.px_[i] >> shift) & 255)) > tolerance) {
                    ++n;
                    break;
                }
        return n;
    }
    size_t count(Rgb colour) const {
        size_t n = 0;
        for (uint32_t p : px_) n += int((p >> 16) & 255) == colour.r && int((p >> 8) & 255) == colour.g && int(p & 255) == colour.b;
        return n;
    }
    Rgb at(float x, float y) const {
        uint32_t p = px_[size_t(int(y)) * 1080 + size_t(int(x))];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
    }

private:
    std::vector<uint32_t> px_;
};

::testing::AssertionResult looksLike(Rgb got, Rgb want, int tolerance = 12) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << got.r << "," << got.g << "," << got.b << " wanted " << want.r
                                         << "," << want.g << "," << want.b;
}

class RenderTest : public ::testing::Test {
protected:
    ~RenderTest() override {
        std::error_code ec;
        std::filesystem::remove_all(t.engine.config().assetsDir, ec);
    }
    static eng::EngineConfig config() {
        auto c = testing_support::headlessConfig();
        c.assetsDir = writeTestArt();
        return c;
    }
    eng::SpriteRenderer& sprite(const char* name, eng::Vec3 at, eng::Color color, int order = 0) {
        auto& o = t.engine.scenes().create(name);
        o.setLocalPosition(at);
        auto& s = o.add<eng::SpriteRenderer>("t/white", color);
        s.sortingOrder = order;
        return s;
    }
    testing_support::TestEngine t{config()};
    // No camera: the screen's centre is the world origin, 192 design pixels a world unit.
    static constexpr float kPpu = 192;
};

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBackground{242, 230, 242};

TEST_F(RenderTest, OverlapGoesToHigherSortingOrderThenNearerZ) {
    struct Case {
        int redOrder;
        float redZ;
        int blueOrder;
        float blueZ;
        Rgb expected;
    } cases[] = {
        {0, 0, 1, 0, kBlue}, {1, 0, 0, 0, kRed},   // sorting order wins
        {0, 5, 0, 1, kBlue}, {0, -2, 0, 3, kRed},  // same order: lower z is nearer and drawn later
        {2, 9, 1, -9, kRed},                      // order beats z
    };
    auto& red = sprite("red", {0, 0, 0}, {1, 0, 0, 1});
    auto& blue = sprite("blue", {0.5f, 0, 0}, {0, 0, 1, 1});
    for (const Case& c : cases) {
        red.sortingOrder = c.redOrder;
        red.object().setLocalPosition(eng::Vec3{0, 0, c.redZ});
        blue.sortingOrder = c.blueOrder;
        blue.object().setLocalPosition(eng::Vec3{0.5f, 0, c.blueZ});
        Frame f(t.engine);
        EXPECT_TRUE(looksLike(f.at(540 + 0.25f * kPpu, 960), c.expected)) << c.redOrder << " " << c.redZ;
        EXPECT_TRUE(looksLike(f.at(540 - 0.25f * kPpu, 960), kRed));   // only red there
        EXPECT_TRUE(looksLike(f.at(540 + 0.75f * kPpu, 960), kBlue));  // only blue there
    }
}

TEST_F(RenderTest, SizeComesFromThePictureOrTheFieldTimesScale) {
    auto& s = sprite("s", {0, 0, 0}, {1, 0, 0, 1});
    struct Case {
        eng::Vec2 size, scale;
        float halfWidthPx, halfHeightPx;
    } cases[] = {
        {{0, 0}, {1, 1}, 96, 96},      // 100 x 100 picture: one world unit
        {{2, 1}, {1, 1}, 192, 96},     // the drawn size in world units
        {{0, 0}, {2, 0.5f}, 192, 48},  // the object's scale
        {{1, 1}, {-1, 1}, 96, 96},     // a mirrored object keeps its size
    };
    for (const Case& c : cases) {
        s.size = c.size;
        s.object().transform.localScale = c.scale;
        Frame f(t.engine);
        EXPECT_TRUE(looksLike(f.at(540 + c.halfWidthPx - 3, 960), kRed)) << c.halfWidthPx;
        EXPECT_TRUE(looksLike(f.at(540 + c.halfWidthPx + 3, 960), kBackground)) << c.halfWidthPx;
        EXPECT_TRUE(looksLike(f.at(540, 960 - c.halfHeightPx + 3), kRed)) << c.halfHeightPx;
        EXPECT_TRUE(looksLike(f.at(540, 960 - c.halfHeightPx - 3), kBackground)) << c.halfHeightPx;
    }
}

TEST_F(RenderTest, ColourTintsAndAlphaBlendsOverTheBackground) {
    auto& s = sprite("s", {0, 0, 0}, {1, 0, 0, 0.5f});
    Frame half(t.engine);
    EXPECT_TRUE(looksLike(half.at(540, 960), {(255 + 242) / 2, 230 / 2, 242 / 2}, 4));
    s.color = {0, 0, 0, 0};
    EXPECT_TRUE(looksLike(Frame(t.engine).at(540, 960), kBackground));
    s.sprite.clear();
    s.color = {1, 1, 1, 1};
    EXPECT_TRUE(looksLike(Frame(t.engine).at(540, 960), kBackground));
}

// Translucent pictures drawn scaled, turned or in figures lower the software target's alpha a little; a photo
// of the screen is opaque all the same.
TEST_F(RenderTest, AScreenCaptureIsOpaqueWhereTranslucentPicturesOverlap) {
    for (int i = 0; i < 4; ++i) sprite(("s" + std::to_string(i)).c_str(), {0.1f * i, 0, 0}, {1, 0, 0, 0.3f}, i);
    // Scaled, turned and in a figure of layers too: each blends by its own path.
    sprite("scaled", {-2, 2, 0}, {0, 0, 1, 0.4f}).size = {1.37f, 0.81f};
    sprite("turned", {2, 2, 0}, {0, 1, 0, 0.6f}).object().transform.localRotation = 30;
    auto& figure = t.engine.scenes().create("figure");
    figure.setLocalPosition(eng::Vec2{0, -2});
    figure.createChild("a").add<eng::SpriteRenderer>("t/halves", eng::Color{1, 1, 1, 0.5f});
    figure.add<eng::SpriteGroup>();
    const std::vector<uint8_t> png = t.engine.renderer().capturePng(eng::Renderer::Capture::DesignScreen);
    eng::SurfacePtr shot(IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1));
    ASSERT_TRUE(shot);
    eng::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(argb);
    int seeThrough = 0;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            seeThrough += (static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x] >> 24) != 255;
    EXPECT_EQ(seeThrough, 0);
    Frame shown(t.engine);
    // Four layers of 30 % red: 1 - 0.7^4 of the way from the background to red.
    EXPECT_TRUE(looksLike(shown.at(560, 960), {251, 53, 58}, 6)) << "the pictures are drawn";
}

// A group that draws nothing itself fades a sprite under it; the sprite's own colour stays as set.
TEST_F(RenderTest, AnimatedAlphaOfAGroupFadesTheSpritesUnderIt) {
    auto& group = t.engine.scenes().create("group");
    group.add<eng::AlphaGroup>();
    auto& red = group.createChild("red").add<eng::SpriteRenderer>("t/white", eng::Color{1, 0, 0, 1});
    using eng::AnimProperty;
    auto& a = group.add<eng::Animator>();
    a.addState("Fade", eng::AnimationClip("Fade", 2)
                           .key(AnimProperty::Alpha, 0, 0)
                           .key(AnimProperty::Alpha, 1, 1)
                           .key(AnimProperty::Alpha, 2, 1.5f));  // overshoot: drawn solid
    t.engine.scenes().awakeTree(group);
    struct Case {
        float at, alpha;
        Rgb pixel;
    } cases[] = {{0, 0, kBackground}, {0.5f, 0.5f, {(255 + 242) / 2, 230 / 2, 242 / 2}}, {1, 1, kRed}, {2, 1, kRed}};
    for (const Case& c : cases) {
        a.play("Fade", c.at / 2);
        a.advance(0);
        EXPECT_TRUE(looksLike(Frame(t.engine).at(540, 960), c.pixel, 4)) << c.at;
        eng::Inspection seen;
        red.inspect(seen);
        EXPECT_NEAR(seen.color->a, c.alpha, 1e-4) << "the driver reports the colour as drawn, at " << c.at;
        EXPECT_EQ(red.color.a, 1) << "the fade is kept apart from the colour";
    }
}

TEST_F(RenderTest, FlipsAndRotationTurnThePicture) {
    auto& o = t.engine.scenes().create("halves");
    auto& s = o.add<eng::SpriteRenderer>("t/halves");
    const Rgb green{0, 255, 0};
    struct Case {
        bool flipX;
        float scaleX, rotation;
        Rgb left, right, above;
    } cases[] = {
        {false, 1, 0, kRed, green, kRed},
        {true, 1, 0, green, kRed, green},
        {false, -1, 0, green, kRed, green},  // a negative scale mirrors too
        {true, -1, 0, kRed, green, kRed},
        {false, 1, 90, kRed, kRed, green},  // anticlockwise: the right half turns to the top
    };
    for (const Case& c : cases) {
        s.flipX = c.flipX;
        o.transform.localScale = {c.scaleX, 1};
        o.transform.localRotation = c.rotation;
        Frame f(t.engine);
        EXPECT_TRUE(looksLike(f.at(540 - 48, 960 + 20), c.left)) << c.flipX << c.scaleX << c.rotation;
        EXPECT_TRUE(looksLike(f.at(540 + 48, 960 + 20), c.right)) << c.flipX << c.scaleX << c.rotation;
        EXPECT_TRUE(looksLike(f.at(540 - 20, 960 - 48), c.above)) << c.flipX << c.scaleX << c.rotation;
    }
}

// A figure of layers drawn as one picture looks as its layers drawn one by one, however the figure is
// turned, scaled or mirrored: places, sizes, order, flips and half-transparent edges over nothing.
TEST_F(RenderTest, SpriteGroupDrawsItsLayersAsTheyWouldDrawThemselves) {
    auto& figure = t.engine.scenes().create("figure");
    figure.setLocalPosition(eng::Vec2{0.3f, 0.2f});
    auto& under = figure.createChild("under").add<eng::SpriteRenderer>("t/white", eng::Color{1, 0, 0, 1});
    under.size = {2, 1};
    auto& over = figure.createChild("over").add<eng::SpriteRenderer>("t/halves", eng::Color{1, 1, 1, 0.5f});
    over.object().setLocalPosition(eng::Vec2{0.8f, 0.1f});
    over.sortingOrder = 1;
    over.flipX = true;
    auto& group = figure.add<eng::SpriteGroup>();
    struct Case {
        float rotation;
        eng::Vec2 scale;
    } cases[] = {{0, {1, 1}}, {30, {1, 1}}, {0, {1.6f, 0.7f}}, {-12, {-1, 1}}, {0, {-1, -1}}};
    // In the figure's frame: the red layer alone, under each half of the other, the other over nothing.
    const eng::Vec2 probes[] = {{-0.6f, 0}, {0.5f, 0}, {0.95f, 0.2f}, {1.15f, 0.3f}, {0.6f, 0.45f}, {0, 0.8f}};
    for (const Case& c : cases) {
        figure.transform.localRotation = c.rotation;
        figure.transform.localScale = c.scale;
        group.setEnabled(false);
        Frame alone(t.engine);
        group.setEnabled(true);
        Frame grouped(t.engine);
        for (eng::Vec2 p : probes) {
            const eng::Vec2 w = figure.worldMatrix().apply(p);
            const float x = 540 + w.x * kPpu, y = 960 - w.y * kPpu;
            EXPECT_TRUE(looksLike(grouped.at(x, y), alone.at(x, y), 6))
                << "turn " << c.rotation << " scale " << c.scale.x << "," << c.scale.y << " at " << p.x << "," << p.y;
        }
    }
}

// A layer covering a little of its canvas keeps only that little, and composes, flipped or not, to the
// picture it draws by itself.
TEST_F(RenderTest, ALayerKeepsOnlyItsVisiblePartAndComposesWhole) {
    eng::SpriteCache& cache = t.engine.renderer().sprites();
    const eng::SpriteCache::LayerRaster r = cache.layerRaster("t/patch", 400, 400);
    ASSERT_NE(r.part, nullptr);
    EXPECT_EQ(r.size.x, 400);
    EXPECT_NEAR(r.offset.x, 40, 1);
    EXPECT_NEAR(r.offset.y, 240, 1);
    EXPECT_NEAR(r.part->w, 120, 2);
    EXPECT_NEAR(r.part->h, 120, 2);
    EXPECT_EQ(cache.surfaceBytes(), size_t(r.part->h) * size_t(r.part->pitch));

    auto& figure = t.engine.scenes().create("figure");
    auto& patch = figure.createChild("patch").add<eng::SpriteRenderer>("t/patch");
    patch.size = {3, 3};
    auto& group = figure.add<eng::SpriteGroup>();
    // In the figure's frame (y up): inside the patch, its flipped places, and the clear rest.
    const eng::Vec2 probes[] = {{-0.75f, -0.75f}, {0.75f, -0.75f}, {-0.75f, 0.75f}, {0.75f, 0.75f}, {0, 0}};
    for (int flips = 0; flips < 4; ++flips) {
        patch.flipX = flips & 1;
        patch.flipY = flips & 2;
        group.setEnabled(false);
        Frame alone(t.engine);
        group.setEnabled(true);
        Frame grouped(t.engine);
        for (eng::Vec2 p : probes) {
            const float x = 540 + p.x * kPpu, y = 960 - p.y * kPpu;
            EXPECT_TRUE(looksLike(grouped.at(x, y), alone.at(x, y), 6)) << "flips " << flips << " at " << p.x << "," << p.y;
        }
    }
}

// A mostly clear picture's texture keeps only what shows, with a clear pixel round it, and draws as the
// whole picture did: in place, flipped, mirrored, stretched and turned.
TEST_F(RenderTest, ATextureCutToWhatShowsDrawsAsTheWholePicture) {
    eng::SpriteCache& cache = t.engine.renderer().sprites();
    cache.cutTextures(true);
    const eng::SpriteCache::Piece cut = cache.piece("t/patch", 400, 400);
    ASSERT_NE(cut.texture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(cut.texture, nullptr, nullptr, &w, &h);
    EXPECT_NEAR(w, 122, 2);
    EXPECT_NEAR(h, 122, 2);
    EXPECT_NEAR(cut.within.x * 400, 39, 1.5);
    EXPECT_NEAR(cut.within.y * 400, 239, 1.5);
    EXPECT_FLOAT_EQ(cut.within.w * 400, float(w));
    EXPECT_FLOAT_EQ(cut.within.h * 400, float(h));
    EXPECT_EQ(cache.textureBytes(), size_t(w) * size_t(h) * 4);
    const eng::SpriteCache::Piece full = cache.piece("t/white", 400, 400);
    EXPECT_TRUE(full.within.x == 0 && full.within.y == 0 && full.within.w == 1 && full.within.h == 1)
        << "a picture that fills its canvas stays whole";

    auto& o = t.engine.scenes().create("patch");
    o.setLocalPosition(eng::Vec2{0.2f, -0.1f});
    auto& patch = o.add<eng::SpriteRenderer>("t/patch");
    patch.size = {3, 3};
    struct Case {
        bool flipX, flipY;
        eng::Vec2 scale;
        float rotation;
    } cases[] = {{false, false, {1, 1}, 0},  {true, false, {1, 1}, 0},     {false, true, {1, 1}, 0},
                 {true, true, {1, 1}, 0},    {false, false, {-1, 1}, 0},   {false, false, {1.6f, 0.7f}, 0},
                 {false, false, {1, 1}, 30}, {true, false, {-1, 1}, -50}, {false, true, {1.3f, 1}, 115}};
    for (const Case& c : cases) {
        patch.flipX = c.flipX;
        patch.flipY = c.flipY;
        o.transform.localScale = c.scale;
        o.transform.localRotation = c.rotation;
        cache.cutTextures(false);
        cache.clear();
        Frame whole(t.engine);
        cache.cutTextures(true);
        cache.clear();
        Frame part(t.engine);
        const size_t shown = part.count(kRed);
        EXPECT_GT(shown, size_t(8000)) << "the patch is drawn";
        // A misplaced part would differ over the patch's whole area, twice; the edges may round apart.
        EXPECT_LT(part.differing(whole), shown / 20) << "flips " << c.flipX << c.flipY << " scale " << c.scale.x
                                                     << "," << c.scale.y << " turn " << c.rotation;
    }
}

// The kept picture follows its layers: a new tint, a hidden layer, a layer turned on its own.
TEST_F(RenderTest, SpriteGroupShowsEveryChangeOfItsLayers) {
    auto& figure = t.engine.scenes().create("figure");
    figure.add<eng::SpriteGroup>();
    auto& layer = figure.createChild("layer").add<eng::SpriteRenderer>("t/white", eng::Color{1, 0, 0, 1});
    EXPECT_TRUE(looksLike(Frame(t.engine).at(540, 960), kRed));
    layer.color = {0, 0, 1, 1};
    EXPECT_TRUE(looksLike(Frame(t.engine).at(540, 960), kBlue));
    layer.object().setActive(false);
    EXPECT_TRUE(looksLike(Frame(t.engine).at(540, 960), kBackground));
    layer.object().setActive(true);
    layer.object().transform.localRotation = 45;
    EXPECT_FALSE(eng::SpriteGroup::composes(layer));
    Frame turned(t.engine);
    EXPECT_TRUE(looksLike(turned.at(540, 960 - 60), kBlue)) << "a turned layer draws itself";
    EXPECT_TRUE(looksLike(turned.at(540 + 86, 960 - 86), kBackground)) << "turned, its corner is gone";
}

// A figure composed from many garments over a visit asks for many full-size rasters: they stay within a
// budget, the least recently used going first, and the one just asked for is always whole.
TEST_F(RenderTest, RastersForComposingStayWithinTheirBudget) {
    eng::SpriteCache& cache = t.engine.renderer().sprites();
    for (int i = 0; i < 40; ++i) {
        eng::SpriteCache::LayerRaster r = cache.layerRaster(i % 2 ? "t/white" : "t/halves", 1000 + i, 1000 + i);
        ASSERT_NE(r.part, nullptr);
        EXPECT_NEAR(r.part->w, 1000 + i, 2);
        EXPECT_LE(cache.surfaceBytes(), eng::SpriteCache::kSurfaceBudget);
    }
    EXPECT_GT(cache.surfaceBytes(), eng::SpriteCache::kSurfaceBudget / 2);
    SDL_Surface* again = cache.layerRaster("t/white", 1039, 1039).part;
    EXPECT_EQ(again, cache.layerRaster("t/white", 1039, 1039).part) << "a recent raster is kept";
}

// A picture drawn at one size gets exactly that size; one drawn at ever new sizes stays within the
// budget, but never loses a texture drawn in the frame under way.
TEST_F(RenderTest, TexturesComeAtTheirSizeAndStayWithinBudgetButForWhatIsOnScreen) {
    eng::SpriteCache& cache = t.engine.renderer().sprites();
    auto width = [](SDL_Texture* tex) {
        int w = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, nullptr);
        return w;
    };
    cache.beginFrame();
    EXPECT_EQ(width(cache.piece("t/white", 1000, 1000).texture), 1000);
    for (int i = 0; i < 40; ++i) {
        cache.beginFrame();
        SDL_Texture* drawn = cache.piece("t/halves", 1000 + 30 * i, 1000 + 30 * i).texture;
        ASSERT_NE(drawn, nullptr);
        // The budget may hold less than this one large texture, which is on screen.
        const size_t drawnBytes = size_t(width(drawn)) * size_t(width(drawn)) * 4;
        EXPECT_LE(cache.textureBytes(), std::max(eng::SpriteCache::kTextureBudget, drawnBytes));
    }
    cache.beginFrame();
    std::vector<SDL_Texture*> onScreen;
    for (int i = 0; i < 6; ++i) onScreen.push_back(cache.piece("t/white", 2000 + 200 * i, 2000 + 200 * i).texture);
    EXPECT_GT(cache.textureBytes(), eng::SpriteCache::kTextureBudget) << "what one frame draws is kept whole";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cache.piece("t/white", 2000 + 200 * i, 2000 + 200 * i).texture, onScreen[size_t(i)]);
}

// A missing picture is drawn at many sizes frame after frame: the log names it once, not once a frame.
TEST_F(RenderTest, AMissingPictureIsLoggedOncePerPath) {
    eng::SpriteCache& cache = t.engine.renderer().sprites();
    ::testing::internal::CaptureStderr();
    for (int size : {10, 300, 301, 10}) {
        EXPECT_EQ(cache.piece("t/gone", size, size).texture, nullptr);
        EXPECT_EQ(cache.layerRaster("t/gone", size, size).part, nullptr);
        EXPECT_EQ(cache.rasterOnce("t/gone", size, size), nullptr);
    }
    cache.clear();
    cache.piece("t/gone", 50, 50);
    cache.piece("t/also_gone", 50, 50);
    cache.piece("t/white", 50, 50);
    std::string log = ::testing::internal::GetCapturedStderr();
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"t/gone\""), 1u) << log;
    EXPECT_EQ(count("\"t/also_gone\""), 1u) << log;
    EXPECT_EQ(count("t/white"), 0u) << log;
}

TEST_F(RenderTest, TrailFollowsThePathAndFadesAway) {
    auto& o = t.engine.scenes().create("comet");
    auto& trail = o.add<eng::TrailRenderer>();
    trail.time = 0.5f;
    trail.width = 0.2f;
    trail.color = {0, 0, 1, 1};
    trail.endColor = {0, 0, 1, 1};
    for (int i = 0; i <= 10; ++i) {  // moves from x = -1 to x = 1 in 10 frames
        o.setLocalPosition(eng::Vec2{-1 + 0.2f * float(i), 0});
        t.frames(1);
    }
    EXPECT_EQ(trail.pointCount(), 11u);
    Frame f(t.engine);
    EXPECT_TRUE(looksLike(f.at(540, 960), kBlue, 40));              // on the path
    EXPECT_TRUE(looksLike(f.at(540, 960 - 0.3f * kPpu), kBackground));  // beside it

    trail.emitting = false;
    t.seconds(0.6);
    EXPECT_EQ(trail.pointCount(), 0u);
    trail.emitting = true;
    t.frames(2);
    EXPECT_EQ(trail.pointCount(), 1u);  // an object at rest keeps one point
    trail.clear();
    EXPECT_EQ(trail.pointCount(), 0u);
}

}  // namespace

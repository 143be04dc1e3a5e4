// Touch areas: the picture's opaque outline, plain shapes, and which area takes a press.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/object.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/physics/touch_area.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::GameObject;
using eng::TouchArea;
using eng::Vec2;

// A red ring: outer radius 90 and inner 60 of a 200 x 200 picture, so 0.9 and 0.6 at 2 x 2 units.
constexpr const char* kRing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">)"
    R"(<circle cx="100" cy="100" r="75" fill="none" stroke="#d33" stroke-width="30"/></svg>)";
// Opaque on the left half; the right half is a faint haze, too faint to take a press.
constexpr const char* kHalf =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="200" height="100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#36c"/>)"
    R"(<rect x="100" y="0" width="100" height="100" fill="#36c" fill-opacity="0.05"/></svg>)";

// Places touch areas in a headless engine and asks whether an area holds a point, what rectangle
// it covers and which object lies on top. TouchTest writes its two pictures to a temporary folder
// before the engine starts and removes them at the end. picture() builds an object whose area
// follows its sprite, box() one with a plain square and a drawing order. Points are in world
// units, y up; one test turns them into screen points to send a press through the input layer.
fs::path writeAssets() {
    fs::path dir = fs::temp_directory_path() / ("pirouelle_touch_" + std::to_string(getpid()));
    fs::create_directories(dir / "Resources" / "test");
    std::ofstream(dir / "Resources" / "test" / "ring.svg") << kRing;
    std::ofstream(dir / "Resources" / "test" / "half.svg") << kHalf;
    return dir;
}

eng::EngineConfig configWithAssets(const fs::path& dir) {
    eng::EngineConfig c = testing_support::headlessConfig();
    c.assetsDir = dir;
    return c;
}

// Counts the presses that get through to an object's components.
struct TouchCounter : eng::Component {
    int downs = 0;
    void onTouchDown() override { ++downs; }
};

// assets is declared before t because the engine's configuration is built from it, and members are
// initialised in the order of declaration.
struct TouchTest : ::testing::Test {
    fs::path assets = writeAssets();
    testing_support::TestEngine t{configWithAssets(assets)};
    ~TouchTest() override { fs::remove_all(assets); }

    // The area is added without a shape, so it takes the sprite's outline. size is in world units:
    // a 200 pixel picture drawn 2 wide has 100 pixels to the unit.
    GameObject& picture(const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
        GameObject& o = t.engine.scenes().create(name);
        o.setLocalPosition(at);
        auto& sr = o.add<eng::SpriteRenderer>(sprite);
        sr.size = size;
        o.add<TouchArea>();
        return o;
    }
    // The square reaches 1 to each side of the given point. z goes straight into the transform,
    // since it is one of the things that decide which box is on top.
    GameObject& box(const std::string& name, Vec2 at, int sortingOrder, float z) {
        GameObject& o = t.engine.scenes().create(name);
        o.transform.localPosition = {at.x, at.y, z};
        o.add<eng::SpriteRenderer>().sortingOrder = sortingOrder;
        o.add<TouchArea>(TouchArea::Shape::Box).size = {2, 2};
        return o;
    }
};

TEST_F(TouchTest, SpriteOutlineHitsTheRingAndMissesItsHole) {
    GameObject& ring = picture("ring", "test/ring", {1, 1}, {2, 2});
    struct Probe {
        Vec2 offset;
        bool hit;
    };
    // Told apart by distance from the centre: (0.3, 0.2) is 0.36 away, in the hole; (-0.53, 0.53)
    // is 0.75, in the middle of the band; (0, 0.97) is past the ring's 0.9 yet still within the
    // picture.
    const Probe probes[] = {
        {{0, 0}, false},      {{0.3f, 0.2f}, false}, {{0.75f, 0}, true},    {{0, -0.75f}, true},
        {{-0.53f, 0.53f}, true}, {{0.95f, 0.95f}, false}, {{0, 0.97f}, false},
    };
    auto* area = ring.get<TouchArea>();
    for (const Probe& p : probes) EXPECT_EQ(area->contains(Vec2{1, 1} + p.offset), p.hit) << p.offset.x << "," << p.offset.y;

    // The rectangle hugs the ring and not the picture: from 1 - 0.9 = 0.1, and 1.8 wide, where the
    // picture would give 0 and 2. The tolerances leave room for an outline found from pixels.
    auto r = eng::touchWorldRect(ring);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x, 0.1f, 0.03f);
    EXPECT_NEAR(r->w, 1.8f, 0.05f);
    // The middle of the rectangle would be no answer here, as it lies in the hole.
    auto inside = area->pointInside();
    ASSERT_TRUE(inside);
    EXPECT_TRUE(area->contains(*inside));
}

// The outline is the picture as drawn now: its transform, flip and current sprite.
TEST_F(TouchTest, SpriteOutlineFollowsTransformFlipAndSprite) {
    GameObject& o = picture("half", "test/half", {0, 0}, {2, 1});  // opaque for x < 0
    auto* area = o.get<TouchArea>();
    auto* sr = o.get<eng::SpriteRenderer>();
    EXPECT_TRUE(area->contains({-0.5f, 0}));
    EXPECT_FALSE(area->contains({0.5f, 0}));
    // The same area is asked again right after the change, with no frame between, so an outline
    // kept from the earlier question would fail.
    sr->flipX = true;
    EXPECT_FALSE(area->contains({-0.5f, 0}));
    EXPECT_TRUE(area->contains({0.5f, 0}));
    sr->flipX = false;
    o.transform.localRotation = 90;  // the opaque half now lies below
    o.transform.localScale = {2, 2};
    // A quarter turn takes the left half to the bottom, and the scale of 2 makes it reach from 0
    // down to -2. Without the scale it would end at -1 and miss this point.
    EXPECT_TRUE(area->contains({0, -1.5f}));
    EXPECT_FALSE(area->contains({0, 1.5f}));
    o.transform.localRotation = 0;
    o.transform.localScale = {1, 1};
    sr->setSprite("test/ring");
    EXPECT_FALSE(area->contains({0, 0}));   // the ring's hole
    EXPECT_TRUE(area->contains({0.75f, 0}));
    // With no sprite there is no outline, so the area holds no point and has no rectangle.
    sr->setSprite("");
    EXPECT_FALSE(area->contains({0.75f, 0}));
    EXPECT_FALSE(eng::touchWorldRect(o));
}

TEST_F(TouchTest, TopmostOfOverlappingAreasTakesThePress) {
    struct Case {
        const char* name;
        int orderA, orderB;
        float zA, zB;
        const char* top;
    };
    const Case cases[] = {
        {"higher sorting order", 1, 0, 0, 0, "a"},
        {"nearer z", 0, 0, -1, 0, "a"},
        {"sorting order beats z", 0, 1, -1, 0, "b"},
        {"later in the tree", 0, 0, 0, 0, "b"},
    };
    for (const Case& c : cases) {
        // a spans -1 to 1 and b spans 0 to 2, so x = 0.5 lies in both and x = -0.5 in a alone.
        GameObject& a = box("a", {0, 0}, c.orderA, c.zA);
        GameObject& b = box("b", {1, 0}, c.orderB, c.zB);
        GameObject* top = eng::touchTopmostAt(t.engine, {0.5f, 0});
        ASSERT_TRUE(top) << c.name;
        EXPECT_EQ(top->name(), c.top) << c.name;
        EXPECT_EQ(eng::touchTopmostAt(t.engine, {-0.5f, 0}), &a) << c.name;  // only a is there
        t.engine.scenes().destroy(a);
        t.engine.scenes().destroy(b);
        // A frame runs before the next case makes two new boxes with the same names and places.
        t.frames(1);
    }
}

TEST_F(TouchTest, DisabledOrInactiveAreasAreSkipped) {
    GameObject& low = box("low", {0, 0}, 0, 0);
    GameObject& high = box("high", {0, 0}, 5, 0);
    auto& counter = low.add<TouchCounter>();
    high.get<TouchArea>()->setEnabled(false);
    EXPECT_EQ(eng::touchTopmostAt(t.engine, {0, 0}), &low);
    // Enabled again first, so that the next check rests on the inactive object and not on the
    // disabled area.
    high.get<TouchArea>()->setEnabled(true);
    high.setActive(false);
    EXPECT_EQ(eng::touchTopmostAt(t.engine, {0, 0}), &low);

    // Through the input layer: the press reaches the object's components.
    t.engine.input().pointerDown(eng::worldToScreen(t.engine, {0.2f, 0.2f}));
    t.engine.input().pointerUp(eng::worldToScreen(t.engine, {0.2f, 0.2f}));
    // high is still inactive, so the press lands on low. The release adds nothing to the count.
    EXPECT_EQ(counter.downs, 1);

    eng::setTouchAreasEnabled(low, false);
    EXPECT_EQ(eng::touchTopmostAt(t.engine, {0, 0}), nullptr);
    EXPECT_FALSE(eng::touchWorldRect(low));
}

TEST_F(TouchTest, PlainShapesInLocalSpace) {
    GameObject& o = t.engine.scenes().create("shapes");
    o.setLocalPosition(Vec2{2, 0});
    o.transform.localScale = {2, 2};
    auto& circle = o.add<TouchArea>(TouchArea::Shape::Circle);
    circle.radius = 0.5f;
    circle.offset = {1, 0};  // world centre (4, 0), radius 1
    auto& poly = o.add<TouchArea>(TouchArea::Shape::Polygon);
    // In the world a point becomes (2 + 2x, 2y), so the polygon spans 0 to 2 across and -2 to 0
    // up. The probe (1, -0.1) is (-0.5, -0.05) in local space, just above the dip at -0.2 and so
    // outside.
    poly.points = {{-1, -1}, {0, -1}, {0, 0}, {-0.5f, -0.2f}, {-1, 0}};  // a notch at the top
    EXPECT_TRUE(circle.contains({4.9f, 0}));
    EXPECT_FALSE(circle.contains({5.1f, 0}));
    EXPECT_TRUE(poly.contains({0.5f, -1}));
    EXPECT_FALSE(poly.contains({1, -0.1f}));  // inside the notch
    EXPECT_TRUE(poly.contains(*poly.pointInside()));
    // One rectangle covers both areas of the object: the polygon gives the left edge 0 and the
    // bottom -2, the circle around (4, 0) gives the right edge 5 and the top 1.
    auto r = eng::touchWorldRect(o);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x, 0, 1e-4f);
    EXPECT_NEAR(r->x + r->w, 5, 1e-4f);
    EXPECT_NEAR(r->y, -2, 1e-4f);
    EXPECT_NEAR(r->y + r->h, 1, 1e-4f);
}

}  // namespace

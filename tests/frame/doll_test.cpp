// The one doll: its blink keeps each scene's round of gaps, its breath keeps her soles still, and each
// dress builds the layers its scenes know, with the dirty look hidden until shown.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/doll/doll.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/test_engine.h"

namespace {

using namespace pirouelle;

// holder and doll point into the scene built last, so pointers taken from them before another
// build() must not be used after it.
struct DollScene : ::testing::Test {
    testing_support::TestEngine t;
    eng::GameObject* holder = nullptr;
    Doll doll;
    int scenes = 0;

    void build(const DollOptions& options) {
        const std::string name = "Plain" + std::to_string(++scenes);
        // The options are captured by copy because the scene manager keeps this function after
        // build() has returned.
        t.engine.scenes().registerScene(name, [this, options](eng::Engine& e) {
            holder = &e.scenes().create("Girl");
            holder->setLocalPosition(eng::Vec2{0.5f, -1.0f});
            doll = buildDoll(*holder, options);
        });
        t.engine.scenes().load(name);
        // Carries the load out at once, so holder and doll are set when build() returns.
        t.engine.scenes().applyPendingLoad();
    }
    std::set<std::string> layerNames() const {
        std::set<std::string> names;
        for (auto& c : holder->children()) names.insert(c->name());
        return names;
    }
    int order(const eng::GameObject* o) const { return o->get<eng::SpriteRenderer>()->sortingOrder; }
};

// Seconds at which the eyes shut, over `seconds` of frames of dt.
std::vector<float> shutMoments(Blink& blink, const eng::GameObject& closeEye, float seconds, float dt) {
    std::vector<float> at;
    bool wasShut = false;
    // Time starts at dt because the eyes are looked at after each advance. Only the change from
    // open to shut is noted, so a blink that lasts many frames counts once.
    for (float t = dt; t <= seconds; t += dt) {
        blink.advance(dt);
        if (closeEye.activeSelf() && !wasShut) at.push_back(t);
        wasShut = closeEye.activeSelf();
    }
    return at;
}

TEST_F(DollScene, BlinksFollowTheRoundOfGapsAndAPoseHoldsThemOff) {
    build({});
    // Five gaps of different lengths, so a gap skipped or taken twice shifts the later blinks, and
    // a separate first gap of 0.75 s.
    const BlinkTimes times{{1.0f, 2.0f, 0.5f, 1.5f, 0.25f}, 0.75f};
    const float dt = 0.005f;
    // Each blink shuts for kShut, the frame that opens the eyes starts the next gap of the round, and the
    // first gap stands in for gap 0 once.
    std::vector<float> expected{0.75f};
    // The second blink, for example, is due at 0.75 + kShut + 0.005 + 2.0 s. The round runs past
    // gap 4 back to 0 and 1, which makes seven blinks in all.
    for (int gap : {1, 2, 3, 4, 0, 1})
        expected.push_back(expected.back() + Blink::kShut + dt + times.gaps[size_t(gap)]);

    struct Case {
        const char* what;
        float holdOpen;  // seconds kept open at the start
        // Holding the eyes open for 1.0 s when the first blink is due at 0.75 s delays it, and all
        // that follow, by 0.25 s. A hold of 0.5 s ends before the blink is due and changes
        // nothing.
        float shift;     // how much later every blink comes
    } cases[] = {{"free", 0, 0}, {"kept open past the first", 1.0f, 0.25f}, {"kept open less than due", 0.5f, 0}};
    for (const Case& c : cases) {
        Blink blink(times);
        eng::GameObject *eye = doll.layers.eye, *closeEye = doll.layers.closeEye;
        // The cases share one doll, so each has to start with her eyes open, whatever the last one
        // left.
        eye->setActive(true);
        closeEye->setActive(false);
        blink.setEyes(eye, closeEye);
        blink.keepOpen(c.holdOpen);
        // Runs 0.05 s past the last blink expected. That is less than the shortest gap, 0.25 s, so
        // no further blink can spoil the count.
        const std::vector<float> got = shutMoments(blink, *closeEye, expected.back() + c.shift + 0.05f, dt);
        ASSERT_EQ(got.size(), expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i] + c.shift, 2 * dt) << c.what << " " << i;
        EXPECT_NE(eye->activeSelf(), closeEye->activeSelf()) << c.what;
    }
}

TEST_F(DollScene, BreathScalesHerAboutHerSolesAndSwitchedOffSheStandsWithEyesAsSet) {
    // The first blink comes after 0.2 s and the others 9 s apart, so the frames below can be
    // placed well inside or well outside a blink.
    const DollIdleTimes times{{0.05f, 1.0f}, {{9, 9, 9, 9, 9}, 0.2f}};
    build({.height = 6.0f, .idle = times});
    ASSERT_NE(doll.idle, nullptr);
    const float solesY = DollCanvas{6.0f}.at(0, 985).y;
    // Scaling her would move her soles, as they lie away from the holder's origin, so the holder
    // has to shift by the same amount the other way. This sum comes out constant only if it does.
    auto solesWorldY = [&] { return holder->worldPosition().y + holder->transform.localScale.y * solesY; };
    const float rest = -1.0f + solesY;
    float tallest = 1;
    for (int f = 0; f < 60; ++f) {
        t.frames(1);
        tallest = std::max(tallest, holder->transform.localScale.y);
        EXPECT_NEAR(solesWorldY(), rest, 1e-4f) << "frame " << f;
        // Frame 14 is the fifteenth, 0.25 s in at 60 frames a second, just after the blink due at
        // 0.2 s.
        if (f == 14) EXPECT_FALSE(doll.layers.eye->activeSelf()) << "shut at her first blink";
    }
    EXPECT_GT(tallest, 1.04f);
    // A scene that shuts her eyes itself switches the idle off, mid-blink too; the eyes stay as it sets them.
    t.frames(504);  // 9.4 s: 0.2 + kShut + a frame + 9
    ASSERT_TRUE(doll.layers.closeEye->activeSelf()) << "in her second blink";
    // The idle goes off first and the eyes are set after it. The half second that follows is
    // longer than a blink, so a blink still running would show itself by touching the eyes.
    doll.idle->setEnabled(false);
    doll.layers.eye->setActive(true);
    doll.layers.closeEye->setActive(false);
    t.frames(30);
    EXPECT_TRUE(doll.layers.eye->activeSelf());
    doll.idle->setEnabled(true);
    // One second is far less than the 9 s gap, so eyes that shut here would mean the interrupted
    // blink had been carried on.
    t.frames(60);
    EXPECT_TRUE(doll.layers.eye->activeSelf()) << "switched on again, her next blink is a whole gap away";
}

TEST_F(DollScene, EachDressHasItsLayersAndTheDirtyLookIsHiddenInFrontOfHerBody) {
    struct Case {
        // The names for the body and the smell change from case to case, while the checks below
        // reach the layers through the doll's own pointers.
        DollOptions options;
        std::set<std::string> layers;
    } cases[] = {
        {{.sortingOrder = 30},
         {"girl", "lips", "eye", "closeEye", "down", "up", "sviter", "shoes", "sumki", "hair_down", "hair_up", "ear",
          "ukras", "access"}},
        {{.dress = DollDress::Bath, .dirtyLook = true, .names = {"girl", "green"}},
         {"girl", "lips", "eye", "closeEye", "hair", "dirty", "sleza1", "sleza2", "green"}},
        {{.dirtyLook = true, .names = {"GIRL", "zapah"}},
         {"GIRL", "lips", "eye", "closeEye", "down", "up", "sviter", "shoes", "sumki", "hair_down", "hair_up", "ear",
          "ukras", "access", "dirty", "sleza1", "sleza2", "zapah"}},
    };
    for (const Case& c : cases) {
        build(c.options);
        EXPECT_EQ(layerNames(), c.layers);
        const int base = c.options.sortingOrder;
        EXPECT_EQ(order(doll.layers.girl), base + doll_order::kBody);
        EXPECT_FALSE(doll.layers.closeEye->activeSelf());
        EXPECT_EQ(doll.idle, nullptr);
        // Without the dirty look its layers are never made, so there is nothing to compare and the
        // order checks would follow null pointers.
        if (!c.options.dirtyLook) {
            EXPECT_EQ(doll.dirt.dirty, nullptr);
            continue;
        }
        for (eng::GameObject* o : {doll.dirt.dirty, doll.dirt.sleza1, doll.dirt.sleza2, doll.dirt.smell})
            EXPECT_FALSE(o->activeSelf()) << o->name();
        // Drawing order is compared between layers rather than with fixed numbers, so the orders
        // may change as long as the stacking stays.
        EXPECT_LT(order(doll.layers.girl), order(doll.dirt.dirty));
        EXPECT_LT(order(doll.dirt.dirty), order(doll.layers.lips)) << "the dirt stays under her face";
        EXPECT_GT(order(doll.dirt.sleza1), order(doll.layers.eye)) << "tears run over her eyes";
        EXPECT_GT(order(doll.dirt.smell), base + doll_order::kAccess) << "the smell hangs over every garment";
    }
}

}  // namespace

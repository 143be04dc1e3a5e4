// Clips, the animator's states, triggers and events, and particle effects.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/anim/anim_targets.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/render/renderer.h"
#include "tests/support/test_engine.h"

namespace {

using eng::AnimationClip;
using eng::AnimProperty;
using eng::Animator;
using eng::Ease;
using eng::GameObject;
using eng::ParticleSystem;

// Notes every event and can hide its object on "offGO", as the game's handlers do.
struct EventLog : eng::Component, eng::AnimationEventReceiver {
    // Points at the list passed in, so a test reads the events from its own vector without asking
    // the component.
    std::vector<std::string>* log;
    explicit EventLog(std::vector<std::string>& l) : log(&l) {}
    void onAnimationEvent(const std::string& name) override {
        // The name is logged before the object is hidden, so "offGO" itself still appears in the
        // list.
        log->push_back(name);
        if (name == "offGO") object().setActive(false);
    }
};

// Keeps the last alpha and sprite written through the two target interfaces, so a test can read
// back what a clip drove.
struct FadingPicture : eng::Component, eng::AlphaTarget, eng::SpriteTarget {
    float alpha = 1;
    std::string sprite;
    void setAnimatedAlpha(float a) override { alpha = a; }
    void setAnimatedSprite(const std::string& s) override { sprite = s; }
};

class AnimTest : public ::testing::Test {
protected:
    // The active flag is set before any component is added, so an object made hidden never has its
    // components start while shown.
    GameObject& object(const std::string& name, bool active = true) {
        GameObject& o = t.engine.scenes().create(name);
        o.setActive(active);
        return o;
    }
    // Called once the components, states and transitions are in place, because waking a shown
    // object starts its default state.
    void wake(GameObject& o) { t.engine.scenes().awakeTree(o); }
    testing_support::TestEngine t;
    std::vector<std::string> events;
};

// A window that scales in, waits, and scales out on "Out"; "Out" ends by hiding it.
Animator& windowAnimator(GameObject& o) {
    auto& a = o.add<Animator>();
    a.addState("In", AnimationClip("In", 0.5f)
                         .key(AnimProperty::ScaleX, 0, 0, Ease::Smooth)
                         .key(AnimProperty::ScaleX, 0.5f, 1)
                         .event(0.5f, "openWindowSound"));
    a.addState("Out", AnimationClip("Out", 0.25f)
                          .key(AnimProperty::ScaleX, 0, 1)
                          .key(AnimProperty::ScaleX, 0.25f, 0)
                          .event(0.2f, "closeSound")
                          .event(0.25f, "disPanel"));
    // The empty source name matches whatever state is current: no transition names In as its
    // source, yet this trigger takes the shop window from In to Out.
    a.addTransition("", "Out", "Out");
    a.addTransition("Out", "In", "In");
    return a;
}

TEST(AnimClip, SamplesLinearSmoothHeldAndSwappedValues) {
    AnimationClip c("c", 2);
    // The ease belongs to the key that begins a stretch. From 1 to 2 the curve is Smooth: at 1.25
    // a quarter of the way eases to 3 x 0.0625 - 2 x 0.015625 = 0.15625, so the value is 10 +
    // 1.5625 = 11.5625.
    c.key(AnimProperty::PositionX, 0, 0).key(AnimProperty::PositionX, 1, 10, Ease::Smooth).key(AnimProperty::PositionX, 2, 20);
    c.sprite(0, "a").sprite(1.5f, "b");
    const auto& x = c.tracks[0];
    struct Case {
        float t, x;
        const char* sprite;
    } cases[] = {{-1, 0, "a"}, {0.5f, 5, "a"}, {1.25f, 11.5625f, "a"}, {1.5f, 15, "b"}, {3, 20, "b"}};
    for (auto k : cases) {
        EXPECT_NEAR(x.sample(k.t), k.x, 1e-4) << k.t;
        EXPECT_EQ(*c.sprites[0].sample(k.t), k.sprite) << k.t;
    }
    EXPECT_FLOAT_EQ(c.localTime(2.5), 2.0f) << "a clip that does not loop holds its end";
    // Looping wraps the time by the clip's length: 2.5 in a clip of 2 seconds becomes 0.5.
    c.loop = true;
    EXPECT_FLOAT_EQ(c.localTime(2.5), 0.5f);
}

TEST_F(AnimTest, ClipsDriveTransformAlphaAndSpritesOfTheObjectAndItsChildren) {
    GameObject& o = object("star");
    GameObject& glow = o.createChild("glow");
    auto& picture = glow.add<FadingPicture>();
    auto& a = o.add<Animator>();
    // The last argument names the child that a key drives; keys without it drive the animator's
    // own object. A track with a single key, such as PositionY, holds that value for the whole
    // clip.
    a.addState("Spin", AnimationClip("Spin", 1)
                           .key(AnimProperty::Rotation, 0, 0)
                           .key(AnimProperty::Rotation, 1, 360)
                           .key(AnimProperty::PositionY, 0, -2)
                           .key(AnimProperty::ScaleY, 0, 3)
                           .key(AnimProperty::Alpha, 0, 0, Ease::Linear, "glow")
                           .key(AnimProperty::Alpha, 1, 1, Ease::Linear, "glow")
                           .sprite(0, "fx/star1", "glow")
                           .sprite(0.5f, "fx/star2", "glow"));
    wake(o);
    // A quarter of the one-second clip gives 360 x 0.25 = 90 degrees and alpha 0.25, while the
    // second sprite is not due until 0.5.
    a.advance(0.25f);
    EXPECT_NEAR(o.transform.localRotation, 90, 1e-3);
    EXPECT_FLOAT_EQ(o.transform.localPosition.y, -2);
    EXPECT_FLOAT_EQ(o.transform.localScale.y, 3);
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 1) << "untouched channels stay as they are";
    EXPECT_NEAR(picture.alpha, 0.25f, 1e-5);
    EXPECT_EQ(picture.sprite, "fx/star1");
    a.advance(0.5f);
    EXPECT_EQ(picture.sprite, "fx/star2");
}

TEST_F(AnimTest, DefaultStateStartsEachTimeTheObjectIsShownWithItsFirstPose) {
    GameObject& panel = object("panelShop", false);
    GameObject& window = panel.createChild("shopWindow");
    Animator& a = windowAnimator(window);
    // Waking a tree that is hidden starts no state, so the current state's name stays empty until
    // the panel is shown.
    wake(panel);
    EXPECT_EQ(a.currentState(), "");

    // Showing the panel enters In and applies its pose at time 0 within this call, before any
    // frame has run.
    panel.setActive(true);
    EXPECT_EQ(a.currentState(), "In");
    EXPECT_FLOAT_EQ(window.transform.localScale.x, 0) << "no frame shows the window before its animation";
    // Fifteen frames are 0.25 s, half of the clip. The smooth curve passes through 0.5 at its
    // middle, so the scale is 0.5 as well.
    t.frames(15);
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-3);
    EXPECT_NEAR(window.transform.localScale.x, 0.5f, 1e-3);

    // Setting a trigger only marks it; the change of state comes when the animator next advances.
    a.setTrigger("Out");
    t.frames(1);
    EXPECT_EQ(a.currentState(), "Out");
    EXPECT_FALSE(a.isTriggerSet("Out")) << "the transition used the trigger";

    // No transition here listens to "Rotate", so it would stay set if hiding and showing the panel
    // did not clear it.
    a.setTrigger("Rotate");
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(a.currentState(), "In");
    EXPECT_FALSE(a.isTriggerSet("Rotate")) << "showing again starts clean";
    EXPECT_NEAR(a.normalizedTime(), 0, 1e-6);
}

TEST_F(AnimTest, TriggerWaitsUntilATransitionUsesItAndResetClearsIt) {
    GameObject& o = object("chest");
    auto& a = o.add<Animator>();
    a.addState("Idle", AnimationClip("Idle", 1, true));
    a.addState("Open", AnimationClip("Open", 0.5f));
    a.addState("Opened", AnimationClip("Opened", 1, true));
    a.addState("Shake", AnimationClip("Shake", 0.2f));
    a.addTransition("Idle", "Open", "Open");
    a.addExitTransition("Open", "Opened");
    a.addTransition("Opened", "Idle", "Close");
    a.addAnyStateTransition("Shake", "Rotate");
    a.addExitTransition("Shake", "Idle");
    wake(o);

    a.setTrigger("Close");  // nothing leaves Idle on "Close": it waits
    a.advance(0.1f);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_TRUE(a.isTriggerSet("Close"));
    // Idle does leave on this trigger, and Close stays set meanwhile because that transition does
    // not use it.
    a.setTrigger("Open");
    a.advance(0.1f);
    EXPECT_EQ(a.currentState(), "Open");
    // This step reaches the end of Open. The exit transition enters Opened, and the Close still
    // waiting leads on to Idle, so one advance can pass through several states.
    a.advance(0.5f);
    EXPECT_EQ(a.currentState(), "Idle") << "Open ended, Opened used the waiting Close at once";
    EXPECT_FALSE(a.isTriggerSet("Close"));

    a.setTrigger("Close");
    // With Close taken back, nothing moves the animator on once it reaches Opened.
    a.resetTrigger("Close");
    a.setTrigger("Open");
    // 0.6 s is longer than the 0.5 s of Open, so this single step goes from Idle through Open into
    // Opened.
    a.advance(0.6f);
    EXPECT_EQ(a.currentState(), "Opened");

    a.setTrigger("Rotate");
    // The step is far shorter than the 0.2 s of Shake, whose exit transition would otherwise lead
    // back to Idle.
    a.advance(0.01f);
    EXPECT_EQ(a.currentState(), "Shake") << "from any state";
    // play jumps straight to the state without a transition or an advance; the second argument is
    // a share of the clip's length, not seconds.
    a.play("Opened", 0.5f);
    EXPECT_EQ(a.currentState(), "Opened");
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-6);
    // An unknown state name is ignored and leaves the current state as it was.
    a.play("Missing");
    EXPECT_EQ(a.currentState(), "Opened");
}

// The level-up chain: the star's clip, then a looping glow, then its "Out" clip.
Animator& starAnimator(GameObject& o) {
    auto& a = o.add<Animator>();
    // Events at time 0 and at the very end of the clip are the edge cases here: each must fire
    // once, even when a step lands exactly on it.
    a.addState("In", AnimationClip("In", 1).event(0, "appear").event(0.4f, "ChangeLevelStart").event(1, "inDone"));
    a.addState("Glow", AnimationClip("Glow", 0.25f, true).event(0.1f, "tick"));
    // The two events share one time and must fire in the order they were added.
    a.addState("Out", AnimationClip("Out", 0.5f).event(0.5f, "PlayLightLevel").event(0.5f, "offPanelChengeLevel"));
    a.addExitTransition("In", "Glow");
    a.addTransition("Glow", "Out", "Out");
    return a;
}

TEST_F(AnimTest, EventsFireOnceEachInOrderWhateverTheStep) {
    const std::vector<std::string> expected = {"appear", "ChangeLevelStart", "inDone", "tick", "tick", "tick",
                                               "tick", "PlayLightLevel", "offPanelChengeLevel"};
    struct Case {
        const char* name;
        float step;
    } cases[] = {{"frames", 1.0f / 60}, {"coarse", 0.3f}, {"one leap", 5.0f}, {"exact", 0.25f}};
    for (auto c : cases) {
        // The cases share one list, so it is emptied before each animator starts.
        events.clear();
        GameObject& o = object(std::string("starMain-") + c.name);
        o.add<EventLog>(events);
        Animator& a = starAnimator(o);
        wake(o);
        // In lasts 1 s, then four loops of Glow (ticks at 1.1, 1.35, 1.6, 1.85) before Out at 2.
        double elapsed = 0;
        while (elapsed + 1e-6 < 2.0) {
            // The last step is cut short so that every case stops at 2 s: with 0.3 there are six
            // full steps and one of 0.2, and the leap of 5 becomes a single step of 2. The small
            // tolerance in the loop's condition keeps rounding from adding a further tiny step.
            float step = float(std::min<double>(c.step, 2.0 - elapsed));
            a.advance(step);
            elapsed += step;
        }
        // At 2 s the fifth loop of Glow is just beginning and its tick is due at 2.1. The trigger
        // has to be used before time moves on, or the long steps would log a fifth tick.
        a.setTrigger("Out");
        // Even at the smallest step this runs for a whole second, twice the length of Out. The
        // surplus shows that a finished clip does not repeat its events.
        for (int i = 0; i < 60; ++i) a.advance(c.step);
        EXPECT_EQ(events, expected) << c.name;
        t.engine.scenes().destroy(o);
    }
}

TEST_F(AnimTest, AHandlerThatHidesTheObjectEndsThePass) {
    GameObject& o = object("light");
    o.add<EventLog>(events);
    auto& a = o.add<Animator>();
    a.addState("Flash", AnimationClip("Flash", 1).event(0.5f, "offGO").event(0.5f, "late").event(0.9f, "later"));
    wake(o);
    // One step passes all three events. "late" shares the time of "offGO" and is dropped too, so
    // the check for a hidden object comes after each event, not after each step.
    a.advance(2);
    EXPECT_EQ(events, std::vector<std::string>{"offGO"});
    EXPECT_FALSE(o.activeSelf());
}

class ParticleTest : public AnimTest {
protected:
    // Switches off the automatic start and the steady emission, and gives particles a life of ten
    // seconds, so a test counts only what it asks for. Tests change these fields before they wake
    // the object.
    ParticleSystem& effect(const std::string& name) {
        GameObject& o = object(name);
        auto& p = o.add<ParticleSystem>();
        p.playOnAwake = false;
        p.rateOverTime = 0;
        p.startLifetime = 10;
        return p;
    }
};

TEST_F(ParticleTest, BurstsEmitTheirCountsOncePerCycle) {
    // Every case covers 2.3 s, since 138 frames at 60 a second are 2.3. A single cycle gives 10 +
    // 5 = 15. Looping, the first burst falls at 0, 1 and 2 and the second at 0.5 and 1.5, so 30 +
    // 10 = 40.
    struct Case {
        const char* name;
        bool looping;
        float step;
        int steps;
        size_t after;
    } cases[] = {{"single, frames", false, 1.0f / 60, 138, 15}, {"single, one leap", false, 2.3f, 1, 15},
                 {"looping, frames", true, 1.0f / 60, 138, 40}, {"looping, one leap", true, 2.3f, 1, 40}};
    for (auto c : cases) {
        ParticleSystem& p = effect(c.name);
        p.duration = 1;
        p.looping = c.looping;
        p.bursts = {{0, 10}, {0.5f, 5}};
        wake(p.object());
        p.play();
        // A step of no length still sends out the burst due at time 0. The next step begins at
        // that same time and must not send it again, or the totals would be 10 too high.
        p.simulate(0);
        EXPECT_EQ(p.particles().size(), 10u) << c.name << ": the first burst goes out at once";
        for (int i = 0; i < c.steps; ++i) p.simulate(c.step);
        EXPECT_EQ(p.particles().size(), c.after) << c.name;
        EXPECT_EQ(p.isEmitting(), c.looping) << c.name;
    }
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinishAndClearRemovesThem) {
    ParticleSystem& p = effect("ParticleExperienceStar");
    p.looping = true;
    p.rateOverTime = 60;
    p.startLifetime = 1;
    wake(p.object());
    p.play();
    // Sixty particles a second for half a second make about 30, and none has yet reached its life
    // of one second.
    t.seconds(0.5);
    size_t live = p.particles().size();
    EXPECT_NEAR(double(live), 30, 2);

    p.stop();
    // After 45 more frames the ages run from 0.75 to 1.25 s, so about half are past one second and
    // gone.
    t.frames(45);
    EXPECT_TRUE(p.isAlive()) << "the older half has died, the younger lives on";
    EXPECT_NEAR(double(p.particles().size()), 15, 2);
    // That makes 61 frames since the stop, just over the life of the youngest particle.
    t.frames(16);
    EXPECT_FALSE(p.isAlive());

    p.play();
    t.frames(10);
    EXPECT_FALSE(p.particles().empty());
    p.clear();
    EXPECT_TRUE(p.particles().empty());
    EXPECT_TRUE(p.isAlive()) << "clearing does not stop the emission";
}

TEST_F(ParticleTest, StartColourAppliesToParticlesBornAfterItIsSet) {
    ParticleSystem& p = effect("coinEffect");
    wake(p.object());
    p.startColor = {1, 0, 0, 1};
    p.emit(3);
    // A particle takes its colour at birth, so the first three stay red and only the two emitted
    // next are blue.
    p.startColor = {0, 0, 1, 0.5f};
    p.emit(2);
    const auto& ps = p.particles();
    ASSERT_EQ(ps.size(), 5u);
    EXPECT_EQ(ps[0].color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(ps[4].color, (eng::Color{0, 0, 1, 0.5f}));
    eng::Inspection seen;
    // The inspection reports the system's present start colour, not that of the particles already
    // alive.
    p.inspect(seen);
    EXPECT_EQ(seen.color, (eng::Color{0, 0, 1, 0.5f}));
}

TEST_F(ParticleTest, SameNameAndSeedGiveTheSameParticles) {
    // The second system of the same name is made while the first still exists, so equal results
    // mean that the random numbers come from the name and the seed and not from a sequence the
    // systems share.
    auto spread = [&](const std::string& name) {
        ParticleSystem& p = effect(name);
        p.startSpeed = {1, 3};
        p.coneAngle = 60;
        wake(p.object());
        p.emit(20);
        // Half a second of movement turns differences in speed and direction into differences in
        // position.
        p.simulate(0.5f);
        std::vector<float> xs;
        for (auto& q : p.particles()) xs.push_back(q.position.x);
        return xs;
    };
    EXPECT_EQ(spread("RainLevelChange"), spread("RainLevelChange"));
    EXPECT_NE(spread("RainLevelChange"), spread("StarWhiteStarLEvel"));
}

// Reads four bytes as one pixel, so the surface must hold 32 bits a pixel; the caller converts it
// first. Rows are found by pitch, which is in bytes and may exceed width x 4.
SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 px = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    SDL_Color c;
    SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST_F(ParticleTest, ABurstIsDrawnInItsStartColourAroundTheEmitter) {
    ParticleSystem& p = effect("burst");
    p.startColor = {1.0f, 0.8f, 0.1f, 1};
    p.startSpeed = {1.5f, 3.5f};
    p.coneAngle = 180;
    p.startSize = {0.25f, 0.6f};
    p.gravity = {0, -2};
    p.colorAtEnd = {1, 1, 1, 0};
    p.startLifetime = 2;
    p.bursts = {{0, 80}};
    p.object().setLocalPosition(eng::Vec2{0, 0});
    wake(p.object());
    p.play();
    t.seconds(0.5);

    std::vector<uint8_t> png = t.engine.renderer().capturePng();
    ASSERT_FALSE(png.empty());
    // Saves a picture for viewing only when the variable names a folder; the checks do not depend
    // on it.
    if (const char* dir = std::getenv("PIROUELLE_SHOTS")) t.engine.renderer().screenshot(std::string(dir) + "/particle_burst.png");
    // The final 1 makes SDL_image close the memory stream, while png keeps owning the bytes and
    // has to live through the call.
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    ASSERT_NE(raw, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(shot, nullptr);
    // The emitter sits at the screen's centre; a corner is far from every particle.
    int warm = 0;
    for (int y = 660; y < 1260; y += 10)
        for (int x = 240; x < 840; x += 10) {
            SDL_Color c = pixelAt(shot, x, y);
            // The start colour is about 255, 204, 26. The limits are looser because particles
            // shift towards white as they age and blend with what lies behind.
            if (c.r > 200 && c.g > 150 && c.b < 140) ++warm;
        }
    SDL_Color corner = pixelAt(shot, 20, 20);
    SDL_Color bg = pixelAt(shot, 20, 1900);
    SDL_FreeSurface(shot);
    EXPECT_GT(warm, 40) << "particles in the start colour near the emitter";
    EXPECT_EQ(corner.b, bg.b) << "nothing drawn far away";
}

}  // namespace

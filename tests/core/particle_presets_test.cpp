// The effect families: what each one emits over time once shown and played, and what it keeps of the look.
#include <gtest/gtest.h>

#include <string>

#include "core/fx/particle_presets.h"
#include "platform/anim/particle_system.h"
#include "tests/support/test_engine.h"

namespace {

namespace fx = pirouelle::fx;
using eng::ParticleDef;
using eng::ParticleSystem;

class PresetTest : public ::testing::Test {
protected:
    // Builds an object with the effect and wakes it, which is when playOnAwake takes hold, so that
    // isEmitting() right afterwards tells whether the family starts by itself.
    ParticleSystem& shown(const std::string& name, ParticleDef def) {
        eng::GameObject& o = t.engine.scenes().create(name);
        auto& p = o.add<ParticleSystem>(std::move(def));
        t.engine.scenes().awakeTree(o);
        return p;
    }
    testing_support::TestEngine t;
};

TEST_F(PresetTest, EachFamilyEmitsAsItsNameSays) {
    struct Case {
        const char* name;
        ParticleDef def;
        bool playsWhenShown;
        bool emittingAfterThreeSeconds;
        // Births within 180 steps of 1/60 second: the sparkle's two bursts give 12 + 4 = 16, the
        // stream 10 * 3 = 30, and the tear 1.6 * 3 = 4.8, of which 4 are whole.
        size_t bornInThreeSeconds;
    } cases[] = {
        {"sparkle burst", fx::sparkleBurst({.bursts = {{0, 12}, {0.1f, 4}}, .playOnAwake = false, .startLifetime = 9}),
         false, false, 16},
        {"stream", fx::stream({.rateOverTime = 10, .startLifetime = 9}), true, true, 30},
        {"payment", fx::payment(14, "ui/currency/coin"), false, false, 14},
        {"tear drip", fx::tearDrip(7), true, true, 4},  // 1.6 a second
    };
    for (auto& c : cases) {
        ParticleSystem& p = shown(c.name, c.def);
        EXPECT_EQ(p.isEmitting(), c.playsWhenShown) << c.name;
        p.play();
        size_t born = 0;
        for (int frame = 0; frame < 180; ++frame) {
            // Births are taken from the growth of the particle list, so one that dies in the same
            // step would hide one that is born. The lifetime of 9 seconds in the first two cases
            // keeps their particles alive throughout.
            const size_t before = p.particles().size();
            p.simulate(1.0f / 60);
            if (p.particles().size() > before) born += p.particles().size() - before;
        }
        EXPECT_EQ(p.isEmitting(), c.emittingAfterThreeSeconds) << c.name;
        EXPECT_EQ(born, c.bornInThreeSeconds) << c.name;
    }
}

// No effect is run here; the definitions are compared as the families return them. A stream
// without a picture keeps an empty sprite, while a burst without one is given kSparkle.
TEST_F(PresetTest, ALookKeepsItsOwnPictureAndEndColourAndIsGivenTheFamilysOtherwise) {
    struct Case {
        const char* name;
        ParticleDef def;
        const char* sprite;
        eng::Color end;
    } cases[] = {
        {"burst left plain", fx::sparkleBurst({}), fx::kSparkle, fx::kFadeOut},
        {"burst with its picture", fx::sparkleBurst({.sprite = "games/duhi/drop"}), "games/duhi/drop", fx::kFadeOut},
        {"smouldering burst", fx::sparkleBurst({.colorAtEnd = {1, 0.4f, 0.2f, 0}}), fx::kSparkle, {1, 0.4f, 0.2f, 0}},
        {"stream of soft dots", fx::stream({}), "", fx::kFadeOut},
        {"tear", fx::tearDrip(7), "scene/shower/drop", {1, 1, 1, 0.2f}},
        {"crystal payment", fx::payment(10, "ui/currency/crystal"), "ui/currency/crystal", fx::kFadeOut},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.def.sprite, c.sprite) << c.name;
        EXPECT_EQ(c.def.colorAtEnd, c.end) << c.name;
    }
}

}  // namespace

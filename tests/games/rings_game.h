#pragma once
// The ring game in the real scene, played by aiming: shots at a colour, rings cleared, hearts lost.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/rings/ball_rotate.h"
#include "games/rings/ring_script.h"
#include "games/rings/rings.h"
#include "platform/physics/collider.h"
#include "tests/support/play_game.h"

namespace rings_testing {

using pirouelle::Rings;

inline float wrap180(float deg) {
    deg = std::fmod(deg + 180.0f, 360.0f);
    return (deg < 0 ? deg + 360.0f : deg) - 180.0f;
}

// A segment's width in degrees, read from its collider (the last point of the outer arc).
inline float arcWidth(const eng::GameObject& segment) {
    const auto& pts = segment.get<eng::PolygonCollider2D>()->points;
    const eng::Vec2 p = pts[pts.size() / 2 - 1];
    float w = eng::radToDeg(std::atan2(p.y, p.x));
    return w <= 0 ? w + 360 : w;
}

struct RingsGame : testing_support::PlayGame<Rings> {
    explicit RingsGame(const std::string& name, const char* ads = "fill")
        : PlayGame({"Rings", "rings", "startGame",
                    {{"PathUp", "blusa/5"}, {"PathDown", "jubka/2"}, {"PathShoes", "shoes/3"}, {"PathPet", "pet/2"}}},
                   name, ads) {}

    // Aims the ball at a segment of its own colour (or, when `wrong`, of another) and shoots it by
    // tapping the game. The ball needs about eight frames from the decision to its contact; `landed`
    // waits for it.
    void shoot(bool wrong = false, bool landed = true) {
        ASSERT_TRUE(waitFor([&] { return g().ball() && g().ball()->flagpress && g().ring(); }, 5))
            << "keys " << g().countKey << ", colours left " << g().currentList.size() << ", ball " << (g().ballGo != nullptr)
            << ", ring " << (g().ring() != nullptr) << ", hearts " << g().countLose;
        std::vector<eng::GameObject*> targets, all = g().ring()->remaining();
        for (eng::GameObject* s : all)
            if ((s->tag() == g().currentColor) != wrong) targets.push_back(s);
        ASSERT_FALSE(targets.empty()) << (wrong ? "no other colour left for a wrong shot"
                                                : "the ball's colour " + g().currentColor + " is not on the ring");
        eng::GameObject* target = targets.front();
        const float width = arcWidth(*target);
        for (int f = 0; f < 600; ++f) {
            const float speed = g().ring()->speed;
            const float middle = target->worldRotation() + width / 2 + speed * 8;
            if (std::fabs(wrap180(middle + 90)) <= std::fabs(speed) * 0.6f + 0.2f) break;
            t.frames(1);
        }
        run({{"cmd", "press"}, {"op", "press"}});
        if (!landed) return;
        ASSERT_TRUE(waitFor([&] { return g().ballGo == nullptr; }, 2)) << "the shot ball hit nothing";
    }
    // Clears rings until the lock is open and the present waits.
    void clearRings() {
        for (int shot = 0; shot < 80; ++shot) {
            const bool more = waitFor([&] { return (g().ball() && g().ball()->flagpress) || shown("finger"); }, 8);
            ASSERT_TRUE(more) << "neither a ball nor the present came";
            if (shown("finger")) break;
            shoot();
            if (testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(waitFor([&] { return shown("finger"); }, 5));
        EXPECT_EQ(g().countLose, 3) << "every shot was aimed at its own colour";
    }
    void loseHearts(int n) {
        for (int i = 0; i < n; ++i) {
            shoot(true);
            if (testing::Test::HasFatalFailure()) return;
            t.seconds(0.6);
        }
        t.seconds(1.0);
    }
};

}  // namespace rings_testing

// The parachute course is fair: an autopilot with a finger's limits (it moves the girl no faster than
// 1500 design pixels a second and sees a bar or crate only 150 ms after it comes into view) wins every
// level on at least 8 seeds of 10, steering her through the real scene by pointer drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "games/parashut/girl_move_parashut.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_templates.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "tests/support/game_fixture.h"

namespace {

using pirouelle::GirlMoveParashut;
using pirouelle::Parashut;

constexpr float kPixelsPerUnit = 192;                  // 1920 design pixels over 10 world units
constexpr float kFingerSpeed = 1500 / kPixelsPerUnit;  // world units a second
constexpr int kReactionFrames = 9;                     // 150 ms at 60 frames a second
constexpr float kDt = 1.0f / 60;
constexpr float kCell = 0.02f, kMinX = -2.15f, kMaxX = 2.15f;
constexpr int kCells = int((kMaxX - kMinX) / kCell) + 1;
constexpr int kHorizon = 150;  // frames planned ahead
constexpr int kReplanEvery = 3;
// Kept clear of every edge (the physics' contact skin is 0.02).
constexpr float kMargin = 0.03f, kMarginY = 0.03f;

struct Box {
    eng::Vec2 centre, half;
};

// Something that hurts, as seen at the plan's start: its box and how it moves. A crate spins, so its
// reach sideways and up and down is that of its square turned by the angle it will have.
struct Threat {
    Box box;
    eng::Vec2 velocity;
    float gravity = 0;
    float angle = 0, spin = 0;  // degrees, degrees a second
    eng::Vec2 at(float t) const {
        return {box.centre.x + velocity.x * t, box.centre.y + velocity.y * t - 0.5f * gravity * t * t};
    }
    eng::Vec2 half(float t) const {
        if (spin == 0 && angle == 0) return box.half;
        const float a = (angle + spin * t) * 3.14159265f / 180;
        const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        return {box.half.x * c + box.half.y * s, box.half.x * s + box.half.y * c};
    }
};

// Its boxes about its origin, at the scale it is drawn.
std::vector<Box> collidersOf(const eng::GameObject& o) {
    std::vector<Box> out;
    const eng::Vec2 s = o.worldMatrix().scale();
    for (const eng::BoxCollider2D* c : o.getAll<eng::BoxCollider2D>())
        if (c->enabled())
            out.push_back({{c->offset.x * s.x, c->offset.y * s.y}, {std::fabs(c->size.x * s.x) / 2, std::fabs(c->size.y * s.y) / 2}});
    return out;
}

struct Pilot {
    Pilot(testing_support::Game& game, Parashut& controller) : g(game), p(controller) {}
    testing_support::Game& g;
    Parashut& p;
    std::map<uint64_t, uint64_t> firstSeen;  // object id -> frame it came into view
    std::vector<float> plan;                 // planned x for the coming frames
    size_t planAt = 0;
    bool fingerDown = false;
    eng::Vec2 finger{};
    uint64_t frame = 0;

    std::vector<Threat> threats() {
        std::vector<Threat> out;
        auto& scenes = g.t.engine.scenes();
        const float panelVy = p.motionPanel->get<eng::RigidBody2D>()->velocity().y;
        auto consider = [&](eng::GameObject& o, eng::Vec2 v, float gravity, float spin) {
            const eng::Vec3 w = o.worldPosition();
            if (std::fabs(w.y) > 5.3f) return;  // not in view
            auto [it, fresh] = firstSeen.emplace(o.id(), frame);
            if (frame - it->second < uint64_t(kReactionFrames)) return;
            for (const Box& b : collidersOf(o))
                out.push_back({{{w.x + b.centre.x, w.y + b.centre.y}, b.half}, v, gravity, o.worldRotation(), spin});
        };
        for (eng::GameObject* o : scenes.findAllWithTag(pirouelle::parashut::kBlockTag)) consider(*o, {0, panelVy}, 0, 0);
        for (eng::GameObject* o : scenes.findAllWithTag(pirouelle::parashut::kBoxTag)) {
            auto* body = o->get<eng::RigidBody2D>();
            consider(*o, body->velocity(), 9.81f * body->gravityScale(), body->angularVelocity());
        }
        return out;
    }

    // Reachable cells frame by frame under the finger's speed, then the way back from the furthest.
    void replan() {
        const std::vector<Box> parts = collidersOf(*p.girl);
        const eng::Vec3 girl = p.girl->worldPosition();
        const std::vector<Threat> all = threats();
        const int reach = int(kFingerSpeed * kDt / kCell);
        std::vector<std::vector<char>> can(kHorizon + 1, std::vector<char>(kCells, 0));
        const int start = std::clamp(int(std::lround((girl.x - kMinX) / kCell)), 0, kCells - 1);
        can[0][size_t(start)] = 1;
        int last = 0;
        for (int k = 1; k <= kHorizon; ++k) {
            std::vector<char> free(kCells, 1);
            // Where she is at frame k meets the course within a frame either way: physics steps at 50 Hz
            // under 60 frames a second, and she follows the finger a frame late.
            for (const Threat& th : all)
                for (int lag = -1; lag <= 1; ++lag) {
                    const float t = float(k + lag) * kDt;
                    const eng::Vec2 c = th.at(t), half = th.half(t);
                    for (const Box& part : parts) {
                        if (std::fabs(girl.y + part.centre.y - c.y) >= part.half.y + half.y + kMarginY) continue;
                        const float w = part.half.x + half.x + kMargin;
                        const float from = c.x - part.centre.x - w, to = c.x - part.centre.x + w;
                        for (int i = std::max(0, int((from - kMinX) / kCell)); i < kCells && kMinX + float(i) * kCell < to; ++i)
                            free[size_t(i)] = 0;
                    }
                }
            // One frame of movement: any cell within reach of a reachable one (prefix counts).
            std::vector<int> sum(kCells + 1, 0);
            for (int i = 0; i < kCells; ++i) sum[size_t(i + 1)] = sum[size_t(i)] + can[size_t(k - 1)][size_t(i)];
            bool any = false;
            for (int i = 0; i < kCells; ++i) {
                const int lo = std::max(0, i - reach), hi = std::min(kCells, i + reach + 1);
                can[size_t(k)][size_t(i)] = free[size_t(i)] && sum[size_t(hi)] - sum[size_t(lo)] > 0;
                any |= can[size_t(k)][size_t(i)] != 0;
            }
            if (!any) break;
            last = k;
        }
        // The furthest frame's cell nearest the middle keeps the most ways open, then back frame by frame.
        int cell = -1;
        for (int i = 0; i < kCells; ++i)
            if (can[size_t(last)][size_t(i)] && (cell < 0 || std::abs(i - kCells / 2) < std::abs(cell - kCells / 2))) cell = i;
        std::vector<float> xs(size_t(last) + 1);
        for (int k = last; k >= 0; --k) {
            xs[size_t(k)] = kMinX + float(cell) * kCell;
            if (k == 0) break;
            int best = -1;
            for (int i = std::max(0, cell - reach); i <= std::min(kCells - 1, cell + reach); ++i)
                if (can[size_t(k - 1)][size_t(i)] && (best < 0 || std::abs(i - cell) < std::abs(best - cell))) best = i;
            cell = best;
        }
        plan = xs;
        planAt = 1;
    }

    // One frame: the finger follows the plan, never faster than it can move.
    void step() {
        ++frame;
        GirlMoveParashut* move = p.move();
        const bool steerable = move && move->enabled() && p.flagGame;
        if (steerable) {
            if (frame % kReplanEvery == 0 || planAt >= plan.size()) replan();
            const float want = planAt < plan.size() ? plan[planAt++] : p.girl->worldPosition().x;
            const float dx = std::clamp(want - p.girl->worldPosition().x, -kFingerSpeed * kDt, kFingerSpeed * kDt);
            auto& input = g.t.engine.input();
            if (!fingerDown) {
                finger = eng::worldToScreen(g.t.engine, {0, -3});
                input.pointerDown(finger);
                fingerDown = true;
                g.t.frames(1);
            }
            finger.x += dx * kPixelsPerUnit;
            input.pointerMove(finger);
        }
        g.t.frames(1);
    }
};

struct Outcome {
    bool won = false;
    int hits = 0;
};

Outcome fly(int level, uint64_t seed) {
    testing_support::Game g("parashut-pilot", "en", seed);
    g.play();
    g.store().setInt("Level", level);
    g.run({{"cmd", "ads"}, {"mode", "none"}});
    g.run({{"cmd", "load"}, {"scene", "Parashut"}});
    g.t.seconds(1);
    Parashut& p = *g.t.engine.scenes().findWithTag("MainCamera")->get<Parashut>();
    g.run({{"cmd", "press"}, {"op", "startGame"}});
    Pilot pilot(g, p);
    int lives = p.countLive;
    Outcome out;
    for (int f = 0; f < 60 * 200; ++f) {
        pilot.step();
        if (p.countLive < lives) out.hits += lives - p.countLive;
        lives = p.countLive;
        if (p.state() == Parashut::State::Won || g.store().getString("Parashut") == "close") {
            out.won = true;
            break;
        }
        if (p.state() == Parashut::State::Lost || p.state() == Parashut::State::RestartPlate) break;
    }
    return out;
}

class ParashutFairness : public testing::TestWithParam<int> {};

// Ten seeds of one level, bars and crates as they come.
TEST_P(ParashutFairness, AFingerFastAutopilotWinsOnAtLeastEightSeedsOfTen) {
    const int level = GetParam();
    int wins = 0, hits = 0;
    std::string seeds;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const Outcome o = fly(level, seed);
        wins += o.won;
        hits += o.hits;
        seeds += o.won ? (o.hits ? "w" : "W") : "-";
    }
    std::printf("level %d: won %d of 10 [%s], %d hits in all\n", level, wins, seeds.c_str(), hits);
    EXPECT_GE(wins, 8);
}

INSTANTIATE_TEST_SUITE_P(Levels, ParashutFairness, testing::Range(1, 6),
                         [](const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

}  // namespace

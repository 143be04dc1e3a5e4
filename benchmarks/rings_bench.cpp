// Frame time of the ring game during a run: a turning ring, a ball shot whenever its segment comes
// round, bursts and new balls; with and without the full software draw at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/scenes.h"
#include "benchmarks/fresh_data.h"
#include "games/rings/ball_rotate.h"
#include "games/rings/ring_script.h"
#include "games/rings/rings.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"

namespace {

struct RingsSdl {
    RingsSdl() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~RingsSdl() { SDL_Quit(); }
};

eng::EngineConfig ringsConfig() {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedStep = true;
    c.audioDevice = false;
    c.assetsDir = PIROUELLE_DEFAULT_ASSETS;
    c.dataDir = freshDataDir("rings");
    c.seeded = true;
    c.systemLanguage = "en";
    return c;
}

void load(eng::Engine& e, const char* scene) {
    e.scenes().load(scene);
    e.scenes().applyPendingLoad();
    for (int i = 0; i < 5; ++i) e.runFrame(1.0f / 60);
}

// Shoots when a segment of the ball's colour is about to reach the bottom of the ring.
void aim(pirouelle::Rings& g) {
    pirouelle::BallRotate* ball = g.ball();
    pirouelle::RingScript* ring = g.ring();
    if (!ball || !ball->flagpress || !ring) return;
    for (eng::GameObject* s : ring->remaining()) {
        if (s->tag() != g.currentColor) continue;
        const auto& pts = s->get<eng::PolygonCollider2D>()->points;
        const eng::Vec2 end = pts[pts.size() / 2 - 1];
        float width = eng::radToDeg(std::atan2(end.y, end.x));
        if (width <= 0) width += 360;
        float at = std::fmod(s->worldRotation() + width / 2 + ring->speed * 8 + 90 + 3600, 360.0f);
        if (at > 180) at -= 360;
        if (std::fabs(at) <= std::fabs(ring->speed)) g.press();
    }
}

void runFrames(benchmark::State& state, bool draw) {
    RingsSdl sdl;
    std::filesystem::remove_all(ringsConfig().dataDir);
    eng::Engine e(ringsConfig());
    pirouelle::registerScenes(e);
    load(e, "Main");  // the first start's keys and outfit
    load(e, "Rings");
    auto& g = *e.scenes().findWithTag("MainCamera")->get<pirouelle::Rings>();
    g.begin();
    for (int i = 0; i < 60; ++i) e.runFrame(1.0f / 60);
    if (draw)
        for (int i = 0; i < 3; ++i) e.draw();  // the pictures are rasterised once, on their first draw
    for (auto _ : state) {
        aim(g);
        e.runFrame(1.0f / 60);
        if (draw) e.draw();
    }
    state.counters["keys"] = g.countKey;
}

void RingsRunFrame(benchmark::State& state) { runFrames(state, false); }
// About the length of a level-1 run played this way, so every measured frame is inside the run.
BENCHMARK(RingsRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

void RingsRunFrameDrawn(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(RingsRunFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

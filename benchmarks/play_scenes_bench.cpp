// Frame time of every mini-game in the first seconds of a run, begun through its own begin button:
// the update alone, and with the full software draw at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scenes.h"
#include "benchmarks/fresh_data.h"
#include "frame/game_frame_data.h"
#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct PlaySdl {
    PlaySdl() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~PlaySdl() { SDL_Quit(); }
};

eng::EngineConfig playConfig(const std::string& scene) {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedStep = true;
    c.audioDevice = false;
    c.assetsDir = PIROUELLE_DEFAULT_ASSETS;
    c.dataDir = freshDataDir(scene);
    c.seeded = true;
    c.systemLanguage = "en";
    return c;
}

void load(eng::Engine& e, const std::string& scene) {
    e.scenes().load(scene);
    e.scenes().applyPendingLoad();
    for (int i = 0; i < 5; ++i) e.runFrame(kFrame);
}

void runFrames(benchmark::State& state, const char* scene, bool draw) {
    const pirouelle::GameFrameData& game = *pirouelle::gameFrameData(scene);
    PlaySdl sdl;
    std::filesystem::remove_all(playConfig(game.scene).dataDir);
    eng::Engine e(playConfig(game.scene));
    pirouelle::registerScenes(e);
    load(e, "Main");  // the first start's keys
    e.store().setString("PathUp", "blusa/5");
    e.store().setString("PathDown", "jubka/2");
    e.store().setString("PathShoes", "shoes/3");
    load(e, game.scene);
    eng::Driver driver(e);
    const auto begun = driver.run({{"cmd", "press"}, {"op", game.beginOp}});
    if (!begun["ok"].get<bool>()) {
        state.SkipWithError(begun.dump().c_str());
        return;
    }
    for (int i = 0; i < 240; ++i) e.runFrame(kFrame);  // past any 3-2-1 and into the run
    if (draw)
        for (int i = 0; i < 3; ++i) e.draw();  // the pictures are rasterised once, on their first draw
    for (auto _ : state) {
        e.runFrame(kFrame);
        if (draw) e.draw();
    }
}

// Frames measured right after the 3-2-1, while nobody plays: the first seconds of a run.
#define PLAY_SCENE_BENCH(scene)                                                                     \
    void scene##RunFrame(benchmark::State& s) { runFrames(s, #scene, false); }                    \
    BENCHMARK(scene##RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);                   \
    void scene##RunFrameDrawn(benchmark::State& s) { runFrames(s, #scene, true); }                \
    BENCHMARK(scene##RunFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(20);

PLAY_SCENE_BENCH(Para)
PLAY_SCENE_BENCH(Lift)
PLAY_SCENE_BENCH(Parashut)
PLAY_SCENE_BENCH(Duhi)
PLAY_SCENE_BENCH(Fotoset)

}  // namespace

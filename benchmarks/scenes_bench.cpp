// Start-up, scene load and frame times on the headless software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "app/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace {

struct Sdl {
    Sdl() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~Sdl() { SDL_Quit(); }
};

eng::EngineConfig config() {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedStep = true;
    c.audioDevice = false;
    c.assetsDir = PIROUELLE_DEFAULT_ASSETS;
    c.dataDir = std::filesystem::temp_directory_path() / "pirouelle-bench";
    c.seeded = true;
    c.systemLanguage = "en";
    return c;
}

// From an engine with nothing loaded to the first drawn frame of the start page.
void StartSceneFirstFrame(benchmark::State& state) {
    Sdl sdl;
    for (auto _ : state) {
        eng::Engine e(config());
        pirouelle::registerScenes(e);
        e.scenes().load("StartScene");
        e.scenes().applyPendingLoad();
        e.runFrame(1.0f / 60);
        e.draw();
    }
}
BENCHMARK(StartSceneFirstFrame)->Unit(benchmark::kMillisecond);

// Loading the hub and drawing its first frame.
void LoadMain(benchmark::State& state) {
    Sdl sdl;
    eng::Engine e(config());
    pirouelle::registerScenes(e);
    for (auto _ : state) {
        e.scenes().load("Main");
        e.scenes().applyPendingLoad();
        e.runFrame(1.0f / 60);
        e.draw();
    }
}
BENCHMARK(LoadMain)->Unit(benchmark::kMillisecond);

// One frame of the hub: update and a full draw at 1080 x 1920 in software.
void HubFrame(benchmark::State& state) {
    Sdl sdl;
    eng::Engine e(config());
    pirouelle::registerScenes(e);
    e.scenes().load("Main");
    e.scenes().applyPendingLoad();
    for (int i = 0; i < 10; ++i) e.runFrame(1.0f / 60);
    for (auto _ : state) {
        e.runFrame(1.0f / 60);
        e.draw();
    }
}
BENCHMARK(HubFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

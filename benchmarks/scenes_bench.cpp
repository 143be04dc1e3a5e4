// Start-up, scene load and frame times on the headless software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/scenes.h"
#include "benchmarks/fresh_data.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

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
    // Frames advance when told, but long sounds are read off the frame as in a player's start.
    c.fixedStep = false;
    c.audioDevice = false;
    c.assetsDir = PIROUELLE_DEFAULT_ASSETS;
    c.dataDir = freshDataDir("scenes");
    c.seeded = true;
    c.systemLanguage = "en";
    c.firstScene = "StartScene";  // as the game's own start sets it
    return c;
}

// A scene loaded and its first frame drawn.
void showScene(eng::Engine& e, const char* scene) {
    e.scenes().load(scene);
    e.scenes().applyPendingLoad();
    e.runFrame(1.0f / 60);
    e.draw();
}

std::unique_ptr<eng::Engine> startedEngine() {
    auto e = std::make_unique<eng::Engine>(config());
    pirouelle::registerScenes(*e);
    showScene(*e, "StartScene");
    return e;
}

// From an engine with nothing loaded to the first drawn frame of the start page.
void StartSceneFirstFrame(benchmark::State& state) {
    Sdl sdl;
    for (auto _ : state) {
        auto e = startedEngine();
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartSceneFirstFrame)->Unit(benchmark::kMillisecond);

// A scene's first load in a run, from the start page just shown: its build and its first drawn frame,
// with none of its pictures made yet.
void FirstLoad(benchmark::State& state, const char* scene) {
    Sdl sdl;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = startedEngine();
        state.ResumeTiming();
        showScene(*e, scene);
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(FirstLoad, Main, "Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Rings, "Rings")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Fotoset, "Fotoset")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Para, "Para")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Lift, "Lift")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Duhi, "Duhi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Parashut, "Parashut")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Shower, "Shower")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLoad, Screenshot, "Screenshot")->Unit(benchmark::kMillisecond);

// One frame of the start page: its spinning rays and title, drawn in software at 1080 x 1920.
void StartSceneFrame(benchmark::State& state) {
    Sdl sdl;
    eng::Engine e(config());
    pirouelle::registerScenes(e);
    e.scenes().load("StartScene");
    e.scenes().applyPendingLoad();
    for (int i = 0; i < 10; ++i) e.runFrame(1.0f / 60);
    e.draw();
    for (auto _ : state) {
        e.runFrame(1.0f / 60);
        e.draw();
    }
}
BENCHMARK(StartSceneFrame)->Unit(benchmark::kMillisecond);

// Loading the hub again and drawing its first frame.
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

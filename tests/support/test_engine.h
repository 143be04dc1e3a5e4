#pragma once
// A headless engine with a fixed step, a fake clock, a seeded generator and an in-memory store.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace testing_support {

struct SdlSession {
    SdlSession() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    ~SdlSession() { SDL_Quit(); }
};

inline eng::EngineConfig headlessConfig(const std::filesystem::path& dataDir = {}) {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedStep = true;
    c.audioDevice = false;
    c.assetsDir = PIROUELLE_TEST_ASSETS;
    c.dataDir = dataDir;
    c.seed = 7;
    c.seeded = true;
    c.systemLanguage = "en";
    return c;
}

class TestEngine {
public:
    explicit TestEngine(eng::EngineConfig c = headlessConfig()) : engine(std::move(c)) {}
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.runFrame(dt);
    }
    void seconds(double s) { frames(int(s * 60.0 + 0.5)); }
    SdlSession sdl;  // first member: SDL starts before the engine and stops after it
    eng::Engine engine;
};

}  // namespace testing_support

// Pirouelle: command line, SDL start-up, the scene registry and the main loop.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "app/browser.h"
#include "app/options.h"
#include "app/scenes.h"
#include "app/window_icon.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/engine/engine.h"
#include "platform/input/sdl_events.h"
#include "platform/render/renderer.h"
#include "platform/store/instance_lock.h"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

std::filesystem::path defaultDataDir() {
#ifdef __EMSCRIPTEN__
    return pirouelle::kBrowserSaveDir;
#endif
    char* pref = SDL_GetPrefPath("Pirouelle", "Pirouelle");
    std::filesystem::path dir = pref ? pref : ".";
    SDL_free(pref);
    return dir;
}

std::filesystem::path defaultAssets() {
#ifdef __EMSCRIPTEN__
    return pirouelle::kBrowserContentDir;
#endif
    char* base = SDL_GetBasePath();
    std::filesystem::path beside = base ? std::filesystem::path(base) / "assets" : std::filesystem::path();
    SDL_free(base);
    std::error_code ec;
    if (!beside.empty() && std::filesystem::is_directory(beside / "Resources", ec)) return beside;
    return PIROUELLE_DEFAULT_ASSETS;
}

// Pictures are decoded on worker threads in large buffers: mapped and unmapped whole, they go back to the
// system when freed instead of staying in the threads' heaps. Not before the first frame: the graphics
// driver's own start makes many such buffers, and fresh mappings would slow it.
void mapLargeBuffersWhole() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// One frame of real-time play: events, the frame's step from the clock, drawing.
class RealTimeFrames {
public:
    // `afterFirst` runs once the first frame is shown: what the window needs but the frame does not.
    RealTimeFrames(eng::Engine& engine, std::function<void()> afterFirst)
        : engine_(engine), afterFirst_(std::move(afterFirst)), last_(SDL_GetPerformanceCounter()) {}

    void play() {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last_) / double(SDL_GetPerformanceFrequency());
        last_ = now;
        playStep(std::min(dt, 0.1));  // a stall (window drag, breakpoint) does not fast-forward the game
    }

    // A frame of a given length, whatever the clock says (a test holding the browser's frames).
    void playStep(double dt) {
        SDL_Event e;
        // The first frame shows before the queue is first read (reading it asks the X server for the
        // keyboard's state); a press can only come once something is shown.
        while (!firstFrame_ && SDL_PollEvent(&e)) eng::handleSdlEvent(engine_, e);
        engine_.runFrame(float(dt));
        if (firstFrame_) {
            firstFrame_ = false;
            auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart);
            eng::logInfo("first frame of \"" + engine_.scenes().activeName() + "\" drawn " +
                         std::to_string(int(ms.count())) + " ms after the start");
            if (afterFirst_) afterFirst_();
        }
    }

private:
    eng::Engine& engine_;
    std::function<void()> afterFirst_;
    Uint64 last_;
    bool firstFrame_ = true;
};

int runRealTime(eng::Engine& engine) {
    RealTimeFrames frames(engine, [&engine] {
        mapLargeBuffersWhole();
        pirouelle::setWindowIcon(engine);
    });
    while (!engine.quitRequested()) {
        frames.play();
        if (engine.config().headless) SDL_Delay(16);
    }
    return 0;
}

int runCommands(eng::Engine& engine, std::istream& in, bool stopAtFailure) {
    eng::Driver driver(engine);
    std::string line;
    while (!driver.quitRequested() && std::getline(in, line)) {
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string answer = driver.handle(line);
        std::cout << answer << std::endl;
        if (stopAtFailure && answer.find("\"ok\":false") != std::string::npos) {
            std::cerr << "script stopped at: " << line << "\n";
            return 1;
        }
    }
    return 0;
}

// Two copies on one data folder would take each other's progress: the second one stops at once.
void refuseSecondCopy(const eng::EngineConfig& cfg, const std::string& reason) {
    const std::string text = "Pirouelle is already running (" + reason + "). Close it before starting it again.";
    std::fprintf(stderr, "%s\n", text.c_str());
    if (!cfg.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Pirouelle", text.c_str(), nullptr);
}

// The first scene, then the frames: in real time, or as a script or the driver says.
int play(eng::Engine& engine, const pirouelle::Options& options) {
    pirouelle::registerScenes(engine);
    engine.scenes().load(engine.config().firstScene);
    engine.scenes().applyPendingLoad();
    engine.renderer().openGraphics();
    if (!options.script.empty() || options.driver) {
        mapLargeBuffersWhole();
        pirouelle::setWindowIcon(engine);
    }
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", options.script.c_str());
            return 2;
        }
        return runCommands(engine, in, true);
    }
    if (options.driver) return runCommands(engine, std::cin, false);
#ifdef __EMSCRIPTEN__
    RealTimeFrames frames(engine, nullptr);
    pirouelle::playInBrowser(engine, {[&frames] { frames.play(); },
                                      [&frames](double dt) { frames.playStep(dt); }});  // never returns
#endif
    return runRealTime(engine);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = pirouelle::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), pirouelle::usageText());
        return 2;
    }
    if (options->help) {
        std::printf("%s", pirouelle::usageText());
        return 0;
    }
    auto& cfg = options->engine;
    if (cfg.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL's video starts in the engine, first of all the engine does.
    if (cfg.dataDir.empty()) cfg.dataDir = defaultDataDir();
    if (cfg.assetsDir.empty()) cfg.assetsDir = defaultAssets();
    cfg.firstScene = "StartScene";
    cfg.graphicsAfterFirstScene = true;
    eng::InstanceLock lock(cfg.dataDir);
    if (lock.state() == eng::InstanceLock::State::TakenByOther) {
        refuseSecondCopy(cfg, lock.reason());
        SDL_Quit();
        return 3;
    }
    if (lock.state() == eng::InstanceLock::State::Unavailable) eng::logWarn("start: " + lock.reason());
    int code = 1;
    {
        eng::Engine engine(cfg);
        if (engine.videoStarted()) code = play(engine, *options);
        else std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
    }
    SDL_Quit();
    return code;
}

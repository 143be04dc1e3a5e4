#include "platform/engine/engine.h"

#include <SDL.h>

#include <functional>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/pixel_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/resources/resources.h"
#include "platform/routine/routine.h"
#include "platform/store/store.h"
#include "platform/text/ttf_library.h"
#include "platform/time/clock.h"

namespace eng {

namespace {
// A scene's load frees the old scene and the rasters its first frame took, scattered over the heaps of
// the threads that made them; the allocator keeps such pages mapped unless asked to give them back.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: rasters decode when drawn, the audio opens in its turn.
    constexpr int kRasterWorkers = 0;
    constexpr auto kHelperLaunch = std::launch::deferred;
#else
    constexpr int kRasterWorkers = 3;
    constexpr auto kHelperLaunch = std::launch::async;
#endif
    // SDL's video starts before any other thread does: it reads the X locale files a character at a
    // time, and once a process has a second thread every such read takes a lock (a start's 4 ms).
    video_.start();
    // The audio device opens while the store, the window and the first scene are made; before it, on the
    // same thread, the text library the first frame's texts need.
    audioOpening_ = std::async(kHelperLaunch, [this] {
        ttf::open();
        return std::make_unique<AudioSystem>(*this, config_.audioDevice && !config_.headless);
    });
    // The picture index is read on a helper thread while this one opens the stored settings.
    auto pictures = std::async(kHelperLaunch, [this, kRasterWorkers] {
        resources_ = std::make_unique<Resources>(config_.assetsDir);
        pixels_ = std::make_unique<PixelCache>(
            config_.prebuiltRasters ? config_.assetsDir / "Cache" : std::filesystem::path(), kRasterWorkers);
        // Headless pictures are drawn at design size, so the first scene's decode from the start (a window
        // knows its size only once it is open).
        if (config_.headless && !config_.firstScene.empty()) pixels_->prefetch(config_.firstScene);
    });
    store_ = std::make_unique<Store>(config_.dataDir.empty() ? std::filesystem::path() : config_.dataDir / "settings.db");
    pictures.get();
    clock_ = std::make_unique<Clock>(config_.fixedStep);
    device_ = std::make_unique<Device>(config_);
    renderer_ = std::make_unique<Renderer>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    input_ = std::make_unique<Input>(*this);
    routines_ = std::make_unique<Scheduler>();
    ads_ = std::make_unique<AdNetwork>(*this, config_.adFill, config_.adShare);
    scenes_ = std::make_unique<SceneManager>(
        *this, SceneHooks{.stopRoutines = [this](GameObject& root) { routines_->stopAllOf(root, /*includeChildren=*/true); },
                          .loading = [this](const std::string& scene) { prefetchRasters(scene); }});
    if (!config_.graphicsAfterFirstScene) renderer_->openGraphics();
}

// Not SDL's timer: the engine reads the clock, which needs no subsystem, and starting the timer thread
// costs a start several milliseconds (its priority is asked of the system bus).
constexpr Uint32 kSdlSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

void Engine::SdlVideo::start() { started = SDL_InitSubSystem(kSdlSubsystems) == 0; }

Engine::SdlVideo::~SdlVideo() {
    if (started) SDL_QuitSubSystem(kSdlSubsystems);
}

void Engine::prefetchRasters(const std::string& scene) {
    pixels_->prefetch(scene, renderer_->sprites().prebuiltInUse());
    framesToSettle_ = 2 * PixelCache::kFirstFrames;
}

Engine::~Engine() {
    // Objects go first: their components release sounds, bodies and textures of the facilities.
    scenes_.reset();
    routines_.reset();
    // At quit a fault of the disk or a lock gets a little time to clear.
    store_->flush(2.0);
}

AudioSystem& Engine::audio() {
    if (!audio_) audio_ = audioOpening_.get();
    return *audio_;
}

std::mt19937 Engine::makeRandom(const std::string& name) {
    if (!config_.seeded) return std::mt19937(std::random_device{}());
    std::seed_seq seq{uint32_t(config_.seed), uint32_t(config_.seed >> 32), uint32_t(std::hash<std::string>{}(name))};
    return std::mt19937(seq);
}

void Engine::physicsSteps(float dt) {
    physicsAccumulator_ += dt;
    // At most a few steps a frame, so a long stall does not snowball.
    int steps = 0;
    while (physicsAccumulator_ + 1e-9 >= kPhysicsStep && steps < 8) {
        physicsAccumulator_ -= kPhysicsStep;
        ++steps;
        scenes_->fixedUpdatePass(kPhysicsStep);
        if (!worldHeld_) physics_->step(kPhysicsStep);
        routines_->tickPhysics();
    }
    if (steps == 8) physicsAccumulator_ = 0;
}

void Engine::runFrame(float dt) {
    deltaTime_ = dt;
    gameTime_ += dt;
    ++frameCount_;
    clock_->setGameTime(gameTime_);
    routines_->beginFrame();
    ads_->update(dt);
    physicsSteps(dt);
    scenes_->updatePass(dt);
    routines_->tickFrame(dt);
    scenes_->lateUpdatePass(dt);
    audio().update();
    if (!config_.headless) {
        draw();
        present();
        if (framesToSettle_ > 0 && --framesToSettle_ == 0) pixels_->dropAhead();
    }
    // Once the new scene's first frame is shown, off the way to it.
    if (framesToTrim_ > 0 && --framesToTrim_ == 0) returnFreedMemory();
    routines_->tickEndOfFrame();
    endOfFrame();
    input_->beginFrame();
}

void Engine::holdWorld(const std::vector<const GameObject*>& live) {
    if (worldHeld_) releaseWorld();
    worldHeld_ = true;
    routines_->hold(scenes_->holdRoots(live));
}

void Engine::releaseWorld() {
    if (!worldHeld_) return;
    worldHeld_ = false;
    scenes_->releaseRoots();
    routines_->release();
}

void Engine::draw() { renderer_->draw(); }
void Engine::present() { renderer_->present(); }

void Engine::endOfFrame() {
    scenes_->flushDestroyed();
    // The writes of the frame reach the disk before a new scene starts reading them.
    store_->commit();
    if (scenes_->loadPending()) {
        releaseWorld();
        scenes_->applyPendingLoad();
        store_->commit();
        framesToTrim_ = 2;
    }
}

}  // namespace eng

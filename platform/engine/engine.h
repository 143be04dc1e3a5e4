#pragma once
// The engine: owns every facility and runs frames.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace eng {

class SceneManager;
class Scheduler;
class Clock;
class Store;
class Resources;
class Input;
class Renderer;
class AudioSystem;
class PhysicsWorld;
class Device;
class AdNetwork;
class PixelCache;
class GameObject;

enum class AdFill { All, None, Share };

struct EngineConfig {
    bool headless = false;       // dummy video, software renderer, no audio device, draw only on request
    bool fixedStep = false;      // frames advance only when told (driver and script modes, tests)
    std::filesystem::path dataDir;     // settings.db and, unless galleryDir is set, the gallery
    std::filesystem::path assetsDir;   // content folder holding Resources/, fonts/, sounds/
    std::filesystem::path galleryDir;  // where gallery albums go (empty: user's pictures or dataDir)
    uint64_t seed = 0;
    bool seeded = false;
    std::string systemLanguage;  // empty: ask the device
    AdFill adFill = AdFill::All;
    double adShare = 1.0;
    int windowWidth = 0, windowHeight = 0;  // 0: fitted to the display
    int windowStrip = 0;  // design pixels below the design screen the fitted window leaves room for
    bool audioDevice = true;     // open an audio device (off in headless runs)
    bool developerKeys = false;  // developer shortcuts (such as wiping the stored settings) are live
    bool prebuiltRasters = true;  // draw from the rasters the build made (assets/Cache) where they fit
    std::string firstScene;       // its pictures start decoding while the window opens
    // A window's graphics context is made when the app calls renderer().openGraphics() (or at the first
    // draw), once it has built the first scene, whose texts then render meanwhile; otherwise at once.
    bool graphicsAfterFirstScene = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    // False when SDL's video could not start (its error is in SDL_GetError()).
    bool videoStarted() const { return video_.started; }

    SceneManager& scenes() { return *scenes_; }
    Scheduler& routines() { return *routines_; }
    Clock& clock() { return *clock_; }
    Store& store() { return *store_; }
    Resources& resources() { return *resources_; }
    Input& input() { return *input_; }
    Renderer& renderer() { return *renderer_; }
    PixelCache& pixels() { return *pixels_; }
    // The device opens on another thread from the start; the first call waits for it if need be.
    AudioSystem& audio();
    PhysicsWorld& physics() { return *physics_; }
    Device& device() { return *device_; }
    AdNetwork& ads() { return *ads_; }

    // Runs one frame of dt seconds: input, physics steps, updates, routines, drawing, end of frame.
    void runFrame(float dt);
    // Draws the current state into the back buffer (the loop draws each frame unless headless).
    void draw();
    void present();

    float deltaTime() const { return deltaTime_; }
    double gameTime() const { return gameTime_; }
    uint64_t frameCount() const { return frameCount_; }
    static constexpr float kPhysicsStep = 0.02f;

    // A generator seeded from the run's seed and a name (a scene or controller), so runs repeat.
    std::mt19937 makeRandom(const std::string& name);

    // Time stands still for every root object of the active scene but the live ones (and what they
    // hold): no updates, routines wait, physics does not step, touch areas take no presses. A scene
    // load releases it.
    void holdWorld(const std::vector<const GameObject*>& live);
    void releaseWorld();
    bool worldHeld() const { return worldHeld_; }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void physicsSteps(float dt);
    // A loading scene's rasters decode ahead, but for those its pictures are already drawn from.
    void prefetchRasters(const std::string& scene);
    void endOfFrame();

    EngineConfig config_;
    // SDL's video and events, started by the engine (counted, so an app or a test may have started them
    // too); stopped after every facility is gone.
    struct SdlVideo {
        bool started = false;
        void start();
        ~SdlVideo();
    };
    SdlVideo video_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<PixelCache> pixels_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioSystem> audio_;
    std::future<std::unique_ptr<AudioSystem>> audioOpening_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Scheduler> routines_;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<SceneManager> scenes_;
    float deltaTime_ = 0;
    double gameTime_ = 0;
    double physicsAccumulator_ = 0;
    uint64_t frameCount_ = 0;
    bool quit_ = false;
    bool worldHeld_ = false;
    int framesToTrim_ = 0;  // after a load: frames until freed memory goes back to the system
    int framesToSettle_ = 0;  // after a load: drawn frames until what its first frames did not take goes
};

}  // namespace eng

// pixcache ASSETS_DIR: rasterises every picture the scenes draw in their first frames, at the size they
// draw it, into ASSETS_DIR/Cache as QOI, with the index the game decodes ahead by. A raster whose picture
// file is unchanged since the last run is kept, so after one picture changes only that one is redone.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/scenes.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/pixel_cache.h"
#include "platform/render/qoi_file.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/resources/resources.h"
#include "platform/time/clock.h"

namespace fs = std::filesystem;

namespace {

// Long enough away for every need of the girl to show.
constexpr double kAway = 3 * 24 * 3600.0;

std::string fingerprint(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    char buf[1 << 14];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) h = (h ^ uint8_t(buf[i])) * 1099511628211ull;
        if (!in) break;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

using Fingerprints = std::map<std::string, std::string>;

Fingerprints readFingerprints(const fs::path& file) {
    Fingerprints out;
    std::ifstream in(file);
    std::string path, print;
    while (in >> path >> print) out[path] = print;
    return out;
}

// Keeps the rasters of pictures whose file has not changed; the index then names only those.
void keepUnchanged(const fs::path& cache, const eng::Resources& resources, const Fingerprints& before) {
    std::vector<eng::PixelCache::Entry> kept;
    for (auto& e : eng::PixelCache::readIndex(cache)) {
        auto file = resources.spriteFile(e.path);
        auto was = before.find(e.path);
        if (file && was != before.end() && was->second == fingerprint(*file)) kept.push_back(e);
    }
    eng::PixelCache::writeIndex(cache, kept);
}

struct Recorder {
    fs::path cache;
    std::string scene;
    std::vector<eng::PixelCache::Entry> entries;
    std::set<std::tuple<std::string, std::string, int, int>> seen;
    std::set<fs::path> written;
    int made = 0, failed = 0;

    void operator()(const std::string& path, SDL_Point asked, SDL_Surface& raster, bool prebuilt) {
        if (!seen.insert({scene, path, asked.x, asked.y}).second) return;
        entries.push_back({scene, path, asked.x, asked.y});
        const fs::path file = eng::PixelCache::fileFor(cache, path, asked.x, asked.y);
        // A picture at one size is written once, however many scenes list it.
        if (prebuilt || !written.insert(file).second) return;
        if (eng::writeQoi(file, raster)) ++made;
        else ++failed;
    }
};

void recordScene(eng::Engine& engine, Recorder& recorder, const std::string& scene, const std::string& listedAs,
                 int frames) {
    recorder.scene = listedAs;
    engine.scenes().load(scene);
    engine.scenes().applyPendingLoad();
    for (int f = 0; f < frames; ++f) {
        engine.runFrame(1.0f / 60);
        // Only the pictures asked for matter, not the frame: drawn into one pixel, it costs little.
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_RenderSetClipRect(engine.renderer().sdl(), &pixel);
        engine.draw();
    }
}

void removeUnlisted(const fs::path& cache, const std::vector<eng::PixelCache::Entry>& entries) {
    std::set<fs::path> listed;
    for (auto& e : entries) listed.insert(eng::PixelCache::fileFor(cache, e.path, e.w, e.h));
    std::vector<fs::path> stale;
    for (auto& f : fs::recursive_directory_iterator(cache))
        if (f.is_regular_file() && f.path().extension() == ".qoi" && !listed.count(f.path())) stale.push_back(f.path());
    for (auto& f : stale) fs::remove(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pixcache ASSETS_DIR\n");
        return 2;
    }
    const fs::path assets = argv[1], cache = assets / "Cache", prints = cache / "sources.txt";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    const fs::path data = fs::temp_directory_path() / ("pirouelle-pixcache-" + std::to_string(getpid()));
    fs::remove_all(data);
    Recorder recorder;
    recorder.cache = cache;
    {
        eng::Resources resources(assets);
        keepUnchanged(cache, resources, readFingerprints(prints));
        eng::EngineConfig c;
        c.headless = true;
        c.fixedStep = true;
        c.audioDevice = false;
        c.assetsDir = assets;
        c.dataDir = data;
        c.seeded = true;
        c.systemLanguage = "en";
        eng::Engine engine(c);
        pirouelle::registerScenes(engine);
        engine.pixels().matchExactly();
        engine.renderer().sprites().watchRasters(std::ref(recorder));
        std::vector<std::string> scenes = engine.scenes().sceneNames();
        std::erase(scenes, "StartScene");
        scenes.insert(scenes.begin(), "StartScene");  // the game's first scene, as a player opens it
                // The first frame and the opening animations.
        for (const std::string& scene : scenes) recordScene(engine, recorder, scene, scene, eng::PixelCache::kFirstFrames);
        // The return of a player away for days: the girl sad and in need of a wash. Listed apart, so a
        // scene's load decodes ahead only what a first start shows; these decode when drawn, still far
        // quicker than rasterising their art.
        engine.clock().advance(kAway);
        for (const std::string& scene : scenes) recordScene(engine, recorder, scene, scene + "/away", 1);
    }
    SDL_Quit();
    fs::remove_all(data);
    removeUnlisted(cache, recorder.entries);
    eng::Resources resources(assets);
    std::ofstream out(prints, std::ios::trunc);
    std::set<std::string> paths;
    for (auto& e : recorder.entries)
        if (paths.insert(e.path).second)
            if (auto file = resources.spriteFile(e.path)) out << e.path << ' ' << fingerprint(*file) << '\n';
    out.close();
    if (!eng::PixelCache::writeIndex(cache, recorder.entries) || recorder.failed) {
        std::fprintf(stderr, "pixcache: %d rasters could not be written\n", recorder.failed);
        return 1;
    }
    std::printf("pixcache: %zu rasters, %d made\n", recorder.entries.size(), recorder.made);
    return 0;
}

#pragma once
// Pictures rasterised ahead of time at the sizes the scenes draw them, as QOI files in a cache folder,
// with an index of the scenes whose first frames draw each. A scene's pictures decode on worker threads
// while the scene is built, so its first frame finds them ready.
//
// The folder holds index.txt (one line a raster: scene, resource path, and the width and height it was
// asked for, in the order they were first drawn) and <path>@<width>x<height>.qoi for each raster (an
// SVG that keeps its proportions comes out smaller on one side).
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/render/surface_ptr.h"

// Libraries without std::jthread (Emscripten 3.1's, with no threads in its build) decode on the caller.
#if defined(__cpp_lib_jthread)
#define PIROUELLE_RASTER_THREADS 1
#else
#define PIROUELLE_RASTER_THREADS 0
#endif

namespace eng {

class PixelCache {
public:
    struct Entry {
        std::string scene, path;
        int w = 0, h = 0;
    };
    // An empty or missing folder makes an empty cache.
    explicit PixelCache(std::filesystem::path folder, int workers = 3);
    ~PixelCache();
    PixelCache(const PixelCache&) = delete;
    PixelCache& operator=(const PixelCache&) = delete;

    using Key = std::tuple<std::string, int, int>;  // resource path, raster width and height
    // Starts decoding what the scene's first frames draw, but for the rasters in `held` (already drawn from,
    // so a decoded copy would wait unused); what an earlier scene left untaken is dropped.
    void prefetch(const std::string& scene, const std::set<Key>& held = {});
    // The build records what this many of a scene's first frames draw.
    static constexpr int kFirstFrames = 30;
    // Drops what was decoded ahead and not taken, and what waits to be: called when a scene's first frames
    // are well past, for what the recording drew and this start did not (a panel shown only on a first
    // start, a size of another window). Rasters being decoded are kept for the draws that wait for them.
    void dropAhead();
    // Decoded rasters not yet taken stay within this (at full size; a smaller window's share of it);
    // past it the workers wait for draws to take some.
    static constexpr size_t kAheadBudget = size_t(16) << 20;
    size_t aheadBytes() const;
    // Window pixels per design pixel: a window smaller than the design screen gets rasters shrunk to its
    // size while they decode, so less goes to the GPU. When it changes, what was decoded ahead for the
    // old size is dropped.
    void setOutputScale(float scale);
    // The cached raster of the picture nearest the size at or above it (at most about twice as large),
    // if any: the size to ask take() for.
    std::optional<SDL_Point> sizeFor(const std::string& path, int width, int height) const;
    // Only rasters of exactly the size asked for count (while the cache itself is being made).
    void matchExactly() { exactOnly_ = true; }
    // The raster asked for at exactly that size, decoded (waiting for a worker that is at it), or null.
    // It may have been shrunk to the output, but never below `needed`.
    SurfacePtr take(const std::string& path, int width, int height, SDL_Point needed);

    static std::filesystem::path fileFor(const std::filesystem::path& folder, const std::string& path, int w, int h);
    static std::vector<Entry> readIndex(const std::filesystem::path& folder);
    static bool writeIndex(const std::filesystem::path& folder, const std::vector<Entry>& entries);

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        State state = State::Queued;
        SDL_Point target{0, 0};  // the size its draws need in the window; 0 x 0: as decoded
        SurfacePtr result;
    };
#if PIROUELLE_RASTER_THREADS
    void work(std::stop_token stop);
#endif
    SurfacePtr decode(const Key& key) const;
    // In a window smaller than the design screen, reduced to the size a draw needs.
    SurfacePtr fitted(SurfacePtr raster, SDL_Point needed) const;
    // decode() then fitted(), without the whole picture when it is made smaller.
    SurfacePtr decodeFitted(const Key& key, SDL_Point needed) const;
    bool reducesTo(const Key& key, SDL_Point needed) const;
    // The raster a picture the index names at design size is drawn from in the window (the caller holds
    // the mutex): a smaller window draws its pictures smaller, from fewer and smaller rasters.
    std::optional<Key> drawnFrom(const Key& key) const;
    void forget(Job& job);  // the caller holds the mutex
    void dropAllButDecoding();  // the caller holds the mutex
    size_t aheadBudget() const;  // the caller holds the mutex

    std::filesystem::path folder_;
    std::map<std::string, std::vector<Key>> byScene_;
    std::map<std::string, std::vector<SDL_Point>> sizes_;
    mutable std::mutex mutex_;
    std::mutex largeDecode_;  // held by the worker decoding a large raster
    static constexpr size_t kLargeRaster = size_t(2) << 20;
    std::condition_variable_any changed_;
    std::map<Key, Job> jobs_;
    std::vector<Key> queue_;  // decoded front to back
    size_t next_ = 0;
    size_t aheadBytes_ = 0;  // of the Done jobs' results
    float outputScale_ = 1;
    bool exactOnly_ = false;
#if PIROUELLE_RASTER_THREADS
    std::vector<std::jthread> workers_;
#else
    std::vector<int> workers_;  // none: every raster decodes on the thread that draws it
#endif
};

}  // namespace eng

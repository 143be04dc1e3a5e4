/*
 * Keeps a folder of ready-made rasters and decodes a scene's share of them before they are drawn.
 * The constructor turns the index into keys by scene and sizes by path, then starts the workers.
 * prefetch() makes jobs and a queue from a scene's keys; the workers carry each job from Queued
 * through Decoding to Done. take() hands over a finished raster, waits for one in progress, or
 * decodes on the calling thread. The mutex guards the jobs, the queue and the byte count, and is
 * released while a picture decodes.
 */
#include "platform/render/pixel_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/render/area_reduce.h"
#include "platform/render/qoi_file.h"
#include "platform/render/scaled_budget.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {
constexpr int kLargestSide = 8192;

// The path becomes part of a file name, so an entry is checked before it is used. The side limit
// also keeps the area products in sizeFor() within an int: 8192 x 8192 is 67,108,864.
bool plausible(const PixelCache::Entry& e) {
    return Resources::isSafePath(e.scene) && Resources::isSafePath(e.path) && e.w > 0 && e.h > 0 &&
           e.w <= kLargestSide && e.h <= kLargestSide;
}
}  // namespace

std::filesystem::path PixelCache::fileFor(const std::filesystem::path& folder, const std::string& path, int w,
                                          int h) {
    return folder / (path + "@" + std::to_string(w) + "x" + std::to_string(h) + ".qoi");
}

std::vector<PixelCache::Entry> PixelCache::readIndex(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    std::ifstream in(folder / "index.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Entry e;
        // A line that is short, has no number where one belongs or names an implausible raster is
        // skipped. A missing file yields no lines and so an empty list.
        if (fields >> e.scene >> e.path >> e.w >> e.h && plausible(e)) entries.push_back(std::move(e));
    }
    return entries;
}

bool PixelCache::writeIndex(const std::filesystem::path& folder, const std::vector<Entry>& entries) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Written beside the index and renamed over it once complete, so a write that fails halfway
    // leaves the old index as it was.
    const auto file = folder / "index.txt", part = folder / "index.txt.part";
    {
        std::ofstream out(part, std::ios::trunc);
        for (const Entry& e : entries) out << e.scene << ' ' << e.path << ' ' << e.w << ' ' << e.h << '\n';
        if (!out.flush()) return false;
    }
    std::filesystem::rename(part, file, ec);
    return !ec;
}

PixelCache::PixelCache(std::filesystem::path folder, int workers) : folder_(std::move(folder)) {
    // Several scenes can draw the same raster: each scene lists it, but its size goes into sizes_
    // once.
    std::set<Key> seen;
    for (Entry& e : readIndex(folder_)) {
        Key key{e.path, e.w, e.h};
        auto& scene = byScene_[e.scene];
        if (std::find(scene.begin(), scene.end(), key) == scene.end()) scene.push_back(key);
        if (seen.insert(key).second) sizes_[e.path].push_back({e.w, e.h});
    }
    // With nothing cached there are no workers, and prefetch() returns at once.
    if (sizes_.empty()) return;
#if PIROUELLE_RASTER_THREADS
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
#else
    (void)workers;
#endif
}

PixelCache::~PixelCache() {
#if PIROUELLE_RASTER_THREADS
    // All are told to stop before any is joined, so they wind down together. The joins happen as
    // workers_ is destroyed: it is the last member, so the mutex, jobs and queue the threads use
    // outlive them.
    for (auto& w : workers_) w.request_stop();
#endif
    changed_.notify_all();
}

void PixelCache::setOutputScale(float scale) {
    std::lock_guard lock(mutex_);
    const float clamped = std::clamp(scale, 0.05f, 1.0f);
    // A change too small to matter keeps what is already decoded.
    if (std::abs(clamped - outputScale_) < 1e-4f) return;
    outputScale_ = clamped;
    // Shrunk for the old size: a draw at the new one would find them too small or oversized.
    dropAllButDecoding();
    changed_.notify_all();
}

size_t PixelCache::aheadBudget() const {
    return scaledBudget(kAheadBudget, outputScale_);
}

void PixelCache::prefetch(const std::string& scene, const std::set<Key>& held) {
    if (workers_.empty()) return;
    std::lock_guard lock(mutex_);
    const auto found = byScene_.find(scene);
    std::vector<Key> wanted;
    std::map<Key, SDL_Point> targets;  // the largest size a first frame draws each at
    if (found != byScene_.end())
        for (const Key& key : found->second) {
            // At scale 0.5 a 400 x 200 key needs 200 x 100 in the window. Several keys can lead to
            // the same raster, which then becomes one job with the largest width and height among
            // them.
            auto drawn = drawnFrom(key);
            if (!drawn || held.count(*drawn)) continue;
            if (std::find(wanted.begin(), wanted.end(), *drawn) == wanted.end()) wanted.push_back(*drawn);
            SDL_Point& target = targets[*drawn];
            target.x = std::max(target.x, int(std::lround(std::get<1>(key) * outputScale_)));
            target.y = std::max(target.y, int(std::lround(std::get<2>(key) * outputScale_)));
        }
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        const bool drop = job->second.state != State::Decoding &&
                          std::find(wanted.begin(), wanted.end(), job->first) == wanted.end();
        if (drop) forget(job->second);
        job = drop ? jobs_.erase(job) : std::next(job);
    }
    queue_.clear();
    next_ = 0;
    for (const Key& key : wanted) {
        // A job kept from before is found again here: a Done one stays ready and a Decoding one
        // runs on, so only Queued ones enter the new queue.
        Job& job = jobs_.try_emplace(key).first->second;
        if (job.state != State::Queued) continue;
        job.target = targets[key];
        queue_.push_back(key);
    }
    changed_.notify_all();
}

void PixelCache::dropAhead() {
    std::lock_guard lock(mutex_);
    dropAllButDecoding();
}

void PixelCache::dropAllButDecoding() {
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        // The worker, and a take() waiting for it, hold an iterator to a Decoding job while the
        // lock is released; erasing the job would leave them dangling.
        const bool drop = job->second.state != State::Decoding;
        if (drop) forget(job->second);
        job = drop ? jobs_.erase(job) : std::next(job);
    }
    queue_.clear();
    next_ = 0;
}

std::optional<PixelCache::Key> PixelCache::drawnFrom(const Key& key) const {
    if (outputScale_ >= 1) return key;
    const auto& [path, w, h] = key;
    // At scale 0.5 a 300 x 200 key asks for 150 x 100, and may get a raster of that size or a
    // larger one, even the 300 x 200 itself.
    const auto size = sizeFor(path, std::max(1, int(std::lround(w * outputScale_))),
                              std::max(1, int(std::lround(h * outputScale_))));
    if (!size) return std::nullopt;
    return Key{path, size->x, size->y};
}

std::optional<SDL_Point> PixelCache::sizeFor(const std::string& path, int w, int h) const {
    auto found = sizes_.find(path);
    if (found == sizes_.end() || w <= 0 || h <= 0) return std::nullopt;
    std::optional<SDL_Point> best;
    const double aspect = double(w) / h;
    // An exact size wins at once, otherwise the fitting raster with the fewest pixels. For 200 x
    // 100, a 300 x 150 raster fits, but 300 x 160 does not: its aspect of 1.875 is 0.125 away from
    // 2, and only 0.06 is allowed.
    for (SDL_Point s : found->second) {
        if (s.x == w && s.y == h) return s;
        if (exactOnly_) continue;
        // A raster a hair smaller draws as well as an exact one; one up to twice the size draws down cleanly.
        bool covers = s.x >= w * 0.97 && s.y >= h * 0.97 && s.x <= w * 2.2 + 1 && s.y <= h * 2.2 + 1;
        bool sameShape = std::abs(double(s.x) / s.y - aspect) <= aspect * 0.03;
        if (covers && sameShape && (!best || s.x * s.y < best->x * best->y)) best = s;
    }
    return best;
}

SurfacePtr PixelCache::decode(const Key& key) const {
    return readQoi(fileFor(folder_, std::get<0>(key), std::get<1>(key), std::get<2>(key)), std::get<1>(key),
                   std::get<2>(key));
}

SurfacePtr PixelCache::take(const std::string& path, int w, int h, SDL_Point needed) {
    // sizes_ is filled only in the constructor, so it is read without the lock. A size the index
    // does not list gives null without a look at the disk.
    auto sizes = sizes_.find(path);
    if (sizes == sizes_.end() ||
        std::none_of(sizes->second.begin(), sizes->second.end(), [&](SDL_Point s) { return s.x == w && s.y == h; }))
        return nullptr;
    const Key key{path, w, h};
    std::unique_lock lock(mutex_);
    auto job = jobs_.find(key);
    if (job != jobs_.end() && job->second.state == State::Decoding) {
        changed_.wait(lock, [&] { return job->second.state == State::Done; });
    }
    if (job != jobs_.end() && job->second.state == State::Done) {
        // Must come before the move: it reads the raster's size from the job, which is empty
        // afterwards.
        forget(job->second);
        SurfacePtr out = std::move(job->second.result);
        jobs_.erase(job);
        changed_.notify_all();  // room for the workers to decode further ahead
        // A picture keeping its proportions fills the size on one side only.
        if (out && (out->w >= needed.x * 0.97 || out->h >= needed.y * 0.97)) return fitted(std::move(out), needed);
        job = jobs_.end();  // shrunk below what this draw needs: decoded again whole
    }
    // Not started yet, or never asked for: this thread does it rather than wait its turn.
    if (job != jobs_.end()) jobs_.erase(job);
    // Decoding unlocked lets the workers go on. The key of an erased job may still stand in
    // queue_, where work() finds no job for it and moves on.
    lock.unlock();
    return decodeFitted(key, needed);
}

SurfacePtr PixelCache::decodeFitted(const Key& key, SDL_Point needed) const {
    if (!reducesTo(key, needed)) return fitted(decode(key), needed);
    return readQoiReduced(fileFor(folder_, std::get<0>(key), std::get<1>(key), std::get<2>(key)), std::get<1>(key),
                          std::get<2>(key), needed);
}

bool PixelCache::reducesTo(const Key& key, SDL_Point needed) const {
    return outputScale_ < 1 && reducedSize({std::get<1>(key), std::get<2>(key)}, needed).has_value();
}

SurfacePtr PixelCache::fitted(SurfacePtr raster, SDL_Point needed) const {
    // At full size a draw keeps the raster it was made from, pixel for pixel.
    if (outputScale_ >= 1) return raster;
    return reducedToNeed(std::move(raster), needed);
}

void PixelCache::forget(Job& job) {
    // Subtracts exactly what work() added when the job was done. A job without a raster, queued or
    // failed, changes nothing.
    if (const SDL_Surface* r = job.result.get()) aheadBytes_ -= size_t(r->h) * size_t(r->pitch);
}

size_t PixelCache::aheadBytes() const {
    std::lock_guard lock(mutex_);
    return aheadBytes_;
}

#if PIROUELLE_RASTER_THREADS
void PixelCache::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // The wait gives back the predicate's value, false only after a stop request, which ends the
    // loop. Only finished rasters count towards the budget.
    while (changed_.wait(lock, stop, [&] { return next_ < queue_.size() && aheadBytes_ < aheadBudget(); })) {
        const Key key = queue_[next_++];
        auto job = jobs_.find(key);
        if (job == jobs_.end() || job->second.state != State::Queued) continue;
        job->second.state = State::Decoding;
        const SDL_Point target = job->second.target;
        lock.unlock();
        SurfacePtr result;
        {
            // Whole-screen pictures decode one at a time: side by side they made a scene load's peak.
            // Made smaller on the way, they never exist whole.
            std::unique_lock large(largeDecode_, std::defer_lock);
            // A 1080 x 1920 raster takes 8,294,400 bytes, over the limit of 2,097,152, so it waits
            // its turn; a 512 x 512 one takes 1,048,576 and does not.
            if (size_t(std::get<1>(key)) * size_t(std::get<2>(key)) * 4 > kLargeRaster && !reducesTo(key, target))
                large.lock();
            result = decodeFitted(key, target);
        }
        lock.lock();
        job->second.result = std::move(result);
        // A failed decode is Done as well, with a null raster, so that a waiting take() wakes; it
        // then tries the decode itself.
        job->second.state = State::Done;
        if (const SDL_Surface* r = job->second.result.get()) aheadBytes_ += size_t(r->h) * size_t(r->pitch);
        changed_.notify_all();
    }
}

#endif

}  // namespace eng

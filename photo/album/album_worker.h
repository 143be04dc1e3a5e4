#pragma once
// Reads the album on its own thread, so that listing a large folder or decoding a photo never holds up a
// frame. The scene asks; the answers wait in a queue that the scene empties every frame.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <stop_token>
#include <thread>
#endif

#include "photo/album/album_folder.h"

namespace pirouelle {

struct AlbumAnswer {
    enum class Kind { Listed, Thumbnail, Photo, Removed };
    Kind kind = Kind::Listed;
    std::string name;                              // the photo (all but Listed)
    std::shared_ptr<const eng::Picture> picture;   // null when it could not be read
    bool removed = false;                          // Removed: whether the photo is gone
    AlbumListing listing;                          // Listed
};

class AlbumWorker {
public:
    AlbumWorker(std::filesystem::path album, size_t maxListed);
    ~AlbumWorker();
    AlbumWorker(const AlbumWorker&) = delete;
    AlbumWorker& operator=(const AlbumWorker&) = delete;

    void list();
    // The thumbnails wanted now, in order; those asked for before and not yet made are dropped.
    void wantThumbnails(std::vector<std::string> photos);
    void wantPhoto(std::string photo);
    void remove(std::string photo);
    std::vector<AlbumAnswer> takeAnswers();
    // Waits (at most the limit) until everything asked is answered: runs driven frame by frame see the
    // same answers at the same frame every time.
    void settle(std::chrono::milliseconds limit);

private:
    struct Job {
        AlbumAnswer::Kind kind;
        std::string name;
    };
    bool popJob(Job& job);  // with the lock held
    AlbumAnswer work(const Job& job) const;
    void answer(AlbumAnswer a);
#ifndef __EMSCRIPTEN__
    bool nextJob(std::stop_token stop, Job& job);
    void run(std::stop_token stop);
#else
    // The page has no threads: each frame that takes the answers does one job first.
    void workOne();
#endif

    const std::filesystem::path album_;
    const size_t maxListed_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::deque<Job> urgent_;                // removals, listings and whole photos, in the order asked
    std::deque<std::string> thumbnails_;
    std::vector<AlbumAnswer> answers_;
#ifndef __EMSCRIPTEN__
    std::jthread thread_;  // last: it starts once everything above exists
#endif
};

}  // namespace pirouelle

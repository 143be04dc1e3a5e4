/*
 * Queues album jobs from the scene and hands back finished answers. Callers push into one of two
 * queues and wake the thread, whose loop in run() takes a job, does the file work unlocked and
 * stores the answer for takeAnswers(). Under Emscripten there is no thread, and takeAnswers() and
 * settle() drive the same steps themselves. The mutex covers both queues, the answers and the busy
 * flag, which together tell settle() when nothing is left to do.
 */
#include "photo/album/album_worker.h"

#include <utility>

namespace pirouelle {

AlbumWorker::AlbumWorker(std::filesystem::path album, size_t maxListed)
    : album_(std::move(album)), maxListed_(maxListed) {
    eng::preparePngCodec();  // before the thread, so the two never race to load it
#ifndef __EMSCRIPTEN__
    thread_ = std::jthread([this](std::stop_token s) { run(s); });
#endif
}

AlbumWorker::~AlbumWorker() {
#ifndef __EMSCRIPTEN__
    // Jobs still queued are abandoned, but one in progress finishes, because the jthread member
    // joins as it is destroyed.
    thread_.request_stop();
    wake_.notify_all();
#endif
}

void AlbumWorker::list() {
    {
        std::lock_guard lock(mutex_);
        urgent_.push_back({AlbumAnswer::Kind::Listed, {}});
    }
    wake_.notify_one();
}

void AlbumWorker::wantThumbnails(std::vector<std::string> photos) {
    {
        std::lock_guard lock(mutex_);
        // A thumbnail job already taken from the queue is not recalled; its answer still arrives.
        thumbnails_.assign(std::make_move_iterator(photos.begin()), std::make_move_iterator(photos.end()));
    }
    wake_.notify_one();
}

void AlbumWorker::wantPhoto(std::string photo) {
    {
        std::lock_guard lock(mutex_);
        urgent_.push_back({AlbumAnswer::Kind::Photo, std::move(photo)});
    }
    wake_.notify_one();
}

void AlbumWorker::remove(std::string photo) {
    {
        std::lock_guard lock(mutex_);
        urgent_.push_back({AlbumAnswer::Kind::Removed, std::move(photo)});
    }
    wake_.notify_one();
}

std::vector<AlbumAnswer> AlbumWorker::takeAnswers() {
#ifdef __EMSCRIPTEN__
    // Must come before the lock below, since workOne() locks the same non-recursive mutex.
    workOne();
#endif
    std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
}

void AlbumWorker::settle(std::chrono::milliseconds limit) {
#ifdef __EMSCRIPTEN__
    while (!urgent_.empty() || !thumbnails_.empty()) workOne();
#else
    std::unique_lock lock(mutex_);
    // The busy flag matters because a job being worked on is in neither queue.
    idle_.wait_for(lock, limit, [this] { return !busy_ && urgent_.empty() && thumbnails_.empty(); });
#endif
}

bool AlbumWorker::popJob(Job& job) {
    if (urgent_.empty() && thumbnails_.empty()) return false;
    // Set under the same lock as the pop, so settle() cannot catch the gap between the two.
    busy_ = true;
    // Thumbnails wait until no urgent job is left, so opening a photo overtakes a long row of
    // them.
    if (!urgent_.empty()) {
        job = std::move(urgent_.front());
        urgent_.pop_front();
    } else {
        job = {AlbumAnswer::Kind::Thumbnail, std::move(thumbnails_.front())};
        thumbnails_.pop_front();
    }
    return true;
}

void AlbumWorker::answer(AlbumAnswer a) {
    {
        std::lock_guard lock(mutex_);
        answers_.push_back(std::move(a));
        busy_ = false;
    }
    idle_.notify_all();
}

#ifndef __EMSCRIPTEN__
bool AlbumWorker::nextJob(std::stop_token stop, Job& job) {
    std::unique_lock lock(mutex_);
    // False means a stop was requested while both queues were empty.
    if (!wake_.wait(lock, stop, [this] { return !urgent_.empty() || !thumbnails_.empty(); })) return false;
    return popJob(job);
}
#endif

AlbumAnswer AlbumWorker::work(const Job& job) const {
    AlbumAnswer a;
    a.kind = job.kind;
    a.name = job.name;
    switch (job.kind) {
        case AlbumAnswer::Kind::Listed: a.listing = listAlbum(album_, maxListed_); break;
        case AlbumAnswer::Kind::Thumbnail:
            if (auto p = thumbnail(album_, job.name)) a.picture = std::make_shared<const eng::Picture>(std::move(*p));
            break;
        case AlbumAnswer::Kind::Photo:
            // A name with a slash is not read, and its answer carries no picture, like a photo
            // that failed to decode.
            if (job.name.find('/') == std::string::npos)
                if (auto p = eng::readPng(album_ / job.name)) a.picture = std::make_shared<const eng::Picture>(std::move(*p));
            break;
        case AlbumAnswer::Kind::Removed: a.removed = removePhoto(album_, job.name); break;
    }
    return a;
}

#ifndef __EMSCRIPTEN__
void AlbumWorker::run(std::stop_token stop) {
    Job job;
    while (!stop.stop_requested() && nextJob(stop, job)) answer(work(job));
}
#else
void AlbumWorker::workOne() {
    Job job;
    bool found = false;
    {
        std::lock_guard lock(mutex_);
        found = popJob(job);
    }
    if (found) answer(work(job));
}
#endif

}  // namespace pirouelle

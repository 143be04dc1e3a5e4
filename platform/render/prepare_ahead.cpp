#include "platform/render/prepare_ahead.h"

#include <algorithm>
#include <functional>
#include <future>
#include <system_error>
#include <memory>
#include <utility>

#include "platform/render/drawable.h"
#include "platform/text/text_system.h"

namespace eng {

#ifndef __EMSCRIPTEN__
namespace {
constexpr size_t kMaxHelpers = 3;
// Below this a helper's start and its twin's font opening cost more than they save.
constexpr size_t kLeastShared = 160;

struct Share {
    size_t work = 0;
    std::vector<Drawable*> items;
};

// The largest first, each to the share with the least so far.
std::vector<Share> shared(std::vector<std::pair<size_t, Drawable*>> jobs, size_t count) {
    std::stable_sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Share> shares(count);
    for (const auto& [work, d] : jobs) {
        Share& s = *std::min_element(shares.begin(), shares.end(),
                                     [](const Share& a, const Share& b) { return a.work < b.work; });
        s.work += work;
        s.items.push_back(d);
    }
    return shares;
}

// A helper thread for the share, or the share done here when no thread can be had.
std::future<void> onHelper(std::function<void()> share) {
    try {
        return std::async(std::launch::async, share);
    } catch (const std::system_error&) {
        share();
        return {};
    }
}
}  // namespace
#endif

AheadPreparer::AheadPreparer() = default;
AheadPreparer::~AheadPreparer() = default;

void AheadPreparer::prepare(const std::vector<Drawable*>& drawables, TextSystem& system, float outputScale) {
#ifdef __EMSCRIPTEN__
    (void)drawables, (void)system, (void)outputScale;  // no helper threads: each draw prepares its own
#else
    if (!system.ready()) return;
    std::vector<std::pair<size_t, Drawable*>> jobs;
    size_t total = 0;
    for (Drawable* d : drawables)
        if (const size_t work = d->preparingAhead(system, outputScale)) {
            jobs.emplace_back(work, d);
            total += work;
        }
    const size_t count = std::min({jobs.size(), kMaxHelpers + 1, total / kLeastShared});
    if (count < 2) return;  // the draws prepare as fast themselves
    const auto shares = shared(std::move(jobs), count);
    // Twins are made and dropped on this thread: SDL_ttf counts its users without a lock.
    if (twinsOf_ != system.fontFiles()) twins_.clear();
    twinsOf_ = system.fontFiles();
    while (twins_.size() + 1 < shares.size()) twins_.push_back(system.twin());
    std::vector<std::future<void>> helpers;
    for (size_t i = 1; i < shares.size(); ++i)
        helpers.push_back(onHelper([this, &shares, i, outputScale] {
            for (Drawable* d : shares[i].items) d->prepare(*twins_[i - 1], outputScale);
        }));
    for (Drawable* d : shares[0].items) d->prepare(system, outputScale);
    for (auto& h : helpers)
        if (h.valid()) h.get();
    for (auto& t : twins_) system.adopt(*t);
#endif
}

}  // namespace eng

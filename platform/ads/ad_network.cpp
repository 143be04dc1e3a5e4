/*
 * Simulates an advertising network inside the process: a request is decided by the fill setting,
 * takes a fixed time to load, and a loaded unit is shown as a full-screen overlay. Time moves only
 * in update(), which counts down the banner, the loading units and the shown advert. Outcomes go
 * through post() and run at the end of update(), so they arrive after the caller's own call has
 * returned; opening is the exception, called directly from show(). While an advert is open, the
 * renderer overlay and the input capture point back at this object, and closeCurrent() releases
 * both.
 */
#include "platform/ads/ad_network.h"

#include <algorithm>

#include "platform/ads/banner.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace eng {

namespace {
// Used for both the drawing and the hit test, so the two stay in step.
const SDL_Rect kCloseButton{950, 40, 100, 100};
constexpr double kEndHold = 1.0;  // a watched advert stays this long after its countdown, then closes
}  // namespace

AdNetwork::AdNetwork(Engine& engine, AdFill fill, double share)
    : engine_(engine), fill_(fill), share_(share), rng_(engine.makeRandom("adverts")) {}

// The overlay and capture callbacks hold a raw this, so they must be dropped before the object
// goes.
AdNetwork::~AdNetwork() {
    engine_.renderer().reserveStrip(0, nullptr);
    engine_.renderer().setOverlay(nullptr);
    engine_.input().setCapture(nullptr);
}

void AdNetwork::initialize(std::function<void()> done) {
    initialized_ = true;
    if (done) post(std::move(done));
}

void AdNetwork::setFill(AdFill fill, double share) {
    fill_ = fill;
    share_ = share;
}

bool AdNetwork::fills() {
    switch (fill_) {
        case AdFill::All: return true;
        case AdFill::None: return false;
        // The draw starts at 0 and the test is strict, so a share of 0 fills nothing; 0.25 fills
        // about one request in four.
        case AdFill::Share: return std::uniform_real_distribution<double>(0, 1)(rng_) < share_;
    }
    return false;
}

void AdNetwork::showBanner(const std::string& unitId) {
    ++requests_;
    // bannerLeft_ rests at -1, so zero or more means a load is running. An unfilled request
    // changes neither value, and a later call may try again.
    if (bannerLoaded_ || bannerLeft_ >= 0) return;  // one banner a run
    if (fills()) bannerLeft_ = kLoadSeconds;
}

void AdNetwork::load(const std::shared_ptr<AdUnit>& unit) {
    if (!unit) return;
    ++requests_;
    if (!fills()) {
        unit->state_ = AdUnit::State::Failed;
        auto u = unit;
        // The captured pointer keeps the unit alive until its event has run, even if the caller
        // lets go of it.
        post([u] { if (u->events.failedToLoad) u->events.failedToLoad(); });
        return;
    }
    unit->state_ = AdUnit::State::Loading;
    unit->loadLeft_ = kLoadSeconds;
    loading_.push_back(unit);
}

void AdNetwork::show(const std::shared_ptr<AdUnit>& unit) {
    if (!unit) return;
    // One advert can be open at a time. A loaded unit refused here keeps its state and can be
    // shown later.
    if (!unit->isLoaded() || current_) {
        auto u = unit;
        post([u] { if (u->events.failedToShow) u->events.failedToShow(); });
        return;
    }
    // Leaving Loaded means each further showing needs a new load().
    unit->state_ = AdUnit::State::Shown;
    current_ = unit;
    shownFor_ = 0;
    rewarded_ = false;
    if (unit->events.opening) unit->events.opening();
    engine_.renderer().setOverlay([this](SDL_Renderer* r) { drawOverlay(r); });
    engine_.input().setCapture([this](int phase, Vec2 p) { onPointer(phase, p); });
}

void AdNetwork::closeCurrent() {
    if (!current_) return;
    // The copy keeps the unit alive for its closed event. With current_ cleared, a second call
    // returns early, so the event is posted once a showing.
    auto u = current_;
    current_.reset();
    engine_.renderer().setOverlay(nullptr);
    engine_.input().setCapture(nullptr);
    // The reward event, when earned, always comes before the closed event.
    post([u] { if (u->events.closed) u->events.closed(); });
}

void AdNetwork::onPointer(int phase, Vec2 p) {
    if (phase != 2) return;
    if (p.x >= kCloseButton.x && p.x <= kCloseButton.x + kCloseButton.w && p.y >= kCloseButton.y &&
        p.y <= kCloseButton.y + kCloseButton.h)
        closeCurrent();
}

void AdNetwork::post(std::function<void()> f) { queue_.push_back(std::move(f)); }

void AdNetwork::update(double dt) {
    if (bannerLeft_ >= 0) {
        // The step that goes below zero finishes the load, and the negative value then keeps this
        // block from running again.
        bannerLeft_ -= dt;
        if (bannerLeft_ < 0) {
            // A shown banner stays for the rest of the run, in its strip below the design screen.
            bannerLoaded_ = true;
            Renderer& renderer = engine_.renderer();
            renderer.reserveStrip(kBannerStrip, [&renderer](SDL_Renderer* r, const SDL_Rect& strip) {
                drawBanner(r, renderer.text(), strip);
            });
        }
    }
    for (auto it = loading_.begin(); it != loading_.end();) {
        auto u = *it;
        u->loadLeft_ -= dt;
        // The tolerance absorbs rounding: five steps of 0.1 taken from 0.5 leave a tiny positive
        // remainder, which would cost another frame.
        if (u->loadLeft_ <= 1e-9) {
            u->state_ = AdUnit::State::Loaded;
            post([u] { if (u->events.loaded) u->events.loaded(); });
            it = loading_.erase(it);
        } else {
            ++it;
        }
    }
    if (current_) {
        shownFor_ += dt;
        double length = current_->type() == AdType::Rewarded ? kRewardSeconds : kInterstitialSeconds;
        // rewarded_ lets this run once a showing; for an interstitial it is set without an event.
        if (!rewarded_ && shownFor_ >= length) {
            rewarded_ = true;
            if (current_->type() == AdType::Rewarded) {
                auto u = current_;
                post([u] { if (u->events.earnedReward) u->events.earnedReward(); });
            }
        }
        // A rewarded advert closes itself after 5 + 1 = 6 seconds, an interstitial after 4.
        if (shownFor_ >= length + kEndHold) closeCurrent();
    }
    // Handlers may post more events (a new request); those wait for the next frame.
    auto batch = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied before handlers add to it.
    // Looping over batch also keeps their push_back from invalidating the iteration.
    queue_.clear();
    for (auto& f : batch) f();
}

void AdNetwork::drawOverlay(SDL_Renderer* r) {
    if (!current_) return;
    const int w = int(kDesignWidth);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 40, 24, 56, 255);
    // A full-screen advert covers the banner's strip too.
    SDL_Rect all{0, 0, w, int(engine_.renderer().logicalSize().y)};
    SDL_RenderFillRect(r, &all);
    // A simple poster: bands of colour that drift, so the advert visibly plays.
    int shift = int(shownFor_ * 120) % 240;
    // Bands slide by shift / 2, from 0 to 119 pixels, which is one spacing of 120. The extra band
    // at -1 enters at the top once it reaches 300.
    for (int i = -1; i < 10; ++i) {
        SDL_Rect band{0, 360 + i * 120 + shift / 2, w, 60};
        if (band.y < 300 || band.y > 1500) continue;
        SDL_SetRenderDrawColor(r, Uint8(200 - i * 8), Uint8(120 + i * 10), 220, 255);
        SDL_RenderFillRect(r, &band);
    }
    double length = current_->type() == AdType::Rewarded ? kRewardSeconds : kInterstitialSeconds;
    // Capped so the bar stays full during the end hold; 2.5 of 5 seconds gives 400 of 800 pixels.
    double done = std::min(1.0, shownFor_ / length);
    SDL_Rect barBack{140, 1700, 800, 40};
    SDL_SetRenderDrawColor(r, 90, 70, 110, 255);
    SDL_RenderFillRect(r, &barBack);
    SDL_Rect bar{140, 1700, int(800 * done), 40};
    SDL_SetRenderDrawColor(r, 255, 200, 90, 255);
    SDL_RenderFillRect(r, &bar);
    // Close button.
    SDL_SetRenderDrawColor(r, 255, 255, 255, 230);
    SDL_RenderFillRect(r, &kCloseButton);
    SDL_SetRenderDrawColor(r, 60, 40, 70, 255);
    // Nine lines, each a pixel further along, thicken both strokes of the cross.
    for (int t = -4; t <= 4; ++t) {
        SDL_RenderDrawLine(r, kCloseButton.x + 25 + t, kCloseButton.y + 25, kCloseButton.x + 75 + t, kCloseButton.y + 75);
        SDL_RenderDrawLine(r, kCloseButton.x + 75 + t, kCloseButton.y + 25, kCloseButton.x + 25 + t, kCloseButton.y + 75);
    }
}

}  // namespace eng

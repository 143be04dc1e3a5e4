#pragma once
// The local advertising network: adverts per ad unit identifier, loaded by a request and shown as a
// full-screen picture with a countdown. A rewarded advert earns its reward when the countdown ends; the
// close button lets the player leave early without it. Fill is a setting: all, none, or a share.
// Events are delivered on the main thread, from the frame loop.
#include <SDL.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/engine.h"

namespace eng {

struct AdEvents {
    std::function<void()> loaded, failedToLoad, opening, closed, earnedReward, failedToShow, leavingApplication;
};

enum class AdType { Interstitial, Rewarded };

class AdUnit {
public:
    AdUnit(AdType type, std::string unitId) : type_(type), unitId_(std::move(unitId)) {}
    AdType type() const { return type_; }
    const std::string& unitId() const { return unitId_; }
    bool isLoaded() const { return state_ == State::Loaded; }
    bool isLoading() const { return state_ == State::Loading; }
    AdEvents events;

private:
    friend class AdNetwork;
    enum class State { New, Loading, Loaded, Failed, Shown };
    AdType type_;
    std::string unitId_;
    State state_ = State::New;
    double loadLeft_ = 0;
};

class AdNetwork {
public:
    static constexpr double kLoadSeconds = 0.5;       // time a request takes to fill
    static constexpr double kRewardSeconds = 5.0;     // a rewarded advert's countdown
    static constexpr double kInterstitialSeconds = 3.0;

    AdNetwork(Engine& engine, AdFill fill, double share);
    ~AdNetwork();

    void initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }
    void showBanner(const std::string& unitId);
    bool bannerShown() const { return bannerLoaded_; }

    // Starts loading; the outcome arrives later as the unit's loaded or failedToLoad event.
    void load(const std::shared_ptr<AdUnit>& unit);
    // Opens a loaded advert full screen; showing one that is not loaded reports failedToShow.
    void show(const std::shared_ptr<AdUnit>& unit);
    bool showing() const { return static_cast<bool>(current_); }
    // The close button: an advert closed before its countdown ends earns nothing.
    void closeCurrent();

    void setFill(AdFill fill, double share = 1.0);
    int requestCount() const { return requests_; }

    // Advances loads and the shown advert; delivers events.
    void update(double dt);

private:
    void post(std::function<void()> f);
    void drawOverlay(SDL_Renderer* r);
    void onPointer(int phase, Vec2 screen);
    bool fills();

    Engine& engine_;
    AdFill fill_;
    double share_;
    std::mt19937 rng_;
    bool initialized_ = false;
    bool bannerLoaded_ = false;
    double bannerLeft_ = -1;
    std::vector<std::shared_ptr<AdUnit>> loading_;
    std::shared_ptr<AdUnit> current_;
    double shownFor_ = 0;
    bool rewarded_ = false;
    std::vector<std::function<void()>> queue_;
    int requests_ = 0;
};

}  // namespace eng

// The shop's two free rewards, each taken for an advert and then resting, and the hub's reward window.
#include "core/ads/advert.h"
#include "core/clock_text.h"
#include "core/progress/progress_tables.h"
#include "core/state/stored_date.h"
#include "core/view.h"
#include "hub/shop.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

namespace {

// The advert mark on a take button moves only while the button can be pressed.
void switchAnimation(eng::GameObject* o, bool on) {
    // A null object and one without an Animator are both passed over, so a mark may be left unset.
    if (auto* a = o ? o->get<eng::Animator>() : nullptr) a->setEnabled(on);
}

}  // namespace

void Shop::restoreTimedRewards() {
    auto& store = hub.engine().store();
    auto& clock = hub.engine().clock();
    if (store.has("TimeBuy1")) {
        // At level index 0 the rest is 30 * 60 = 1800 seconds; once 1800 have passed the window is
        // due, unless a present is waiting.
        int64_t wait = int64_t(timeBuyMinute1[ProgressTables::levelIndex(hub.progress.level)]) * 60;
        if (wait - secondsSinceStored(store, clock, "TimeBuy1") <= 0 && store.getString("Present") != "true")
            hub.engine().routines().start(hub.object(), ieAppearRewWind());
    } else {
        // With no stored time the rest starts now, so a new player waits the full time first.
        store.setString("TimeBuy1", clock.nowText());
    }
    if (!store.has("TimeBuy2")) store.setString("TimeBuy2", clock.nowText());
}

eng::Routine Shop::ieTimeBuy1() { return ieTimeBuy(1); }
eng::Routine Shop::ieTimeBuy2() { return ieTimeBuy(2); }

// Reward 1 pays coins, reward 2 crystals.
eng::Routine Shop::ieTimeBuy(int reward) {
    const bool coins = reward == 1;
    // Read once, so a level gained while the routine waits changes neither its amount nor its rest
    // time until it is started again.
    const size_t level = ProgressTables::levelIndex(hub.progress.level);
    eng::GameObject* cover = coins ? shadowBuy1 : shadowBuy2;
    eng::GameObject* take = coins ? btnGetBuy1 : btnGetBuy2;
    eng::GameObject* mark = coins ? videoBuy1 : videoBuy2;
    eng::GameObject* countdown = coins ? timeBuy1 : timeBuy2;
    eng::Engine& e = hub.engine();
    const int64_t elapsed = secondsSinceStored(e.store(), e.clock(), coins ? "TimeBuy1" : "TimeBuy2");
    const int64_t wait = int64_t(coins ? timeBuyMinute1[level] : timeBuyMinute2[level]) * 60;
    view::setText(coins ? txtCountBuy1 : txtCountBuy2,
                  std::to_string(coins ? countCoinBuy1[level] : countCrystallBuy2[level]));
    // With 1800 to wait and 1790 elapsed, the loop shows 10 down to 1, counting its own one-second
    // waits without rereading the clock. A finished rest skips it.
    if (wait - elapsed > 0) {
        view::show(cover);
        view::hide(take);
        switchAnimation(mark, false);
        for (int64_t left = wait - elapsed; left > 0; --left) {
            view::setText(countdown, clockText(int(left)));
            co_await eng::seconds(1);
        }
    }
    view::hide(cover);
    // The rest is over, but the take button stays hidden until there is a shop advert to pay with.
    if (!(hub.ad && hub.ad->getActiveShop())) {
        view::hide(take);
        switchAnimation(mark, false);
        co_await eng::waitUntil([this] { return hub.ad && hub.ad->getActiveShop(); });
    }
    view::show(take);
    switchAnimation(mark, true);
}

eng::Routine Shop::ieAppearRewWind() {
    // Started while the hub is still starting up, when the advert may not be ready yet. The level
    // is read after the wait, so the amount fits the level of that moment.
    co_await eng::waitUntil([this] { return hub.ad && hub.ad->getActiveShop(); });
    view::setText(txtWindowCountPresent, std::to_string(countCoinBuy1[ProgressTables::levelIndex(hub.progress.level)]));
    view::show(BuyWindowPresent);
}

}  // namespace pirouelle

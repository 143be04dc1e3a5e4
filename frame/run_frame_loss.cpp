// A lost run: the interstitial on some losses, the lose panel, the continue offer and its countdown,
// the rewarded advert's outcome, the restart plate.
#include <string>

#include "core/view.h"
#include "frame/run_frame.h"
#include "platform/engine/engine.h"

namespace pirouelle {

namespace {
constexpr int kOfferTicks = 600;     // each at least 0.01 s and one frame
constexpr int kNoThanksTick = 240;   // the no-thanks button joins the number 6
// Over 600 ticks this adds up to 0.9996, so the ring is practically full when the offer runs out.
constexpr float kFillPerTick = 0.001666f;
}  // namespace

// Decides from the count before this loss is added. With Even, counts 0, 2 and 4 qualify; with the
// other rule 1, 2, 4 and 5 do, and multiples of 3 don't. Nothing is due unless an interstitial is
// already loaded.
bool RunFrame::interstitialDue() const {
    if (!ad || !ad->getLoadedInterstitial()) return false;
    return data_.interstitial == InterstitialRule::Even ? countLoseAds % 2 == 0 : countLoseAds % 3 != 0;
}

void RunFrame::endLostRun() {
    engine().releaseWorld();
    state_ = State::Lost;
    const bool interstitial = interstitialDue();
    // Raised after the decision and on every loss, interstitial or not, so the pattern keeps
    // advancing when no advert was loaded.
    ++countLoseAds;
    if (!interstitial) return showLosePanel();
    if (data_.interstitialDelay > 0) {
        engine().routines().start(object(), delayedInterstitial());
        return;
    }
    // The panel isn't opened on this path; afterInterLose does that, provided the state is still
    // Lost.
    ad->ObView();
    ad->loadOb();
}

eng::Routine RunFrame::delayedInterstitial() {
    co_await eng::seconds(data_.interstitialDelay);
    if (!ad) co_return;
    // Tested again because the loaded advert may be gone after the wait; the panel then opens at
    // once.
    if (!ad->getLoadedInterstitial()) {
        showLosePanel();
        co_return;
    }
    ad->ObView();
    ad->loadOb();
}

void RunFrame::afterInterLose() {
    if (state_ != State::Lost) return;
    showLosePanel();
}

void RunFrame::showLosePanel() {
    view::show(panelLose);
    onLosePanel();
    if (ad && ad->getActiveGame() && continueOffered()) {
        view::show(WindowContinue);
        view::show(txtContinue);
        view::hide(txtLost);
        view::hide(netSpasibo);
        view::hide(panelZanovo);
        startRoutine(numcont, numContAd());
        return;
    }
    declineOffer();
}

eng::Routine RunFrame::numContAd() {
    playEffects(gameover);
    view::setFill(ringAd, 0);
    view::setText(numAd, "10");
    int tick = 1, next = 9;
    while (tick <= kOfferTicks) {
        view::setFill(ringAd, view::fill(ringAd) + kFillPerTick);
        co_await eng::seconds(0.01);
        ++tick;
        // tick is already raised here: 60 writes 9, 240 writes 6 and 600 writes 0, after which the
        // loop ends.
        if (tick % 60 == 0) view::setText(numAd, std::to_string(next--));
        if (tick == kNoThanksTick) view::show(netSpasibo);
    }
    // Cleared before declining, since with resetOnDecline that path reaches stopCountdown, which
    // would otherwise stop the routine still running this code.
    numcont = {};
    declineOffer();
}

void RunFrame::stopCountdown() {
    if (numcont) engine().routines().stop(numcont);
    numcont = {};
}

void RunFrame::showReward() {
    stopCountdown();
    if (ad) ad->ShowGame();
}

void RunFrame::pollGameAdvert() {
    if (!ad || !ad->rewFlagGame) return;
    // rewFlagGame says an outcome is waiting, flagGame that it earned the continue. The flags are
    // cleared before acting, so the next poll doesn't handle the same outcome twice.
    if (ad->flagGame) {
        ad->flagGame = ad->rewFlagGame = false;
        contAfterReward();
        return;
    }
    ad->rewFlagGame = false;
    if (data_.newRewardOnDecline) ad->CreateAndLoadRewardedAdGame();
    declineOffer();
}

void RunFrame::contAfterReward() {
    if (data_.newRewardOnContinue && ad) ad->CreateAndLoadRewardedAdGame();
    // The run goes on in view: nothing of a pause opened before the loss stays over it.
    view::hide(panelLose);
    view::hide(panelPause);
    view::hide(panelMain);
    state_ = State::Running;
    reopenPause();
    onContinue();
}

void RunFrame::btnNet() {
    stopCountdown();
    declineOffer();
}

void RunFrame::declineOffer() {
    if (data_.resetOnDecline) return closeContinuePanel();
    showRestartPlate();
}

void RunFrame::closeContinuePanel() {
    stopCountdown();
    // The reset comes first, so the plate and its state are set last, whatever onReset touches.
    if (data_.resetOnDecline) onReset();
    showRestartPlate();
}

void RunFrame::showRestartPlate() {
    view::hide(txtContinue);
    view::show(txtLost);
    view::hide(WindowContinue);
    view::hide(netSpasibo);
    view::show(panelZanovo);
    state_ = State::RestartPlate;
}

}  // namespace pirouelle

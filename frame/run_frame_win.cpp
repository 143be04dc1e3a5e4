// A won run: the stored switch and date, the winner panel and its draw, the payment, the experience,
// the after-run panels with the lock countdown; sounds.
#include <random>
#include <string>
#include <utility>

#include "core/clock_text.h"
#include "core/progress/progress_tables.h"
#include "core/view.h"
#include "frame/run_frame.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

namespace {
}  // namespace

// The draw has to precede storeWinnerReward, which banks the collected amounts the draw fills in.
// All of it is stored before the winner panel opens; the later routines just show it.
void RunFrame::storeRunWon() {
    storeGamePlayed();
    markRunWon();
    drawWinner();
    storeWinnerReward();
    storeExperience();
}

// For a run whose amounts are already known: they take the place of the draw.
void RunFrame::storeRunWon(int coins, int crystals) {
    collectedCoins = coins;
    collectedCrystals = crystals;
    storeGamePlayed();
    markRunWon();
    storeWinnerReward();
    storeExperience();
}

void RunFrame::storeGamePlayed() {
    auto& store = engine().store();
    store.setString(data_.dateKey, engine().clock().nowText());
    // Stays like this until timeee writes "open" at the end of the lock countdown.
    store.setString(data_.switchKey, "close");
}

void RunFrame::markRunWon() {
    state_ = State::Won;
    runFinished_ = true;
}

void RunFrame::drawWinner() {
    // The upper bound is exclusive: with drawEnd 4 the draw gives 1 to 3 and tWinner 0 to 2. The
    // pay rule below wants the drawn number itself, hence its + 1.
    tWinner = eng::draw(r, 1, data_.drawEnd) - 1;
    const size_t i = size_t(ProgressTables::levelIndex(progress.level));
    const bool crystals = data_.drawPaysCrystals(tWinner + 1);
    collectedCoins = crystals ? 0 : listCoin[i];
    collectedCrystals = crystals ? crystallRewLevel[i] : 0;
}

void RunFrame::storeWinnerReward() {
    // Keeps what the bank calls returned, so rewardWinner can show those amounts later.
    winnerPaid_ = {progress.bankCoin(collectedCoins), progress.bankCrystall(collectedCrystals)};
}

void RunFrame::storeExperience() {
    // An empty award is what later sends awardExperience to finishedAward.
    if (progress.progressionFinished()) storedAward_.reset();
    else storedAward_ = progress.storeWonRun();
}

void RunFrame::openPanelWinner() {
    if (data_.winner == WinnerKind::Collected) {
        // With nothing collected there is nothing to claim: the panel is skipped and the routine
        // goes straight on to the experience.
        if (collectedCoins == 0 && collectedCrystals == 0) {
            engine().routines().start(object(), rewardWinner());
            return;
        }
        view::setText(countTxtWinCoin, std::to_string(collectedCoins));
        view::setText(countTxtWinCryst, std::to_string(collectedCrystals));
    } else {
        const bool crystals = collectedCrystals > 0;
        view::setText(countTxtWin, std::to_string(crystals ? collectedCrystals : collectedCoins));
        view::setPicture(imageValueWin, crystals ? crystallSprite : cointSprite);
    }
    view::show(panelWinnerCount);
}

void RunFrame::getRewardWinner() {
    view::hide(panelWinnerCount);
    playEffects(bril4);
    engine().routines().start(object(), rewardWinner());
}

// Everything was stored with the win; the counters count it in here.
eng::Routine RunFrame::rewardWinner() {
    // Taking the pair out leaves zeros behind, so the same payment isn't handed to the counters
    // twice.
    const auto [coins, crystals] = std::exchange(winnerPaid_, {});
    if (data_.winner == WinnerKind::Collected) {
        if (collectedCoins > 0) {
            view::playEffect(coinEffect);
            progress.showBankedCoin(coins);
            // Waits even when no crystals follow, which also holds back the experience.
            co_await eng::seconds(data_.waitAfterCoins);
        }
        if (collectedCrystals > 0) {
            view::playEffect(crystallEffect);
            progress.showBankedCrystall(crystals);
        }
    } else if (collectedCrystals > 0) {
        view::playEffect(crystallEffect);
        progress.showBankedCrystall(crystals);
        if (data_.waitAfterCrystals > 0) co_await eng::seconds(data_.waitAfterCrystals);
    } else {
        view::playEffect(coinEffect);
        progress.showBankedCoin(coins);
    }
    awardExperience();
}

void RunFrame::awardExperience() {
    if (storedAward_) {
        // The award leaves the member as it is handed over, so a second call would find none and
        // go to finishedAward.
        engine().routines().start(object(), progress.showWonRun(*std::exchange(storedAward_, std::nullopt)));
        return;
    }
    engine().routines().start(object(), finishedAward());
}

eng::Routine RunFrame::finishedAward() {
    co_await eng::seconds(1);
    afterRunPanels();
}

void RunFrame::closeindowEndGame() { progress.closeindowEndGame(); }

void RunFrame::afterRunPanels() {
    state_ = State::AfterRun;
    startRoutine(lockCountdown, timeee());
    view::hide(beginBtn);
    view::show(panelStart);
    view::show(panelMain);
    view::hide(panelPause);
    view::show(timePanel);
    onAfterRunPanels();
}

std::string RunFrame::clockText(int seconds) { return lockClockText(seconds); }

eng::Routine RunFrame::timeee() {
    int left = data_.lockSeconds;
    view::setText(txtTime, clockText(left));
    co_await eng::seconds(1);
    // With lockSeconds 3 the texts are 3, 2, 1 and 0, one second apart. The zero gets no full
    // second, just the half second below, so the lock opens after about 3.5 s.
    while (left > 0) {
        view::setText(txtTime, clockText(--left));
        if (left > 0) co_await eng::seconds(1);
    }
    co_await eng::seconds(0.5);
    // Written before the reload or the button, so the switch is already open when the scene loads
    // again.
    engine().store().setString(data_.switchKey, "open");
    lockCountdown = {};
    if (data_.reloadAtLockEnd) {
        engine().scenes().load(data_.scene);
        co_return;
    }
    view::show(beginBtn);
    view::hide(timePanel);
    state_ = State::Start;
}

void RunFrame::playBtnSound() {
    std::uniform_int_distribution<int> pitch(95, 117);
    // Gives a pitch from 0.95 to 1.17 in steps of 0.01, so repeated presses vary.
    view::setPitch(pressBtnAudio, float(pitch(soundRandom_)) / 100.0f);
    view::playSource(pressBtnAudio);
}

void RunFrame::playEffects(const std::string& clip) { view::playOneShot(effectsAudio, clip); }

}  // namespace pirouelle

// A won run: the stored switch and date, the winner panel and its draw, the payment, the experience,
// the after-run panels with the lock countdown; sounds.
#include <random>
#include <string>

#include "core/clock_text.h"
#include "core/progress/progress_tables.h"
#include "core/view.h"
#include "frame/run_frame.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

namespace {
int drawIn(std::mt19937& r, int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(r); }
}  // namespace

void RunFrame::storeRunWon() {
    storeGamePlayed();
    markRunWon();
}

void RunFrame::storeGamePlayed() {
    auto& store = engine().store();
    store.setString(data_.dateKey, engine().clock().nowText());
    store.setString(data_.switchKey, "close");
}

void RunFrame::markRunWon() {
    state_ = State::Won;
    runFinished_ = true;
}

void RunFrame::openPanelWinner() {
    const int d = drawIn(r, 1, data_.drawEnd);
    tWinner = d - 1;
    const size_t i = size_t(ProgressTables::levelIndex(progress.level));
    const bool crystals = data_.drawPaysCrystals(d);
    view::setText(countTxtWin, std::to_string(crystals ? crystallRewLevel[i] : listCoin[i]));
    view::setPicture(imageValueWin, crystals ? crystallSprite : cointSprite);
    view::show(panelWinnerCount);
}

void RunFrame::openPanelWinner(int coins, int crystals) {
    collectedCoins = coins;
    collectedCrystals = crystals;
    if (coins == 0 && crystals == 0) {
        engine().routines().start(object(), rewardWinner());
        return;
    }
    view::setText(countTxtWinCoin, std::to_string(coins));
    view::setText(countTxtWinCryst, std::to_string(crystals));
    view::show(panelWinnerCount);
}

void RunFrame::getRewardWinner() {
    view::hide(panelWinnerCount);
    playEffects(bril4);
    engine().routines().start(object(), rewardWinner());
}

eng::Routine RunFrame::rewardWinner() {
    if (data_.winner == WinnerKind::Collected) {
        if (collectedCoins > 0) {
            view::playEffect(coinEffect);
            progress.addCoin(collectedCoins);
            co_await eng::seconds(data_.waitAfterCoins);
        }
        if (collectedCrystals > 0) {
            view::playEffect(crystallEffect);
            progress.addCrystall(collectedCrystals);
        }
    } else {
        const size_t i = size_t(ProgressTables::levelIndex(progress.level));
        if (data_.drawPaysCrystals(tWinner + 1)) {
            view::playEffect(crystallEffect);
            progress.addCrystall(crystallRewLevel[i]);
            if (data_.waitAfterCrystals > 0) co_await eng::seconds(data_.waitAfterCrystals);
        } else {
            view::playEffect(coinEffect);
            progress.addCoin(listCoin[i]);
        }
    }
    awardExperience();
}

void RunFrame::awardExperience() {
    if (!progress.progressionFinished()) {
        progress.startExp();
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
    while (left > 0) {
        view::setText(txtTime, clockText(--left));
        if (left > 0) co_await eng::seconds(1);
    }
    co_await eng::seconds(0.5);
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
    view::setPitch(pressBtnAudio, float(pitch(soundRandom_)) / 100.0f);
    view::playSource(pressBtnAudio);
}

void RunFrame::playEffects(const std::string& clip) { view::playOneShot(effectsAudio, clip); }

}  // namespace pirouelle

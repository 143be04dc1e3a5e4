// The HUD of the progress: level badge, coins, crystals, experience text and bar.
#include "core/progress/progression.h"
#include "core/view.h"
#include "platform/core/object.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"

namespace pirouelle {

// finalSound is declared before data_ and so is initialised first, copying the clip name before
// data is moved from. Swapping the two declarations would break that.
Progression::Progression(SceneProgression data) : finalSound(data.finalSound), data_(std::move(data)) {
    for (size_t i = 0; i < levelPicture.size(); ++i) levelPicture[i] = "ui/hud/level_" + std::to_string(i + 1);
}

// Needs bind() to have been called: the store is reached through the owner.
eng::Store& Progression::store() const { return owner_->engine().store(); }

void Progression::initFourParams() {
    eng::Store& s = store();
    // A tampered level is held inside the tables; the stored value is left as it is.
    level = ProgressTables::clampLevel(s.getInt("Level"));
    showLevelBadge();
    coin = readTotal("Coin");
    showCoin();
    crystall = readTotal("Crystall");
    showCrystall();
    experience = readTotal("Experience");
    showExperience();
    view::setFill(fillExp, 0);
    view::setFill(fillExp, view::fill(fillExp) + float(experience) / float(target()));
}

int Progression::readTotal(const char* key) {
    const int stored = store().getInt(key);
    const int held = ProgressTables::holdTotal(stored);
    // A key that is absent from the store is not created here.
    if (held != stored && store().has(key)) store().setInt(key, held);  // stored again as it is read
    return held;
}

void Progression::showLevelBadge() {
    view::setPicture(txtLevel, levelPicture[ProgressTables::levelIndex(level)]);
}
// Banked coins are left out until shown: a total of 130 with 30 unshown reads 100.
void Progression::showCoin() { view::setText(txtCoin, std::to_string(ProgressTables::holdTotal(coin - coinUnshown_))); }
void Progression::showCrystall() {
    view::setText(txtCrystall, std::to_string(ProgressTables::holdTotal(crystall - crystallUnshown_)));
}
void Progression::showExperience() {
    view::setText(txtExp, std::to_string(experience) + "/" + std::to_string(target()));
}

// Returns what the total really changed by, which can be less than asked: 999,999,990 plus 30
// stops at 999,999,999 and returns 9, and 5 minus 8 stops at 0 and returns -5. Callers must pass
// on this result, not the amount they asked for, or the unshown count would not come back to zero.
int Progression::change(int& total, int& unshown, const char* key, int amount, bool show) {
    const int before = total;
    total = ProgressTables::addToTotal(total, amount);
    store().setInt(key, total);
    const int paid = total - before;  // after holding the total in range
    if (!show) unshown += paid;
    return paid;
}

// Coins banked earlier stay hidden; only this change is counted in.
void Progression::addCoin(int amount) {
    change(coin, coinUnshown_, "Coin", amount, true);
    showCoin();
}
void Progression::addCrystall(int amount) {
    change(crystall, crystallUnshown_, "Crystall", amount, true);
    showCrystall();
}
int Progression::bankCoin(int amount) { return change(coin, coinUnshown_, "Coin", amount, false); }
int Progression::bankCrystall(int amount) { return change(crystall, crystallUnshown_, "Crystall", amount, false); }

// Pass what bankCoin() returned, once for each banking.
void Progression::showBankedCoin(int paid) {
    coinUnshown_ -= paid;
    showCoin();
}
void Progression::showBankedCrystall(int paid) {
    crystallUnshown_ -= paid;
    showCrystall();
}
void Progression::showAllBanked() {
    // The gifts are cleared as well, so a level-up sequence that reaches its gift steps later
    // subtracts nothing from the unshown counts.
    coinUnshown_ = crystallUnshown_ = giftCoins_ = giftCrystals_ = 0;
    showCoin();
    showCrystall();
}

bool Progression::progressionFinished() const { return store().getInt("EndGameExp") != 0; }

// Without an owner the routine is dropped and nothing is shown.
void Progression::run(eng::Routine r) {
    if (owner_) owner_->engine().routines().start(*owner_, std::move(r));
}

void Progression::playSound(const std::string& clip) { view::playOneShot(effectsAudio, clip); }

}  // namespace pirouelle

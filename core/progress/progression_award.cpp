// Experience for a won run or a hub purchase, and what reaching a target leads to.
#include "core/progress/progression.h"
#include "core/view.h"
#include "platform/core/object.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"

namespace pirouelle {

// Not a coroutine itself: storeWonRun() runs during the call, before the showing routine exists,
// so the award is stored even if that routine is never resumed.
eng::Routine Progression::exp() { return showWonRun(storeWonRun()); }

eng::RoutineHandle Progression::startExp() {
    // Checked before exp(), which would already reach the store through the owner.
    if (!owner_) return {};
    return owner_->engine().routines().start(*owner_, exp());
}

Progression::StoredAward Progression::storeWonRun() {
    // Taken before award() can raise the level, so coins and experience both follow the level at
    // which the run was won.
    const size_t i = ProgressTables::levelIndex(level);
    const int coins = data_.coinsFirst ? bankCoin((*data_.coinsFirst)[i]) : 0;
    StoredAward stored = award(experience, data_.listExpCount[i]);
    stored.coinsFirst = coins;
    return stored;
}

// The award is taken by value because the routine outlives the caller's temporary.
eng::Routine Progression::showWonRun(StoredAward stored) {
    if (data_.firstWait > 0) co_await eng::seconds(data_.firstWait);
    if (data_.coinsFirst) {
        view::playEffect(CoinPS);
        showBankedCoin(stored.coinsFirst);
        co_await eng::seconds(data_.coinWait);
    }
    run(startExpStar());
    view::playEffect(ParticleExp);
    showAward(stored);
    // After a level-up the sequence's last step opens the scene's panels, and after a full last
    // level closing the final panel does. Going on here could open them a second time.
    if (stored.outcome != Outcome::BelowTarget || !data_.secondWait) co_return;
    co_await eng::seconds(*data_.secondWait);
    if (afterRunPanels) afterRunPanels();
}

void Progression::checkExp(int exp, const std::string& t) { showPurchase(storePurchase(exp, t)); }

// The exp argument is the experience before the purchase; the total is built on it, not on the
// field. Any t other than "crystall" uses the coin table.
Progression::StoredAward Progression::storePurchase(int exp, const std::string& t) {
    const auto& table = t == "crystall" ? ProgressTables::getExpCrystallBuy : ProgressTables::getExpCoinBuy;
    return award(exp, table[ProgressTables::levelIndex(level)]);
}

void Progression::showPurchase(const StoredAward& stored) {
    run(startExpStar());
    showAward(stored);
}

eng::Routine Progression::startExpStar() {
    view::playEffect(ParticleExperienceStar);
    co_await eng::seconds(1.7);
    view::stopEffect(ParticleExperienceStar);
}

Progression::StoredAward Progression::award(int experienceBefore, int amount) {
    level = ProgressTables::clampLevel(level);
    StoredAward stored;
    stored.amount = ProgressTables::holdTotal(amount);
    // Example: 40 experience at level 1 plus 700 is 740. Level 1 takes 50 and level 2 takes 200,
    // which leaves 490 at level 3, below its target of 500.
    int total = ProgressTables::addToTotal(experienceBefore, stored.amount);
    // An award larger than what is left of several levels raises each of them in turn.
    while (total >= target() && level < ProgressTables::kMaxLevel) {
        total -= target();
        raiseLevel();
        stored.outcome = Outcome::LevelUp;
    }
    // Only the last level can get here, since the loop runs on below it. The surplus is dropped,
    // so the bar stays exactly full, and this outcome replaces a LevelUp from the same award.
    if (total >= target()) {
        store().setInt("EndGameExp", 1);
        total = target();
        stored.outcome = Outcome::LastLevelFull;
    }
    experience = total;
    store().setInt("Experience", experience);
    return stored;
}

void Progression::raiseLevel() {
    level = ProgressTables::clampLevel(level + 1);
    store().setInt("Level", level);
    // The gifts are the player's from this frame on; the sequence counts them in.
    const size_t gift = ProgressTables::giftIndex(level);
    // Summed, because one award can raise several levels: reaching 2 and then 3 gives 30 + 80 =
    // 110 coins. The banked amount is added, not the table's, so it equals what the HUD still
    // holds back.
    giftCoins_ += bankCoin(ProgressTables::coinForLevel[gift]);
    giftCrystals_ += bankCrystall(ProgressTables::crystallForLevel[gift]);
}

void Progression::showAward(const StoredAward& stored) {
    showExperience();
    switch (stored.outcome) {
        case Outcome::BelowTarget:
            // Set computes the bar from the stored experience; the other mode adds this award's
            // share to whatever the bar shows now.
            if (data_.barUpdate == BarUpdate::Set) view::setFill(fillExp, float(experience) / float(target()));
            else view::setFill(fillExp, view::fill(fillExp) + float(stored.amount) / float(target()));
            break;
        case Outcome::LevelUp:
            run(ieStartChangeLevel());
            // The level is already the new one, so this shows the surplus against the new target.
            view::setFill(fillExp, float(experience) / float(target()));
            break;
        case Outcome::LastLevelFull:
            showLastLevelFull();
            break;
    }
}

void Progression::showLastLevelFull() {
    view::setFill(fillExp, 1);
    view::playEffect(particleEndGame);
    playSound(finalSound);
    view::show(panelFinalGame);
}

}  // namespace pirouelle

// Experience for a won run or a hub purchase, and what reaching a target leads to.
#include "core/progress/progression.h"
#include "core/view.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/store/store.h"

namespace pirouelle {

eng::Routine Progression::exp() {
    if (data_.firstWait > 0) co_await eng::seconds(data_.firstWait);
    if (data_.coinsFirst) {
        view::playEffect(CoinPS);
        addCoin((*data_.coinsFirst)[ProgressTables::levelIndex(level)]);
        co_await eng::seconds(data_.coinWait);
    }
    run(startExpStar());
    view::playEffect(ParticleExp);
    Outcome outcome = award(experience, data_.listExpCount[ProgressTables::levelIndex(level)]);
    if (outcome != Outcome::BelowTarget || !data_.secondWait) co_return;
    co_await eng::seconds(*data_.secondWait);
    if (afterRunPanels) afterRunPanels();
}

eng::RoutineHandle Progression::startExp() {
    if (!owner_) return {};
    return owner_->engine().routines().start(*owner_, exp());
}

void Progression::checkExp(int exp, const std::string& t) {
    run(startExpStar());
    const auto& table = t == "crystall" ? ProgressTables::getExpCrystallBuy : ProgressTables::getExpCoinBuy;
    award(exp, table[ProgressTables::levelIndex(level)]);
}

eng::Routine Progression::startExpStar() {
    view::playEffect(ParticleExperienceStar);
    co_await eng::seconds(1.7);
    view::stopEffect(ParticleExperienceStar);
}

Progression::Outcome Progression::award(int experienceBefore, int amount) {
    level = ProgressTables::clampLevel(level);
    const int goal = target();
    const int total = experienceBefore + amount;
    if (total < goal) {
        experience = total;
        store().setInt("Experience", experience);
        showExperience();
        if (data_.barUpdate == BarUpdate::Set) view::setFill(fillExp, float(experience) / float(goal));
        else view::setFill(fillExp, view::fill(fillExp) + float(amount) / float(goal));
        return Outcome::BelowTarget;
    }
    if (level < ProgressTables::kMaxLevel) {
        raiseLevel(total - goal);
        return Outcome::LevelUp;
    }
    fillLastLevel();
    return Outcome::LastLevelFull;
}

void Progression::raiseLevel(int carried) {
    experience = carried;
    store().setInt("Experience", experience);
    // From the stored level, as every scene writes it; a level-up reaches level 2 at least.
    level = std::clamp(store().getInt("Level") + 1, ProgressTables::kMinLevel + 1, ProgressTables::kMaxLevel);
    store().setInt("Level", level);
    run(ieStartChangeLevel());
    showExperience();
    view::setFill(fillExp, float(experience) / float(target()));
}

void Progression::fillLastLevel() {
    const int goal = target();
    store().setInt("EndGameExp", 1);
    experience = goal;
    showExperience();
    view::setFill(fillExp, 1);
    store().setInt("Experience", goal);
    view::playEffect(particleEndGame);
    playSound(finalSound);
    view::show(panelFinalGame);
}

}  // namespace pirouelle

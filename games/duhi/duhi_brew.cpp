// A right ingredient in the cauldron: the flask fills, the next ingredient is wanted, and a perfume
// with all its ingredients is finished: praise, a bottle on the shelf, the reward, the next perfume or
// the end of the run.
#include <string>

#include "core/view.h"
#include "games/duhi/duhi.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"

namespace pirouelle {

namespace {
constexpr float kFlushSpeed = 7;  // the belt empties itself after a finished perfume
}

eng::Routine Duhi::iePlayIngrInKotel() {
    const uint64_t run = run_;
    spawn(plus1Prfb, "plus1");
    const int n = needed();
    const int done = currentIngr + 1;
    const bool more = done < n;
    if (more) {
        // Counted at once, so a second right ingredient landing during the waits counts as the next.
        currentIngr = done;
        chooseWanted();
        showWanted();
        count_6_11 = 0;
        countRand = duhi::drawCountRand(r);
        setButtons(true);
    }
    co_await eng::seconds(0.8);
    if (run != run_) co_return;
    view::playEffect(playEffectFill);
    launch(fillPlavno(1.0f / float(n)));
    view::setText(countFruitTxt, std::to_string(done) + "/" + std::to_string(n));
    co_await eng::seconds(0.2);
    if (run != run_ || more) co_return;
    launch(finishPerfume(run));
}

eng::Routine Duhi::finishPerfume(uint64_t run) {
    setButtons(false);
    stopSpeed();
    const bool last = currentPerfume >= duhi::kPerfumes - 1;
    // The perfume's reward (and the last one's experience) is stored with it; the counters show it later.
    const duhi::PerfumeReward paid = storePerfumeReward();
    if (last) {
        markRunWon();
        storeExperience();
    }
    if (!last) {
        ++currentPerfume;
        storeGamePlayed();  // the hub's cooldown starts with the first finished perfume
        showPerfumeCount(currentPerfume);
    } else {
        view::setText(countDuhiTxt, std::to_string(currentPerfume + 1) + "/" + std::to_string(duhi::kPerfumes));
    }
    launch(fillZeroPlavno());
    view::hide(cloud);
    moveBelt(kFlushSpeed);
    create = false;
    co_await eng::seconds(0.4);
    if (run != run_) co_return;

    praise();
    if (!last) {
        view::playEffect(firework);
        playEffects(bril4);
        revealBottle(duhi::bottlePlace(currentPerfume, false));
        co_await eng::seconds(0.85);
        if (run != run_) co_return;
        launch(rewardDuhi(paid));
        co_await eng::seconds(1.1);
        if (run != run_) co_return;
        restartSpeed();
        launch(black123());
        co_return;
    }
    view::hide(countFruitTxt);
    view::hide(fruitPlate);
    view::playEffect(firework2);
    playEffects(winner);
    revealBottle(duhi::bottlePlace(currentPerfume, true));
    co_await eng::seconds(0.85);
    if (run != run_) co_return;
    launch(rewardDuhi(paid));
    awardExperience();
}

void Duhi::praise() {
    eng::GameObject& word = spawn(prfbCool, "prfbCool");
    word.setLocalPosition(coolAt);
    const int d = eng::draw(r, 1, 7);
    view::setPicture(&word, spriteCool[size_t((d - 1) / 2)]);
}

void Duhi::revealBottle(int place) {
    // Five designs, one used up by every finished perfume: after the fifth of a visit they come again.
    if (listNumSpriteDuhi.empty()) listNumSpriteDuhi = {0, 1, 2, 3, 4};
    const int b = eng::draw(r, 0, int(listNumSpriteDuhi.size()));
    eng::GameObject* bottle = perfumes[size_t(place)];
    view::setPicture(bottle, SpriteDuhi[size_t(listNumSpriteDuhi[size_t(b)])]);
    listNumSpriteDuhi.erase(listNumSpriteDuhi.begin() + b);
    if (auto* a = bottle ? bottle->get<eng::Animator>() : nullptr) a->play("reveal");
}

duhi::PerfumeReward Duhi::storePerfumeReward() {
    const duhi::PerfumeReward reward = duhi::drawPerfumeReward(r, progress.level);
    if (reward.crystals > 0) return {0, progress.bankCrystall(reward.crystals)};
    return {progress.bankCoin(reward.coins), 0};
}

eng::Routine Duhi::rewardDuhi(duhi::PerfumeReward paid) {
    if (paid.crystals > 0) {
        progress.showBankedCrystall(paid.crystals);
        view::playEffect(crystallEffect);
    } else {
        progress.showBankedCoin(paid.coins);
        view::playEffect(coinEffect);
    }
    co_await eng::seconds(0.1);
}

eng::Routine Duhi::fillPlavno(float f) {
    if (currentPerfume >= duhi::kPerfumes) co_return;
    const uint64_t run = run_;
    playEffects(zvukGetCryst);
    const int steps = needed() * 5;
    for (int i = 0; i < steps; ++i) {
        view::setFill(fillFruitLine, view::fill(fillFruitLine) + f / float(steps));
        co_await eng::seconds(0.002);
        if (run != run_) co_return;
    }
}

eng::Routine Duhi::fillZeroPlavno() {
    const uint64_t run = run_;
    for (int i = 0; i < 100; ++i) {
        view::setFill(fillFruitLine, view::fill(fillFruitLine) - 0.01f);
        co_await eng::seconds(0.0005);
        if (run != run_) co_return;
    }
    view::setFill(fillFruitLine, 0);
}

}  // namespace pirouelle

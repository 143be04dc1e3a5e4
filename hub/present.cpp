// The daily present: three face-down cards, one picked and paid, the other two shown for what they held.
#include <algorithm>
#include <random>

#include "core/state/stored_date.h"
#include "core/view.h"
#include "hub/dirtiness.h"
#include "hub/present.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"

namespace pirouelle {

namespace {
// A null object or one without a Button counts as not interactable, so appearCardPresent leaves
// the cards shut when the close button is absent.
bool interactable(const eng::GameObject* o) {
    const auto* b = o ? o->get<eng::Button>() : nullptr;
    return b && b->interactable;
}

// The cards not picked always look richer than the real range: [low + lowAdd, high + highAdd).
struct ShownBonus {
    int coinLow, coinHigh, crystallLow, crystallHigh;
};
// Rows follow the level, row 0 for level 1. At level 1 the coin range {15, 25} becomes [25, 35),
// and the crystal range {1, 2} becomes [3, 4), so the shown card says 3 where a paid one says 1.
constexpr std::array<ShownBonus, 5> kShownBonus{{{10, 10, 2, 2}, {9, 9, 2, 2}, {9, 9, 2, 3}, {14, 19, 2, 3}, {14, 19, 2, 3}}};
}  // namespace

// "Present" holds whether the box is due and "DataPresent" when it was last taken;
// pressGetRewardPresent writes both. With no "Present" key yet, the box is stored as due and
// shown.
void DailyPresent::restorePresent() {
    auto& store = hub.engine().store();
    if (store.has("Present")) {
        // Without a stored date the flag alone decides. Once a day has passed the flag itself is
        // turned back to "true", so the store and the box agree.
        if (store.has("DataPresent") && daysSinceStored(store, hub.engine().clock(), "DataPresent") > 0)
            store.setString("Present", "true");
        view::show(present, store.getString("Present") == "true");
    } else {
        store.setString("Present", "true");
        view::show(present);
    }
}

void DailyPresent::openPresent() {
    hub.enabledCollider(false);
    // The drops are looked up only while the cloud is shown, and kept in kapelki because closing
    // has to show the same object again.
    if (view::shown(dirtiness.cloudPrefer)) {
        kapelki = hub.engine().scenes().findWithTag("kapelki");
        view::hide(kapelki);
    }
    view::hide(present);
    view::setInteractable(closePresentWindow, true);
    view::show(panelPresent);
    view::playEffect(salutPresent);
    // A dealing still running from an earlier opening would go on triggering and unlocking cards
    // beside the new one.
    hub.engine().routines().stop(dealingPresent);
    dealingPresent = hub.engine().routines().start(hub.object(), appearCardPresent());
    // The box's touch also plays the panel's opening sound and its sparkle.
    OpenPanelPresentSound();
    hub.playEffectsSoundPresent();
}

eng::Routine DailyPresent::appearCardPresent() {
    // Every card stays shut until the last is dealt, three waits of 0.5 or 1.5 seconds in all. A
    // card still hidden is shown, while one left visible gets the "In" trigger instead.
    for (eng::GameObject* card : cardsPresent) view::setInteractable(card, false);
    for (eng::GameObject* card : cardsPresent) {
        if (view::shown(card)) view::trigger(card, "In");
        else view::show(card);
        co_await eng::seconds(0.5);
    }
    // A card picked while they were being dealt keeps the others shut.
    if (interactable(closePresentWindow))
        for (eng::GameObject* card : cardsPresent) view::setInteractable(card, true);
}

// Switching the close button off does two jobs: the window can't be closed after a pick, and
// appearCardPresent reads it as the sign that a pick was made.
void DailyPresent::PressCardPresent(int i) {
    view::setInteractable(closePresentWindow, false);
    numCardPresent = i;
    // n2 and n3 become the two cards not picked, in rising order: 0 gives 1 and 2, 1 gives 0 and
    // 2, 2 gives 0 and 1.
    n2 = i == 0 ? 1 : 0;
    n3 = i == 0 || i == 1 ? 2 : 1;
    for (eng::GameObject* card : cardsPresent) view::setInteractable(card, false);
    view::trigger(cardsPresent[size_t(i)], "Rotate");
}

void DailyPresent::appearRewardPresentData() {
    auto reveal = [this](int i) {
        auto k = size_t(i);
        view::setPicture(cardsPresent[k], picFacePresentCard);
        for (eng::GameObject* part : {summaRewardPresent[k], imageRewardPresent[k], bant[k], luchikiPresent[k]})
            view::show(part);
    };
    // Counts the reveals: the picked card first, then n2, then n3; later calls do nothing. The
    // second and third overwrite rndPresent and sum, so the reward has to be paid before those
    // cards turn.
    switch (numPresentAppear++) {
        case 0:
            randomRewardPresent();
            reveal(numCardPresent);
            view::show(btnGetRwardPresent);
            break;
        case 1:
            randomRewardPresentDop(n2);
            reveal(n2);
            break;
        case 2:
            randomRewardPresentDop(n3);
            reveal(n3);
            break;
        default: break;
    }
}

void DailyPresent::randomRewardPresent() {
    // The upper bound is excluded, so d runs from 1 to 8 and two of the eight values give
    // crystals, a chance of one in four.
    int d = eng::draw(hub.r, 1, 9);
    rndPresent = d == 3 || d == 5 ? 1 : 0;
    // Levels beyond 5 use the last row: level 7 gives index 4, so 50 to 59 coins.
    const auto level = size_t(std::clamp(hub.progress.level, 1, 5) - 1);
    auto range = (rndPresent == 1 ? crystallRewPresent : coinRewPresent)[level];
    sum = eng::draw(hub.r, range[0], range[1]);
    auto k = size_t(numCardPresent);
    view::setText(summaRewardPresent[k], std::to_string(sum));
    view::setPicture(imageRewardPresent[k], rewardPicturePresent[size_t(rndPresent)]);
}

void DailyPresent::randomRewardPresentDop(int i2) {
    int d = eng::draw(hub.r, 1, 9);
    // Four of the eight values give crystals here, twice the chance of the picked card.
    rndPresent = d == 1 || d == 2 || d == 3 || d == 5 ? 1 : 0;
    auto level = size_t(std::clamp(hub.progress.level, 1, 5) - 1);
    const ShownBonus& bonus = kShownBonus[level];
    if (rndPresent == 1) {
        auto range = crystallRewPresent[level];
        // At level 3 the range {1, 3} with the bonus {2, 3} gives [3, 6), so 3 to 5 crystals.
        sum = eng::draw(hub.r, range[0] + bonus.crystallLow, range[1] + bonus.crystallHigh);
    } else {
        auto range = coinRewPresent[level];
        sum = eng::draw(hub.r, range[0] + bonus.coinLow, range[1] + bonus.coinHigh);
    }
    auto k = size_t(i2);
    view::setText(summaRewardPresent[k], std::to_string(sum));
    view::setPicture(imageRewardPresent[k], rewardPicturePresent[size_t(rndPresent)]);
}

void DailyPresent::pressGetRewardPresent() {
    // The flag and the date are stored before the animations run, so leaving the scene midway
    // doesn't keep the box due. Hiding the button stops a second press from paying again.
    hub.engine().store().setString("Present", "false");
    hub.engine().store().setString("DataPresent", hub.engine().clock().nowText());
    view::hide(btnGetRwardPresent);
    hub.engine().routines().start(hub.object(), ieGetRewardPresent());
}

eng::Routine DailyPresent::ieGetRewardPresent() {
    // Pays before the first wait, while rndPresent and sum still belong to the picked card; the
    // turns triggered below lead to reveals that replace them.
    if (rndPresent == 1) {
        view::playEffect(crystallGetPresent);
        hub.playEffectsSound(hub.bril2);
        hub.progress.addCrystall(sum);
    } else {
        view::playEffect(coinGetPresent);
        hub.playEffectsSound(hub.bril1);
        hub.progress.addCoin(sum);
    }
    co_await eng::seconds(0.8);
    view::trigger(cardsPresent[size_t(n2)], "Rotate");
    view::trigger(cardsPresent[size_t(n3)], "Rotate");
    co_await eng::seconds(2);
    view::trigger(presentWindow, "Out");
    if (view::shown(dirtiness.cloudPrefer)) view::show(kapelki);
    hub.enabledCollider(true);
}

// Closing without a pick leaves the present due, so the box comes back and the store isn't
// touched. Dealing stops first, or it would show cards again after they are hidden here.
void DailyPresent::closePresent() {
    hub.engine().routines().stop(dealingPresent);
    hub.enabledCollider(true);
    if (view::shown(dirtiness.cloudPrefer)) view::show(kapelki);
    view::show(present);
    for (eng::GameObject* card : cardsPresent) view::hide(card);
    view::trigger(presentWindow, "Out");
    view::hide(btnGetRwardPresent);
}

void DailyPresent::OpenPanelPresentSound() { hub.playPanelSound(panelPresent, hub.appearSound); }
void DailyPresent::closePresentPanelSound() { hub.playPanelSound(panelPresent, hub.disSound); }

}  // namespace pirouelle

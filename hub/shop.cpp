// The shop panel: its exchange of crystals for coins, and what its rewarded advert pays or undoes.
#include <cstdlib>

#include "core/ads/advert.h"
#include "core/progress/progress_tables.h"
#include "core/view.h"
#include "hub/present.h"
#include "hub/shop.h"
#include "hub/wardrobe.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

namespace {

// The two texts are the only record of the amounts being exchanged. A text that doesn't start with
// a number reads as 0, which plusMinus and pressObmen treat as nothing to exchange.
int shownNumber(const eng::GameObject* o) { return std::atoi(view::text(o).c_str()); }

}  // namespace

void Shop::openShop() {
    wardrobe.closeProductWindow();
    if (hub.ad) hub.ad->RefreshRewardedAdShop();  // a request that did not fill is made again
    auto& routines = hub.engine().routines();
    // Both countdowns are stopped before new ones start; otherwise opening the shop twice without
    // closing it would leave two routines working on the same offer.
    routines.stop(ieTB1);
    routines.stop(ieTB2);
    ieTB1 = routines.start(hub.object(), ieTimeBuy1());
    ieTB2 = routines.start(hub.object(), ieTimeBuy2());
    hub.openPanel(panelShop);
    OpenPanelShopSound();
    resetExchange();
}

// The countdowns run only while the panel is open; openShop starts them afresh. The star effect
// that pressBuy stopped on the way here is played again.
void Shop::closeShop() {
    hub.engine().routines().stop(ieTB1);
    hub.engine().routines().stop(ieTB2);
    hub.enabledCollider(true);
    view::playEffect(wardrobe.ParticleStarWindowProduct);
    view::trigger(shopWindow, "Out");
}

// Puts the offer back to one crystal at the level's rate, or to 0 for 0 with the button off when
// the player has none.
void Shop::resetExchange() {
    const bool none = hub.progress.crystall <= 0;
    view::setInteractable(obmenBtn, !none);
    view::setText(txtSellRight, none ? "0" : "1");
    const int rate = costCoinOnCrystall[ProgressTables::levelIndex(hub.progress.level)];
    view::setText(txtBuyLeft, none ? "0" : std::to_string(rate));
}

void Shop::plusMinus(const std::string& s) {
    const int k = shownNumber(txtSellRight);
    const int rate = costCoinOnCrystall[ProgressTables::levelIndex(hub.progress.level)];
    const int coins = shownNumber(txtBuyLeft);
    if (s == "plus") {
        // One more crystal must be covered by the balance: with 3 crystals, plus works at 2 and
        // stops at 3. At a rate of, say, 20, going from 2 to 3 takes the coins from 40 to 60.
        if (k <= 0 || hub.progress.crystall < k + 1) return;
        view::setText(txtSellRight, std::to_string(k + 1));
        view::setText(txtBuyLeft, std::to_string(coins + rate));
    } else {
        // Minus stops at 1, so the offer never falls to zero by pressing.
        if (k < 2) return;
        view::setText(txtSellRight, std::to_string(k - 1));
        view::setText(txtBuyLeft, std::to_string(coins - rate));
    }
}

void Shop::pressObmen() {
    const int k = shownNumber(txtSellRight);
    // The shown amount is checked against the balance again, since crystals may have been spent
    // after it was set.
    if (k <= 0 || k > hub.progress.crystall) return;
    view::playEffect(ObmenParticleCoin);
    hub.playEffectsSound(hub.bril1);
    // The coins are read from the text before resetExchange overwrites it, and the reset comes
    // after both payments so that it judges by the new balance.
    hub.progress.addCoin(shownNumber(txtBuyLeft));
    hub.progress.addCrystall(-k);
    resetExchange();
    view::setPicture(valutaSellRight, wardrobe.valuta[1]);
    view::setPicture(valutaBuyLeft, wardrobe.valuta[0]);
}

void Shop::ShowRewadShop(const std::string& type) {
    // Remembered before the advert is shown, because its outcome arrives later through
    // handleShopAdvert and typeReward alone tells what to pay or undo.
    typeReward = type;
    if (hub.ad) hub.ad->ShowShop();
}

// The next advert is requested first, whatever the reward. A type other than the three below pays
// nothing.
void Shop::afterRewardCloseShop() {
    if (hub.ad) hub.ad->CreateAndLoadRewardedAdShop();
    const size_t level = ProgressTables::levelIndex(hub.progress.level);
    auto& store = hub.engine().store();
    auto& routines = hub.engine().routines();
    if (typeReward == "cloth") {
        wardrobe.takeForAdvert();
    } else if (typeReward == "buy1") {
        if (view::shown(BuyWindowPresent)) view::hide(BuyWindowPresent);
        // The time is stored before the countdown starts again. With the panel closed no countdown
        // is started, as openShop will do it.
        store.setString("TimeBuy1", hub.engine().clock().nowText());
        if (view::shown(panelShop)) {
            routines.stop(ieTB1);
            ieTB1 = routines.start(hub.object(), ieTimeBuy1());
        }
        view::playEffect(dailyPresent.coinGetPresent);
        hub.progress.addCoin(countCoinBuy1[level]);
    } else if (typeReward == "buy2") {
        store.setString("TimeBuy2", hub.engine().clock().nowText());
        if (view::shown(panelShop)) {
            routines.stop(ieTB2);
            ieTB2 = routines.start(hub.object(), ieTimeBuy2());
        }
        view::playEffect(dailyPresent.crystallGetPresent);
        hub.progress.addCrystall(countCrystallBuy2[level]);
    }
}

// Acts only once rewFlagShop is set; flagShop then decides between paying the reward and undoing
// the offer.
void Shop::handleShopAdvert() {
    if (!hub.ad || !hub.ad->rewFlagShop) return;
    if (hub.ad->flagShop) {
        // Both flags are cleared before the reward is paid, so the next call finds nothing pending
        // and can't pay twice.
        hub.ad->flagShop = hub.ad->rewFlagShop = false;
        afterRewardCloseShop();
        return;
    }
    hub.ad->rewFlagShop = false;
    hub.ad->CreateAndLoadRewardedAdShop();
    if (typeReward == "cloth") {
        wardrobe.backFromKassa();
        wardrobe.ChooseTypeCloth(wardrobe.typeCloth);
    } else if (typeReward == "buy1") {
        if (view::shown(BuyWindowPresent)) view::hide(BuyWindowPresent);
        // This offer also has a window of its own, so the shop is closed only if it is actually
        // open.
        if (view::shown(panelShop)) {
            view::hide(btnGetBuy1);
            view::hide(btnGetBuy2);
            closeShop();
        }
    } else if (typeReward == "buy2") {
        view::hide(btnGetBuy1);
        view::hide(btnGetBuy2);
        closeShop();
    }
}

void Shop::OpenPanelShopSound() { hub.playPanelSound(panelShop, hub.appearSound); }
void Shop::closeShopPanelSound() { hub.playPanelSound(panelShop, hub.disSound); }

}  // namespace pirouelle

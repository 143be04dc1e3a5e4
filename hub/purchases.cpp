// Buying garments from the product window, the shop panel and its exchange of crystals for coins.
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/ads/advert.h"
#include "core/progress/progress_tables.h"
#include "core/view.h"
#include "hub/class_window_product.h"
#include "hub/main_scene.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

namespace {

// The purchase animation's state on the large picture and on the rays (see the product window's layout).
constexpr const char* kPurchaseState = "Buy";

int shownNumber(const eng::GameObject* o) { return std::atoi(view::text(o).c_str()); }

}  // namespace

void ScriptMainScene::pressBuy() {
    const size_t i = size_t(currentChooseProduct);
    if (i >= infoCloth.info.size() || i >= classWP.size()) return;
    Info& g = infoCloth.info[i];
    const bool locked = offerInCrystals;
    if (locked) {
        if (flagBuyClothWatch) {
            if (ad && ad->getActiveShop()) {
                typeReward = "cloth";
                ad->ShowShop();
            }
            return;
        }
        if (progress.crystall < g.costCrystall) {
            view::stopEffect(ParticleStarWindowProduct);
            openShop();
            return;
        }
        startPurchase();
        g.newCloth = false;
    } else {
        if (progress.coin < g.costCoin) {
            view::stopEffect(ParticleStarWindowProduct);
            openShop();
            return;
        }
        startPurchase();
    }
    storePurchase(locked, false);
    writeCatalogue();
    ClassWindowProduct& tile = *classWP[i];
    if (locked) view::hide(tile.closedBtn);
    showTileOwned(tile);
}

void ScriptMainScene::startPurchase() {
    playEffectsSound(kassaSound);
    view::setInteractable(backFromKassaBtn, false);
    view::setInteractable(buyProductBtn, false);
    switchPurchaseAnimation(true);
    infoCloth.info[size_t(currentChooseProduct)].stateCost = true;
}

// In the same frame as the ownership: the payment and the experience; the animation's end shows them.
void ScriptMainScene::storePurchase(bool crystals, bool free) {
    const Info& g = infoCloth.info[size_t(currentChooseProduct)];
    PurchaseShown p;
    p.crystals = crystals;
    if (!free) p.paid = crystals ? progress.bankCrystall(-g.costCrystall) : progress.bankCoin(-g.costCoin);
    if (!progress.progressionFinished())
        p.award = progress.storePurchase(progress.experience, crystals ? "crystall" : "coin");
    purchaseToShow = p;
}

void ScriptMainScene::switchPurchaseAnimation(bool on) {
    for (eng::GameObject* o : {pictureChooseProduct, luchiki}) {
        auto* a = o ? o->get<eng::Animator>() : nullptr;
        if (!a) continue;
        a->setEnabled(on);
        if (on) {
            a->play(kPurchaseState, 0);
        } else {
            o->transform.localScale = {1, 1};
        }
    }
}

void ScriptMainScene::outWindowProduct() {
    if (const std::optional<PurchaseShown> p = std::exchange(purchaseToShow, std::nullopt)) {
        if (p->award) progress.showPurchase(*p->award);
        if (p->crystals) {
            view::playEffect(PlataCrystall);
            playEffectsSound(bril2);
            progress.showBankedCrystall(p->paid);
        } else {
            view::playEffect(PlataCoin);
            playEffectsSound(bril1);
            progress.showBankedCoin(p->paid);
        }
        if (!progress.progressionFinished()) view::playEffect(progress.ParticleExp);
    }
    view::trigger(windowChooseProduct, "Out");
    view::hide(pictureChooseProduct);
    switchPurchaseAnimation(false);
}

void ScriptMainScene::openShop() {
    if (view::shown(kassa)) backFromKassa();
    if (ad) ad->RefreshRewardedAdShop();  // a request that did not fill is made again
    auto& routines = engine().routines();
    routines.stop(ieTB1);
    routines.stop(ieTB2);
    ieTB1 = routines.start(object(), ieTimeBuy1());
    ieTB2 = routines.start(object(), ieTimeBuy2());
    enabledCollider(false);
    view::show(panelShop);
    OpenPanelShopSound();
    resetExchange();
}

void ScriptMainScene::closeShop() {
    engine().routines().stop(ieTB1);
    engine().routines().stop(ieTB2);
    enabledCollider(true);
    view::playEffect(ParticleStarWindowProduct);
    view::trigger(shopWindow, "Out");
}

void ScriptMainScene::resetExchange() {
    const bool none = progress.crystall <= 0;
    view::setInteractable(obmenBtn, !none);
    view::setText(txtSellRight, none ? "0" : "1");
    view::setText(txtBuyLeft, none ? "0" : std::to_string(costCoinOnCrystall[ProgressTables::levelIndex(progress.level)]));
}

void ScriptMainScene::plusMinus(const std::string& s) {
    const int k = shownNumber(txtSellRight);
    const int rate = costCoinOnCrystall[ProgressTables::levelIndex(progress.level)];
    const int coins = shownNumber(txtBuyLeft);
    if (s == "plus") {
        if (k <= 0 || progress.crystall < k + 1) return;
        view::setText(txtSellRight, std::to_string(k + 1));
        view::setText(txtBuyLeft, std::to_string(coins + rate));
    } else {
        if (k < 2) return;
        view::setText(txtSellRight, std::to_string(k - 1));
        view::setText(txtBuyLeft, std::to_string(coins - rate));
    }
}

void ScriptMainScene::pressObmen() {
    const int k = shownNumber(txtSellRight);
    if (k <= 0 || k > progress.crystall) return;
    view::playEffect(ObmenParticleCoin);
    playEffectsSound(bril1);
    progress.addCoin(shownNumber(txtBuyLeft));
    progress.addCrystall(-k);
    resetExchange();
    view::setPicture(valutaSellRight, valuta[1]);
    view::setPicture(valutaBuyLeft, valuta[0]);
}

void ScriptMainScene::ShowRewadShop(const std::string& type) {
    typeReward = type;
    if (ad) ad->ShowShop();
}

void ScriptMainScene::afterRewardCloseShop() {
    if (ad) ad->CreateAndLoadRewardedAdShop();
    const size_t level = ProgressTables::levelIndex(progress.level);
    auto& store = engine().store();
    auto& routines = engine().routines();
    if (typeReward == "cloth") {
        const size_t i = size_t(currentChooseProduct);
        if (i >= infoCloth.info.size() || i >= classWP.size()) return;
        view::setInteractable(backFromKassaBtn, false);
        view::setInteractable(buyProductBtn, false);
        switchPurchaseAnimation(true);
        Info& g = infoCloth.info[i];
        g.stateCost = true;
        g.newCloth = false;
        // Taken for the advert: only the coins or crystals are spared.
        storePurchase(true, true);
        writeCatalogue();
        ClassWindowProduct& tile = *classWP[i];
        if (progress.level < g.level) view::hide(tile.closedBtn);
        view::hide(tile.video);
        view::hide(tile.free);
        showTileOwned(tile);
    } else if (typeReward == "buy1") {
        if (view::shown(BuyWindowPresent)) view::hide(BuyWindowPresent);
        store.setString("TimeBuy1", engine().clock().nowText());
        if (view::shown(panelShop)) {
            routines.stop(ieTB1);
            ieTB1 = routines.start(object(), ieTimeBuy1());
        }
        view::playEffect(coinGetPresent);
        progress.addCoin(countCoinBuy1[level]);
    } else if (typeReward == "buy2") {
        store.setString("TimeBuy2", engine().clock().nowText());
        if (view::shown(panelShop)) {
            routines.stop(ieTB2);
            ieTB2 = routines.start(object(), ieTimeBuy2());
        }
        view::playEffect(crystallGetPresent);
        progress.addCrystall(countCrystallBuy2[level]);
    }
}

}  // namespace pirouelle

// Every frame: the outcomes of the two rewarded adverts, the back key, and the developer reset key.
#include "core/ads/advert.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/store.h"

namespace pirouelle {

void ScriptMainScene::update(float) {
    handleShopAdvert();
    handleGameAdvert();
    handleBackKey();
    // Wiping all progress with one key is a developer tool only: players never have it.
    if (engine().config().developerKeys && engine().input().keyPressed(eng::Key::Space)) {
        engine().store().deleteAll();
        eng::logInfo("DELETEALL");
    }
}

void ScriptMainScene::handleShopAdvert() {
    if (!ad || !ad->rewFlagShop) return;
    if (ad->flagShop) {
        ad->flagShop = ad->rewFlagShop = false;
        afterRewardCloseShop();
        return;
    }
    ad->rewFlagShop = false;
    ad->CreateAndLoadRewardedAdShop();
    if (typeReward == "cloth") {
        backFromKassa();
        ChooseTypeCloth(typeCloth);
    } else if (typeReward == "buy1") {
        if (view::shown(BuyWindowPresent)) view::hide(BuyWindowPresent);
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

void ScriptMainScene::handleGameAdvert() {
    if (!ad || !ad->rewFlagGame) return;
    if (ad->flagGame) {
        ad->flagGame = ad->rewFlagGame = false;
        afterRewardCloseGame();
        return;
    }
    ad->rewFlagGame = false;
    ad->CreateAndLoadRewardedAdGame();
    closeGame();
}

}  // namespace pirouelle

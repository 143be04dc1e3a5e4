// Every frame: the outcomes of the two rewarded adverts, the back key, and the developer reset key.
#include "core/ads/advert.h"
#include "hub/main_scene.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/store/store.h"

namespace pirouelle {

void ScriptMainScene::update(float) {
    shop.handleShopAdvert();
    gameMenu.handleGameAdvert();
    handleBackKey();
    // Wiping all progress with one key is a developer tool only: players never have it.
    if (engine().config().developerKeys && engine().input().keyPressed(eng::Key::Space)) {
        engine().store().deleteAll();
        eng::logInfo("DELETEALL");
    }
}

}  // namespace pirouelle

// What the hub does over all its panels: the closing animations hide them, the final panel, the photo.
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace pirouelle {

void ScriptMainScene::disabledPanel(const std::string& s) {
    if (s == "game") view::hide(gameMenu.panelGame);
    else if (s == "settings") view::hide(settings.panelSetting);
    else if (s == "shop") view::hide(shop.panelShop);
    else if (s == "present") view::hide(dailyPresent.panelPresent);
    else if (s == "looks") view::hide(looks.panelLooks);
}

void ScriptMainScene::closeindowEndGame() { progress.closeindowEndGame(); }

void ScriptMainScene::loadScreenshot() { engine().scenes().load("Screenshot"); }

}  // namespace pirouelle

// The panel protocol and the hub's sounds.
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace pirouelle {

void ScriptMainScene::disabledPanel(const std::string& s) {
    if (s == "game") view::hide(panelGame);
    else if (s == "settings") view::hide(panelSetting);
    else if (s == "shop") view::hide(panelShop);
    else if (s == "present") view::hide(panelPresent);
    else if (s == "looks") view::hide(panelLooks);
}

void ScriptMainScene::enabledCollider(bool b) {
    garmentTouchOn = b;
    for (eng::GameObject* layer : garmentLayers) view::setTouchEnabled(layer, b);
}

void ScriptMainScene::openPanel(eng::GameObject* panel, void (ScriptMainScene::*sound)()) {
    enabledCollider(false);
    view::show(panel);
    (this->*sound)();
}

void ScriptMainScene::closePanel(eng::GameObject* window) {
    enabledCollider(true);
    view::trigger(window, "Out");
}


void ScriptMainScene::closeindowEndGame() { progress.closeindowEndGame(); }

void ScriptMainScene::loadScreenshot() { engine().scenes().load("Screenshot"); }

void ScriptMainScene::PlayPressBtnSound() {
    std::uniform_int_distribution<int> pitch(95, 117);
    view::setPitch(uiAudio, float(pitch(r)) / 100.0f);
    view::playSource(uiAudio);
}

void ScriptMainScene::playPanelSound(eng::GameObject* panel, const std::string& clip) { view::playOneShot(panel, clip); }

void ScriptMainScene::OpenPanelGameSound() { playPanelSound(panelGame, appearSound); }
void ScriptMainScene::OpenPanelShopSound() { playPanelSound(panelShop, appearSound); }
void ScriptMainScene::OpenPanelPresentSound() { playPanelSound(panelPresent, appearSound); }
void ScriptMainScene::OpenPanelSettingSound() { playPanelSound(panelSetting, appearSound); }
void ScriptMainScene::closeGamePanelSound() { playPanelSound(panelGame, disSound); }
void ScriptMainScene::closeShopPanelSound() { playPanelSound(panelShop, disSound); }
void ScriptMainScene::closePresentPanelSound() { playPanelSound(panelPresent, disSound); }
void ScriptMainScene::closeSettingPanelSound() { playPanelSound(panelSetting, disSound); }
void ScriptMainScene::OpenPanelLooksSound() { playPanelSound(panelLooks, appearSound); }
void ScriptMainScene::closeLooksPanelSound() { playPanelSound(panelLooks, disSound); }

void ScriptMainScene::playEffectsSound(const std::string& clip) { view::playOneShot(effectsAudio, clip); }
void ScriptMainScene::playEffectsSoundOpenWindow() { playEffectsSound(appearWindowSound); }
void ScriptMainScene::playEffectsSoundPresent() { playEffectsSound(bril4); }

void ScriptMainScene::CloseClothSound() {
    std::uniform_int_distribution<int> pitch(90, 111);
    view::setPitch(effectsAudio, float(pitch(r)) / 100.0f);
    playEffectsSound(disSound);
}

}  // namespace pirouelle

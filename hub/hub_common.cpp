// The hub's sounds and the panel protocol every theme follows.
#include "hub/hub_common.h"

#include "core/view.h"

namespace pirouelle {

// The draw is a whole number from 95 to 117, both included, so the source plays at a pitch between
// 0.95 and 1.17 and repeated clicks differ slightly. Every click also advances r, which the hub's
// other random choices share.
void HubCommon::PlayPressBtnSound() {
    std::uniform_int_distribution<int> pitch(95, 117);
    view::setPitch(uiAudio, float(pitch(r)) / 100.0f);
    view::playSource(uiAudio);
}

void HubCommon::playEffectsSound(const std::string& clip) { view::playOneShot(effectsAudio, clip); }
void HubCommon::playEffectsSoundOpenWindow() { playEffectsSound(appearWindowSound); }
void HubCommon::playEffectsSoundPresent() { playEffectsSound(bril4); }

void HubCommon::CloseClothSound() {
    std::uniform_int_distribution<int> pitch(90, 111);
    view::setPitch(effectsAudio, float(pitch(r)) / 100.0f);
    playEffectsSound(disSound);
}

void HubCommon::playPanelSound(eng::GameObject* panel, const std::string& clip) { view::playOneShot(panel, clip); }

void HubCommon::enabledCollider(bool b) {
    garmentTouchOn = b;
    for (eng::GameObject* layer : garmentLayers) view::setTouchEnabled(layer, b);
}

void HubCommon::openPanel(eng::GameObject* panel) {
    enabledCollider(false);
    view::show(panel);
}

// Takes the window, not the panel that openPanel takes, because "Out" is played by the window's
// animator. Garment touch is back on at once, while the window is still leaving.
void HubCommon::closePanel(eng::GameObject* window) {
    enabledCollider(true);
    view::trigger(window, "Out");
}

}  // namespace pirouelle

#pragma once
// What every theme of the hub shares: the scene's engine and object, the progression with its HUD, the one
// random generator, the advertising service, the language record, the sounds and the panel protocol.
#include <random>
#include <string>
#include <vector>

#include "core/lang/hub_lang.h"
#include "core/progress/progression.h"
#include "platform/core/object.h"

namespace pirouelle {

class Advert;

struct HubCommon {
    explicit HubCommon(eng::Component& scene) : scene_(scene) {}
    HubCommon(const HubCommon&) = delete;
    HubCommon& operator=(const HubCommon&) = delete;

    eng::Engine& engine() const { return scene_.engine(); }
    // The hub's own object: the routines of every theme run on it and end with the scene.
    eng::GameObject& object() const { return scene_.object(); }

    // Level, experience, coins and crystals with their HUD, awards and level-up sequence.
    Progression progress{scene_progression::Main};
    std::mt19937 r;  // every random choice of the hub draws from it, in the order the player meets them
    Advert* ad = nullptr;
    Lang lng;

    // Sounds.
    eng::GameObject *uiAudio = nullptr, *effectsAudio = nullptr;
    std::string appearSound = "appearSound", disSound = "disSound", kassaSound = "kassaSound", bril1 = "bril1",
                bril2 = "bril2", bril3 = "bril3", bril4 = "bril4", appearWindowSound = "appearWindowSound",
                newLevelSound = "newLevelSound", winner = "winner";
    void PlayPressBtnSound();
    void playEffectsSound(const std::string& clip);
    void playEffectsSoundOpenWindow();
    void playEffectsSoundPresent();
    void CloseClothSound();
    // A panel's opening and closing sounds play on the panel's own source.
    void playPanelSound(eng::GameObject* panel, const std::string& clip);

    // The girl's layers that can be taken off carry touch areas; an open panel turns them off.
    std::vector<eng::GameObject*> garmentLayers;
    bool garmentTouchOn = true;  // what enabledCollider last set; new touch areas start that way
    void enabledCollider(bool b);
    // Panels: opening turns the garments' touch off and shows the panel, whose window pops in; closing turns
    // it on again and lets the window play "Out", whose events play the closing sound and hide the panel.
    void openPanel(eng::GameObject* panel);
    void closePanel(eng::GameObject* window);

private:
    eng::Component& scene_;
};

}  // namespace pirouelle

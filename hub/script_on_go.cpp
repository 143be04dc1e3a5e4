/*
 * Turns the names carried by animation events into calls on the game. An event enters through
 * call, which first tries the operations that work in whatever scene is active: removing or hiding
 * the object itself, and the level-up steps, passed to the LevelUpHost on the main camera. The
 * remaining names belong to the hub and go to its ScriptMainScene, so they do nothing in other
 * scenes. The target is looked up afresh on each call, and no pointer to it is kept between
 * events.
 */
#include "hub/script_on_go.h"

#include "core/progress/level_up_host.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace pirouelle {

namespace {
// Null outside the "Main" scene, and also when the tagged camera is absent or doesn't carry the
// controller; call then drops the event.
ScriptMainScene* hub(eng::Engine& e) {
    if (e.scenes().activeName() != "Main") return nullptr;
    eng::GameObject* cam = e.scenes().findWithTag("MainCamera");
    return cam ? cam->get<ScriptMainScene>() : nullptr;
}

// The controller of the active scene, for the scenes that run the level-up sequence.
LevelUpHost* levelUpHost(eng::Engine& e) {
    // A scene missing from this list gets no level-up steps even if its camera carries a
    // LevelUpHost, so a new scene with the sequence needs its name here.
    static const char* const kScenes[] = {"Main", "Shower", "Fotoset", "Duhi", "Para", "Lift", "Parashut", "Rings"};
    const std::string& name = e.scenes().activeName();
    for (const char* s : kScenes)
        if (name == s) {
            eng::GameObject* cam = e.scenes().findWithTag("MainCamera");
            return cam ? cam->get<LevelUpHost>() : nullptr;
        }
    return nullptr;
}
}  // namespace

void ScriptOnGO::delGO() { engine().scenes().destroy(object()); }
void ScriptOnGO::offGO() { object().setActive(false); }

void ScriptOnGO::PlayLightLevel() {
    if (LevelUpHost* h = levelUpHost(engine())) h->PlayLightLevel();
    // The object is moved and switched off even when no host was found; the host is called first,
    // while the object is still active.
    object().setLocalPosition(eng::Vec2{0, -24});
    object().setActive(false);
}

void ScriptOnGO::ChangeLevelStart() {
    if (LevelUpHost* h = levelUpHost(engine())) h->ChangeLevelStart();
}

void ScriptOnGO::offPanelChengeLevel() {
    if (LevelUpHost* h = levelUpHost(engine())) h->offPanelChengeLevel();
}

void ScriptOnGO::call(const std::string& op) {
    // The object's own and the level-up operations return before the hub is looked up, which keeps
    // them working outside "Main".
    if (op == "delGO") return delGO();
    if (op == "offGO") return offGO();
    if (op == "PlayLightLevel") return PlayLightLevel();
    if (op == "ChangeLevelStart") return ChangeLevelStart();
    if (op == "offPanelChengeLevel") return offPanelChengeLevel();
    ScriptMainScene* h = hub(engine());
    if (!h) return;
    // Event names need not match the methods: "closedKassa" runs backFromKassa, and the "disPan"
    // names share disabledPanel, told apart by its argument. Renaming one side alone would
    // silently turn the event into an unknown name.
    if (op == "closedKassa") h->backFromKassa();
    else if (op == "disPictureProduct") h->outWindowProduct();
    else if (op == "AppearPresentRewardData") h->appearRewardPresentData();
    else if (op == "playCircle1") h->PlayCirclePress1();
    else if (op == "playCircle2") h->PlayCirclePress2();
    else if (op == "disPanGame") h->disabledPanel("game");
    else if (op == "disPanSetting") h->disabledPanel("settings");
    else if (op == "disPanShop") h->disabledPanel("shop");
    else if (op == "disPanPresent") h->disabledPanel("present");
    else if (op == "disPanLooks") h->disabledPanel("looks");
    else if (op == "closeGamePanelSound") h->closeGamePanelSound();
    else if (op == "closeShopPanelSound") h->closeShopPanelSound();
    else if (op == "closePresentPanelSound") h->closePresentPanelSound();
    else if (op == "closeSettingPanelSound") h->closeSettingPanelSound();
    else if (op == "closeLooksPanelSound") h->closeLooksPanelSound();
    else if (op == "openWindowSound") h->playEffectsSoundOpenWindow();
}

}  // namespace pirouelle

/*
 * Carries out the operations that animation events name. call() first tries the five built-in
 * names, which act on the animated object or on the level-up host, and passes any other name to
 * the scene's AnimationEvents table. Host and table are both looked up on the object tagged
 * "MainCamera"; when one is missing, that step is skipped.
 */
#include "core/anim/script_on_go.h"

#include "core/progress/level_up_host.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace pirouelle {

namespace {
template <class T>
T* onController(eng::Engine& e) {
    eng::GameObject* cam = e.scenes().findWithTag("MainCamera");
    return cam ? cam->get<T>() : nullptr;
}
}  // namespace

bool AnimationEvents::run(const std::string& name) const {
    auto it = table_.find(name);
    if (it == table_.end()) return false;
    // A copy: the operation may close the scene that owns this table.
    std::function<void()> op = it->second;
    op();
    return true;
}

void ScriptOnGO::delGO() { engine().scenes().destroy(object()); }
void ScriptOnGO::offGO() { object().setActive(false); }

// The object is moved and hidden even when no host is found.
void ScriptOnGO::PlayLightLevel() {
    if (LevelUpHost* h = onController<LevelUpHost>(engine())) h->PlayLightLevel();
    object().setLocalPosition(eng::Vec2{0, -24});
    object().setActive(false);
}

void ScriptOnGO::ChangeLevelStart() {
    if (LevelUpHost* h = onController<LevelUpHost>(engine())) h->ChangeLevelStart();
}

void ScriptOnGO::offPanelChengeLevel() {
    if (LevelUpHost* h = onController<LevelUpHost>(engine())) h->offPanelChengeLevel();
}

// Built-in names win: a scene that lists "delGO" in its own table never gets it from here.
void ScriptOnGO::call(const std::string& op) {
    if (op == "delGO") return delGO();
    if (op == "offGO") return offGO();
    if (op == "PlayLightLevel") return PlayLightLevel();
    if (op == "ChangeLevelStart") return ChangeLevelStart();
    if (op == "offPanelChengeLevel") return offPanelChengeLevel();
    if (AnimationEvents* scene = onController<AnimationEvents>(engine())) scene->run(op);
}

}  // namespace pirouelle

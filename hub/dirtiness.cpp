// The girl gets dirty some minutes after her last shower.
#include "core/progress/progress_tables.h"
#include "core/state/outfit_path.h"
#include "core/state/stored_date.h"
#include "core/view.h"
#include "frame/doll/doll_face.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

int ScriptMainScene::dirtinessMinutes() const {
    return engine().store().getInt("BathRoomBegin") == 1 ? 2 : minutsDirty[ProgressTables::levelIndex(progress.level)];
}

bool ScriptMainScene::checkTimeDirty() {
    int64_t e = minutesSinceStored(engine().store(), engine().clock(), "DataShower");
    return e < timeBeginBath;
}

eng::Routine ScriptMainScene::timeDirty() {
    int64_t u = timeBeginBath - minutesSinceStored(engine().store(), engine().clock(), "DataShower");
    for (int64_t minute = 0; minute < u; ++minute)
        for (int s = 0; s < 60; ++s) co_await eng::seconds(1);
    engine().store().setString("shower", "dirty");
    dressDirty();
}

void ScriptMainScene::dressDirty() {
    auto& store = engine().store();
    std::string k = outfit_path::part(outfit_path::stored(store, "PathEye"), 2);
    std::string g = outfit_path::part(outfit_path::stored(store, "PathGirl"), 1);
    if (k.empty()) k = "1";
    if (g.empty()) g = "1";
    const std::string sadEye = doll_face::eye(doll_face::Mood::Sad, k);
    view::setPicture(eye, sadEye);
    view::setPicture(closeEye, doll_face::closedEye(sadEye));
    view::setPicture(lips, doll_face::lips(doll_face::Mood::Sad, g));
    store.setString("PathEye", sadEye);
    for (eng::GameObject* o : {dirty, sleza1, sleza2, zapah, cloudPrefer}) view::show(o);
}

void ScriptMainScene::loadShower() { engine().scenes().load("Shower"); }

}  // namespace pirouelle

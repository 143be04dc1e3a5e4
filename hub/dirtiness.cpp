// The girl gets dirty some minutes after her last shower.
#include "core/progress/progress_tables.h"
#include "core/state/outfit_path.h"
#include "core/state/stored_date.h"
#include "core/view.h"
#include "hub/dirtiness.h"
#include "hub/outfit.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

namespace {
// The part of a path after its n-th slash ("eye/Happy/3", 2 -> "3").
std::string part(const std::string& path, int n) {
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = path.find('/', pos);
        if (pos == std::string::npos) return {};
        ++pos;
    }
    return path.substr(pos, path.find('/', pos) - pos);
}
}  // namespace

int Dirtiness::dirtinessMinutes() const {
    if (hub.engine().store().getInt("BathRoomBegin") == 1) return 2;
    return minutsDirty[ProgressTables::levelIndex(hub.progress.level)];
}

void Dirtiness::startCountdown() {
    auto& store = hub.engine().store();
    timeBeginBath = dirtinessMinutes();
    if (store.has("shower")) {
        if (checkTimeDirty()) {
            hub.engine().routines().start(hub.object(), timeDirty());
        } else {
            store.setString("shower", "dirty");
            dressDirty();
        }
    } else {
        store.setString("shower", "clear");
        store.setString("DataShower", hub.engine().clock().nowText());
        hub.engine().routines().start(hub.object(), timeDirty());
    }
}

bool Dirtiness::checkTimeDirty() {
    int64_t e = minutesSinceStored(hub.engine().store(), hub.engine().clock(), "DataShower");
    return e < timeBeginBath;
}

eng::Routine Dirtiness::timeDirty() {
    int64_t u = timeBeginBath - minutesSinceStored(hub.engine().store(), hub.engine().clock(), "DataShower");
    for (int64_t minute = 0; minute < u; ++minute)
        for (int s = 0; s < 60; ++s) co_await eng::seconds(1);
    hub.engine().store().setString("shower", "dirty");
    dressDirty();
}

void Dirtiness::dressDirty() {
    auto& store = hub.engine().store();
    std::string k = part(outfit_path::stored(store, "PathEye"), 2);
    std::string g = part(outfit_path::stored(store, "PathGirl"), 1);
    if (k.empty()) k = "1";
    if (g.empty()) g = "1";
    view::setPicture(outfit.eye, "eye/Sad/" + k);
    view::setPicture(outfit.closeEye, "eye/Sad/" + k + "/" + k);
    view::setPicture(outfit.lips, "lips/Sad/" + std::string(g == "1" ? "1" : "2"));
    store.setString("PathEye", "eye/Sad/" + k);
    for (eng::GameObject* o : {dirty, sleza1, sleza2, zapah, cloudPrefer}) view::show(o);
}

void Dirtiness::loadShower() { hub.engine().scenes().load("Shower"); }

}  // namespace pirouelle

// The girl gets dirty some minutes after her last shower.
#include "core/progress/progress_tables.h"
#include "core/state/outfit_path.h"
#include "core/state/stored_date.h"
#include "core/view.h"
#include "frame/doll/doll_face.h"
#include "hub/dirtiness.h"
#include "hub/outfit.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

// While BathRoomBegin is 1 the wait is 2 minutes, whatever the level. Otherwise the level picks an
// entry of minutsDirty, so levelIndex has to stay within its five entries.
int Dirtiness::dirtinessMinutes() const {
    if (hub.engine().store().getInt("BathRoomBegin") == 1) return 2;
    return minutsDirty[ProgressTables::levelIndex(hub.progress.level)];
}

// Sets timeBeginBath first, because both the check and the countdown read it. With a limit of 10
// minutes, a shower 4 minutes ago leaves 6 to wait; one 10 minutes ago makes her dirty at once.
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

// The remaining minutes are worked out once, at the start, and then waited off second by second.
// With nothing left, the loop is skipped and she turns dirty straight away.
eng::Routine Dirtiness::timeDirty() {
    int64_t u = timeBeginBath - minutesSinceStored(hub.engine().store(), hub.engine().clock(), "DataShower");
    for (int64_t minute = 0; minute < u; ++minute)
        for (int s = 0; s < 60; ++s) co_await eng::seconds(1);
    hub.engine().store().setString("shower", "dirty");
    dressDirty();
}

// Keeps her own eye and lip variants by taking their numbers from the stored paths, with "1" when
// a part is empty. The sad eye is stored back as PathEye, so a later call reads the number from
// that path.
void Dirtiness::dressDirty() {
    auto& store = hub.engine().store();
    std::string k = outfit_path::part(outfit_path::stored(store, "PathEye"), 2);
    std::string g = outfit_path::part(outfit_path::stored(store, "PathGirl"), 1);
    if (k.empty()) k = "1";
    if (g.empty()) g = "1";
    const std::string sadEye = doll_face::eye(doll_face::Mood::Sad, k);
    view::setPicture(outfit.eye, sadEye);
    view::setPicture(outfit.closeEye, doll_face::closedEye(sadEye));
    view::setPicture(outfit.lips, doll_face::lips(doll_face::Mood::Sad, g));
    store.setString("PathEye", sadEye);
    for (eng::GameObject* o : {dirty, sleza1, sleza2, zapah, cloudPrefer}) view::show(o);
}

void Dirtiness::loadShower() { hub.engine().scenes().load("Shower"); }

}  // namespace pirouelle

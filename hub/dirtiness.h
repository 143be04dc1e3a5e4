#pragma once
// The girl gets dirty some minutes after her last shower: a sad face, dirt, tears, a smell and a thought
// cloud asking for the shower.
#include <array>

#include "hub/hub_common.h"
#include "platform/routine/routine.h"

namespace pirouelle {

struct Outfit;

struct Dirtiness {
    Dirtiness(HubCommon& hub_, Outfit& outfit_) : hub(hub_), outfit(outfit_) {}
    HubCommon& hub;
    Outfit& outfit;  // her face turns sad

    std::array<int, 5> minutsDirty{10, 10, 10, 10, 10};
    int timeBeginBath = 2;
    eng::GameObject *dirty = nullptr, *sleza1 = nullptr, *sleza2 = nullptr, *zapah = nullptr, *cloudPrefer = nullptr;

    // She is dirty already, or the countdown runs from the last shower (the first start counts as one).
    void startCountdown();
    bool checkTimeDirty();
    eng::Routine timeDirty();
    void dressDirty();
    void loadShower();
    int dirtinessMinutes() const;
};

}  // namespace pirouelle

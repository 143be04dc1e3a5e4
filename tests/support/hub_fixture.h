#pragma once
// The hub as the tests meet it: its controller, and the ways into it.
#include <functional>

#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/store/store.h"
#include "tests/support/game_fixture.h"

namespace testing_support {

// The controller of the hub on screen.
inline pirouelle::ScriptMainScene& hub(eng::Engine& e) {
    return *e.scenes().findWithTag("MainCamera")->get<pirouelle::ScriptMainScene>();
}
inline pirouelle::ScriptMainScene& hub(Game& g) { return hub(g.t.engine); }

// In the hub with the first start's tutorial put away.
inline void enterHub(Game& g) {
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
}

// The hub opened again, as on a later start, after that many frames.
inline void reloadHub(Game& g, int settleFrames = 2) {
    g.run({{"cmd", "load"}, {"scene", "Main"}});
    g.t.frames(settleFrames);
}

// The hub on a later start, with what the store holds set first.
inline void enterHubWith(Game& g, const std::function<void(eng::Store&)>& stored, int settleFrames = 2) {
    g.play();
    stored(g.store());
    reloadHub(g, settleFrames);
}

}  // namespace testing_support

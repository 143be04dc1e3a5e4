#pragma once
// The hub as the tests meet it: its controller, and the ways into it.
#include <functional>
#include <string>

#include "hub/main_scene.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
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

// Level, experience and the two totals, as stored and as the HUD shows them.
struct HubProgress {
    int level = 1, experience = 0, coin = 120, crystall = 5, endGame = 0;
};

// The hub on a later start with that progress, a second after it opens: its windows have settled and the
// shop advert has loaded.
inline void enterHubAt(Game& g, const HubProgress& p = {}) {
    enterHubWith(g, [&](eng::Store& s) {
        s.setInt("Level", p.level);
        s.setInt("Experience", p.experience);
        s.setInt("Coin", p.coin);
        s.setInt("Crystall", p.crystall);
        s.setInt("EndGameExp", p.endGame);
    }, 60);
}

inline void expectProgress(Game& g, const HubProgress& p, const std::string& what) {
    auto& s = g.store();
    auto shows = [&g](const char* name) { return g.object(name)["text"].get<std::string>(); };
    EXPECT_EQ(s.getInt("Level"), p.level) << what;
    EXPECT_EQ(s.getInt("Experience"), p.experience) << what;
    EXPECT_EQ(s.getInt("Coin"), p.coin) << what;
    EXPECT_EQ(s.getInt("Crystall"), p.crystall) << what;
    EXPECT_EQ(shows("txtCoin"), std::to_string(p.coin)) << what;
    EXPECT_EQ(shows("txtCrystall"), std::to_string(p.crystall)) << what;
}

}  // namespace testing_support

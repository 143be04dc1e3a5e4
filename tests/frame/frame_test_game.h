/*
 * Puts the run frame through its life with a game that has no play of its own. FrameScene fills
 * the store, registers a bare hub and the game's scene, then loads that scene, whose build
 * function adds the controller, the doll, the frame's interface and the two test buttons. Tests
 * then press buttons by their operation name, let frames or adverts run, and read the panels, the
 * store and the hook counts. The store has to be filled before the load, so that the scene starts
 * from the player's state.
 */
#pragma once
// A tiny game on the run frame: its "gameplay" is two buttons, one that wins and one that loses, so
// the frame is tested without the real games. Registered under a real game's scene name, so the
// advert service routes the interstitial's closing to it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/layout/ui_build.h"
#include "core/view.h"
#include "frame/doll/doll.h"
#include "frame/frame_layout.h"
#include "frame/run_frame.h"
#include "platform/ads/ad_network.h"
#include "platform/driver/driver.h"
#include "platform/store/store.h"
#include "tests/support/test_engine.h"

namespace frame_testing {

// Kept outside the controller, which is made anew each time the scene is built, so the counts add
// up over reloads.
struct Calls {
    int begin = 0, pause = 0, resume = 0, cont = 0, reset = 0;
};

class ButtonGame : public pirouelle::RunFrame {
public:
    ButtonGame(const pirouelle::GameFrameData& data, Calls& calls) : RunFrame(data), calls_(calls) {}
    // The result is stored before the winner panel opens, so the panel comes up over a run already
    // recorded. Only a Collected winner passes the two amounts in collect; the other kinds use the
    // call without them.
    void win() {
        if (frameData().winner == pirouelle::WinnerKind::Collected) storeRunWon(collect.first, collect.second);
        else storeRunWon();
        openPanelWinner();
    }
    void lose() { endLostRun(); }
    // Set by the test before it presses testWin; otherwise a Collected win stores two zeros.
    std::pair<int, int> collect{0, 0};

protected:
    void onBegin() override { ++calls_.begin; }
    void onPause() override { ++calls_.pause; }
    void onResume() override { ++calls_.resume; }
    void onContinue() override { ++calls_.cont; }
    void onReset() override { ++calls_.reset; }

private:
    // A reference, so the Calls object has to outlive every controller built on it; FrameScene
    // owns both the counts and the engine.
    Calls& calls_;
};

// The player's state as the hub leaves it.
inline void storeHubState(eng::Store& s, int level = 1, int experience = 0) {
    s.setString("Lang", "en");
    s.setInt("Level", level);
    s.setInt("Experience", experience);
    s.setInt("Coin", 100);
    s.setInt("Crystall", 5);
    s.setInt("EndGameExp", 0);
    // All twelve outfit keys are written, so nothing that reads the outfit meets a missing key.
    for (auto [k, v] : {std::pair{"PathGirl", "girl/1"}, {"PathEye", "eye/Happy/1"}, {"PathHairDown", "hair/lopatki/1"},
                        {"PathHairUp", ""}, {"PathUp", "blusa/5"}, {"PathDown", "jubka/2"}, {"PathSviter", ""},
                        {"PathUkras", "ukras/4"}, {"PathAccess", ""}, {"PathShoes", "shoes/3"}, {"PathSumki", ""},
                        {"PathPet", "pet/2"}})
        s.setString(k, v);
}

struct FrameScene {
    using json = nlohmann::json;
    testing_support::TestEngine t;
    // Built from t.engine, so it must stay declared after t: members are initialised in the order
    // they are declared.
    eng::Driver driver{t.engine};
    Calls calls;
    // Only a reference is kept, and it is used again at each build, so the caller's data must live
    // as long as this object.
    const pirouelle::GameFrameData& data;

    explicit FrameScene(const pirouelle::GameFrameData& d, eng::AdFill fill = eng::AdFill::All, int level = 1,
                        int experience = 0)
        : data(d) {
        t.engine.ads().setFill(fill);
        storeHubState(t.engine.store(), level, experience);
        t.engine.scenes().registerScene("Main", [](eng::Engine& e) { e.scenes().create("Hub"); });
        // The scene function holds this object's address, so a FrameScene must stay where it was
        // constructed.
        t.engine.scenes().registerScene(d.scene, [this](eng::Engine& e) { build(e); });
        t.engine.scenes().load(d.scene);
        t.engine.scenes().applyPendingLoad();
        t.seconds(1);  // adverts fill
    }

    void build(eng::Engine& e) {
        auto& g = pirouelle::addFrameController<ButtonGame>(e, data, calls);
        auto& girl = e.scenes().create("Girl");
        g.outfit = pirouelle::buildDoll(girl).layers;
        pirouelle::buildFrameInterface(e, g);
        // The canvas is looked up after the frame's interface is built, because the two buttons
        // hang on it.
        auto& front = *e.scenes().find("Canvas");
        pirouelle::ui::button(front, "winBtn", "ui/button/small_green", eng::UiRect::centered(300, 1700, 280, 110),
                              "testWin", [&g] { g.win(); });
        pirouelle::ui::button(front, "loseBtn", "ui/button/small_red", eng::UiRect::centered(780, 1700, 280, 110),
                              "testLose", [&g] { g.lose(); });
    }

    // Looks the controller up on each call, since a reload replaces it. Don't keep the reference
    // across a scene load.
    ButtonGame& game() {
        return *t.engine.scenes().findWithTag("MainCamera")->get<ButtonGame>();
    }
    pirouelle::Advert& ad() { return *pirouelle::findAdvert(t.engine); }
    eng::GameObject* named(const std::string& n) {
        auto all = t.engine.scenes().findAllByName(n, true);
        return all.empty() ? nullptr : all.front();
    }
    bool shown(const std::string& n) { return pirouelle::view::shown(named(n)); }
    std::string text(const std::string& n) { return pirouelle::view::text(named(n)); }
    // Hands back the raw answer, so a test can also check that a press is refused; pressOk is for
    // those that must work.
    json press(const std::string& op) { return driver.run({{"cmd", "press"}, {"op", op}}); }
    void pressOk(const std::string& op) {
        json a = press(op);
        // A failed assertion leaves only pressOk, not the test that called it, and the frame below
        // is then not run.
        ASSERT_TRUE(a["ok"].get<bool>()) << op << ": " << a.dump();
        t.frames(1);
    }
    bool advertShowing() { return t.engine.ads().showing(); }
    void closeAdvert() {
        t.engine.ads().closeCurrent();
        t.frames(2);
    }
    // Waits one second longer than the reward needs, so the advert's end is well past when the
    // test looks.
    void watchAdvert() { t.seconds(eng::AdNetwork::kRewardSeconds + 1); }
    eng::Store& store() { return t.engine.store(); }
    void screenshot(const std::string& file) { driver.run({{"cmd", "screenshot"}, {"file", file}}); }
};

}  // namespace frame_testing

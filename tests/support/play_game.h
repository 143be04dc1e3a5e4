#pragma once
// A play scene entered from the hub: what is stored before it loads, its controller on the camera,
// and the waits and looks its tests share.
#include <cctype>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.h"

namespace testing_support {

struct PlayScene {
    std::string name;     // as loaded
    std::string id;       // names the data folder and the screenshots' variable, ID_SCREENSHOTS
    std::string beginOp;  // the press that starts a run
    std::vector<std::pair<std::string, std::string>> outfit;  // stored keys she wears into the scene
};

template <class Controller>
struct PlayGame : Game {
    PlayScene scene;

    PlayGame(PlayScene s, const std::string& name, const char* ads)
        : Game(s.id + "-" + name, "en"), scene(std::move(s)) {
        play();
        run({{"cmd", "ads"}, {"mode", ads}});
    }
    // Into the scene at a level with some experience, in the scene's outfit.
    void enter(int level = 1, int experience = 0) {
        store().setInt("Level", level);
        store().setInt("Experience", experience);
        for (const auto& [key, value] : scene.outfit) store().setString(key, value);
        load();
    }
    void load() {
        run({{"cmd", "load"}, {"scene", scene.name}});
        t.frames(2);
        ASSERT_EQ(t.engine.scenes().activeName(), scene.name);
        t.seconds(1);  // the adverts load
    }
    Controller& g() { return *t.engine.scenes().findWithTag("MainCamera")->template get<Controller>(); }
    void begin() { run({{"cmd", "press"}, {"op", scene.beginOp}}); }

    bool shown(const std::string& name) {
        json o = object(name);
        return !o.is_null() && o["active"].get<bool>();
    }
    std::string text(const std::string& name) { return object(name)["text"].get<std::string>(); }
    int stored(const char* key) { return store().getInt(key); }
    // Frame by frame until `done`, running `each` before every frame; whether it came.
    bool waitFor(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
        for (int f = 0; f < int(seconds * 60) && !done(); ++f) {
            if (each) each();
            t.frames(1);
        }
        return done();
    }
    // Wins with the generator seeded so that the draw gives d, and opens the winner panel; whether it did.
    bool drawWinner(int d) {
        for (unsigned seed = 1; seed < 500; ++seed) {
            std::mt19937 probe(seed);
            if (std::uniform_int_distribution<int>(1, g().frameData().drawEnd - 1)(probe) != d) continue;
            g().r.seed(seed);
            g().storeRunWon();
            g().openPanelWinner();
            return g().tWinner == d - 1;
        }
        return false;
    }
    // With ID_SCREENSHOTS=DIR set, saves the frame as DIR/NAME.png to look at.
    void snap(const std::string& name) {
        std::string variable;
        for (char c : scene.id) variable += char(std::toupper(static_cast<unsigned char>(c)));
        if (const char* shots = std::getenv((variable + "_SCREENSHOTS").c_str()))
            run({{"cmd", "screenshot"}, {"file", std::string(shots) + "/" + name + ".png"}});
    }
};

}  // namespace testing_support

// The game killed at random moments of a first start: the settings file always opens, passes SQLite's
// integrity check and holds exactly what some finished frame had committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "app/scenes.h"
#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "tests/support/settings_file.h"
#include "tests/support/test_engine.h"

namespace {

using Snapshot = std::map<std::string, std::string>;
// Both the reference run and the script take their length from this one number. If the script ran
// longer than the reference, the killed game could commit a state that was never recorded, and a
// sound file would be reported as unknown.
constexpr int kFramesAfterPlay = 40;
// These values hold the wall-clock time of the run that wrote them, so they differ between the
// reference and a killed game.
const std::set<std::string> kDateKeys{"TimeBuy1", "TimeBuy2", "DataShower"};

// The tag keeps the type in the comparison: the number 5 becomes "i:5" and the text "5" becomes
// "s:5", so a value stored under the wrong type doesn't match.
std::string valueText(const eng::StoredValue& v) {
    return std::holds_alternative<int>(v) ? "i:" + std::to_string(std::get<int>(v)) : "s:" + std::get<std::string>(v);
}

// Works on its own copy of the map. substr(2) drops the type tag before parsing. A date that
// doesn't parse keeps its text, so it can't pass for a good one.
Snapshot normalise(Snapshot s) {
    for (auto& [k, v] : s)
        if (kDateKeys.count(k)) v = eng::Clock::parse(v.substr(2)) ? "date" : "bad date " + v;
    return s;
}

// Every state a finished frame of the same first start leaves in the store.
std::vector<Snapshot> referenceStates() {
    auto dir = std::filesystem::temp_directory_path() / "pirouelle-kill-reference";
    std::filesystem::remove_all(dir);
    testing_support::TestEngine t(testing_support::headlessConfig(dir));
    // Starts with one empty snapshot, for a kill after the file was made but before a frame had
    // committed a key.
    std::vector<Snapshot> states{{}};
    auto snap = [&] {
        Snapshot s;
        for (auto& [k, v] : t.engine.store().all()) s[k] = valueText(v);
        states.push_back(normalise(s));
    };
    pirouelle::registerScenes(t.engine);
    t.engine.scenes().load("StartScene");
    t.engine.scenes().applyPendingLoad();
    for (int i = 0; i < 2; ++i) t.frames(1), snap();
    eng::Driver driver(t.engine);
    eng::GameObject* play = t.engine.scenes().find("playButton");
    auto point = driver.tapPoint(*play);
    // The press is played by hand, one frame down and one frame up, so that the state between the
    // two is recorded as well.
    t.engine.input().pointerDown(*point);
    t.frames(1), snap();
    t.engine.input().pointerUp(*point);
    t.frames(1), snap();
    for (int i = 0; i < kFramesAfterPlay; ++i) t.frames(1), snap();
    return states;
}

Snapshot readDatabase(const std::filesystem::path& file, std::string& integrity) {
    return normalise(testing_support::readSettingsFile(file, integrity));
}

TEST(KilledGame, SettingsStayWholeAndHoldOnlyCommittedFrames) {
    const std::vector<Snapshot> states = referenceStates();
    auto script = std::filesystem::temp_directory_path() / "pirouelle-kill-script.txt";
    {
        // The stream closes with this block, so the whole script is on disk before the first child
        // reads it.
        std::ofstream out(script);
        out << "{\"cmd\":\"step\",\"frames\":1}\n{\"cmd\":\"step\",\"frames\":1}\n";
        out << "{\"cmd\":\"press\",\"op\":\"loadGame\"}\n";
        for (int i = 0; i < kFramesAfterPlay; ++i) out << "{\"cmd\":\"step\",\"frames\":1}\n";
    }
    // The seed is fixed, so the delays repeat from one test run to the next; the frame they hit
    // still depends on the machine's speed.
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayMs(0, 900);
    int sawCatalogue = 0;
    for (int run = 0; run < 12; ++run) {
        auto dir = std::filesystem::temp_directory_path() / ("pirouelle-kill-" + std::to_string(run));
        std::filesystem::remove_all(dir);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            execl(PIROUELLE_EXE, PIROUELLE_EXE, "--headless", "--seed", "7", "--system-language", "en", "--assets",
                  PIROUELLE_TEST_ASSETS, "--data-dir", dir.c_str(), "--script", script.c_str(), (char*)nullptr);
            // Reached only when execl fails. _exit ends the child without running the exit
            // handlers it inherited from the test process.
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        // SIGKILL can't be caught, so the game gets no chance to save on its way out. A child that
        // has already finished keeps its pid until waitpid, so the signal can't hit another
        // process.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        auto file = dir / "settings.db";
        if (!std::filesystem::exists(file)) continue;  // killed before the store was opened
        std::string integrity;
        Snapshot found = readDatabase(file, integrity);
        EXPECT_EQ(integrity, "ok") << "run " << run;
        bool known = std::find(states.begin(), states.end(), found) != states.end();
        EXPECT_TRUE(known) << "run " << run << ": " << found.size() << " keys that no finished frame left";
        if (found.count("blusa")) ++sawCatalogue;
    }
    std::filesystem::remove(script);
}

}  // namespace

// The real game killed (SIGKILL) after every frame of the time between earning something and the end of
// its presentation: whenever the settings file holds that a garment was bought or the girl was washed,
// it also holds everything earned with it (price, experience, level and level gifts; the wash's coins
// and experience).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "tests/support/settings_file.h"

namespace {

using json = nlohmann::json;
using testing_support::StoredKeys;

// The game under --driver on two pipes, one command and one answer at a time.
class DrivenGame {
public:
    explicit DrivenGame(const std::filesystem::path& dataDir) {
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], 0);
            dup2(fromGame[1], 1);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 2);
            for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1], devnull}) close(fd);
            execl(PIROUELLE_EXE, PIROUELLE_EXE, "--headless", "--driver", "--seed", "7", "--system-language", "en",
                  "--assets", PIROUELLE_TEST_ASSETS, "--data-dir", dataDir.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        out_ = toGame[1];
        in_ = fdopen(fromGame[0], "r");
    }
    ~DrivenGame() {
        kill();
        if (in_) fclose(in_);
        if (out_ >= 0) close(out_);
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    // The answer, or a null answer when the game is gone.
    json run(const json& cmd) {
        const std::string line = cmd.dump() + "\n";
        if (!in_ || write(out_, line.data(), line.size()) != ssize_t(line.size())) return {};
        std::string answer;
        for (int c = fgetc(in_); c != EOF && c != '\n'; c = fgetc(in_)) answer += char(c);
        return json::parse(answer, nullptr, false);
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    FILE* in_ = nullptr;
};

json step(int frames = 1) { return {{"cmd", "step"}, {"frames", frames}}; }
json press(const std::string& op) { return {{"cmd", "press"}, {"op", op}}; }
json pointer(const char* action, double x, double y) {
    return {{"cmd", "pointer"}, {"action", action}, {"world", {x, y}}};
}

// From the start page into the hub with the tutorial closed and these keys stored.
std::vector<json> enterHub(const json& keys) {
    return {step(2), press("loadGame"), step(2), press("closePanelStartGame"), {{"cmd", "store"}, {"set", keys}},
            {{"cmd", "load"}, {"scene", "Main"}}, step(30)};
}

struct Scenario {
    std::string name;
    std::vector<json> setUp;   // before the window
    std::vector<json> window;  // the game is killed after each of these that runs frames
    // The event is stored (the garment owned, the girl clean): kills start a frame before it.
    std::function<bool(const StoredKeys&)> happened;
    // What a kill may leave: before the event, or the event with all it earned.
    std::function<void(const StoredKeys&, const std::string& where)> check;
};

bool runsFrames(const json& cmd) { return cmd["cmd"] == "step" || cmd["cmd"] == "press"; }

int number(const StoredKeys& s, const char* key) {
    auto it = s.find(key);
    return it == s.end() || it->second.rfind("i:", 0) != 0 ? -1 : std::stoi(it->second.substr(2));
}
std::string text(const StoredKeys& s, const char* key) {
    auto it = s.find(key);
    return it == s.end() || it->second.rfind("s:", 0) != 0 ? std::string() : it->second.substr(2);
}

// Runs the set-up and the window's first `commands`, kills the game and checks what it kept.
void killAndCheck(const Scenario& sc, size_t commands, const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    const std::string where = sc.name + ", killed after window command " + std::to_string(commands);
    {
        DrivenGame game(dir);
        for (const json& c : sc.setUp) ASSERT_TRUE(game.run(c).value("ok", false)) << where << ": " << c.dump();
        for (size_t i = 0; i < commands; ++i)
            ASSERT_TRUE(game.run(sc.window[i]).value("ok", false)) << where << ": " << sc.window[i].dump();
        game.kill();
    }
    std::string integrity;
    const StoredKeys found = testing_support::readSettingsFile(dir / "settings.db", integrity);
    EXPECT_EQ(integrity, "ok") << where;
    sc.check(found, where);
    std::filesystem::remove_all(dir);
}

StoredKeys storedKeys(DrivenGame& game) {
    StoredKeys s;
    const json answer = game.run(json::object({{"cmd", "store"}}));
    for (auto& [key, value] : answer["keys"].items())
        s[key] = value.is_string() ? "s:" + value.get<std::string>() : "i:" + std::to_string(value.get<int64_t>());
    return s;
}

// How many window commands run before the frame that stores the event, in a run that is not killed.
size_t commandsBeforeEvent(const Scenario& sc) {
    const auto dir = std::filesystem::temp_directory_path() / ("pirouelle-reward-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    DrivenGame game(dir);
    for (const json& c : sc.setUp) game.run(c);
    size_t before = 0;
    for (size_t i = 0; i < sc.window.size(); ++i) {
        game.run(sc.window[i]);
        if (!runsFrames(sc.window[i])) continue;
        if (sc.happened(storedKeys(game))) break;
        before = i + 1;
    }
    game.kill();
    std::filesystem::remove_all(dir);
    return before;
}

// Every frame of the window from the one before the event on, a few games at a time.
void killAtEveryFrame(const Scenario& sc) {
    const size_t first = commandsBeforeEvent(sc);
    ASSERT_LT(first, sc.window.size()) << sc.name << ": the event never happened";
    std::vector<size_t> points{first};
    for (size_t i = first; i < sc.window.size(); ++i)
        if (runsFrames(sc.window[i])) points.push_back(i + 1);
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            const auto dir = std::filesystem::temp_directory_path() /
                             ("pirouelle-reward-kill-" + std::to_string(getpid()) + "-" + std::to_string(w));
            for (size_t k = next++; k < points.size(); k = next++) killAndCheck(sc, points[k], dir);
        });
    for (std::thread& t : workers) t.join();
}

class RewardKill : public testing::Test {
protected:
    void SetUp() override { signal(SIGPIPE, SIG_IGN); }
};

// A purchase that reaches level 2: the garment, its price, the experience, the level and its gifts
// (30 coins, 1 crystal) are stored together, through the purchase animation and the level-up sequence.
TEST_F(RewardKill, APurchaseThatRaisesTheLevelKeepsItsGifts) {
    Scenario sc;
    sc.name = "level-up purchase";
    sc.setUp = enterHub({{"Level", 1}, {"Experience", 49}, {"Coin", 500}, {"Crystall", 5}, {"EndGameExp", 0}});
    sc.setUp.push_back(press("ChooseTypeCloth:blusa"));
    sc.setUp.push_back(press("pressCloth:0"));
    sc.setUp.push_back(step(30));
    sc.window.push_back(press("pressBuy"));
    for (int f = 0; f < 400; ++f) sc.window.push_back(step());  // animation 1.3 s, sequence about 5 s
    sc.happened = [](const StoredKeys& s) {
        pirouelle::InfoCloth blusa;
        return pirouelle::fromJson(text(s, "blusa"), blusa) && blusa.info.at(0).stateCost;
    };
    sc.check = [](const StoredKeys& s, const std::string& where) {
        pirouelle::InfoCloth blusa;
        ASSERT_TRUE(pirouelle::fromJson(text(s, "blusa"), blusa)) << where;
        if (!blusa.info.at(0).stateCost && number(s, "Level") == 1) {
            EXPECT_EQ(number(s, "Coin"), 500) << where << ": nothing bought yet";
            return;
        }
        EXPECT_TRUE(blusa.info.at(0).stateCost) << where;
        EXPECT_EQ(number(s, "Level"), 2) << where;
        EXPECT_EQ(number(s, "Experience"), 4) << where;
        EXPECT_EQ(number(s, "Coin"), 500 - 10 + 30) << where;
        EXPECT_EQ(number(s, "Crystall"), 5 + 1) << where;
    };
    killAtEveryFrame(sc);
}

// The wash of a dirty girl: the frame that stores her clean also stores the wash's 5 coins and
// 3 experience, though the counters count them in 1.2 and 2.2 seconds later.
TEST_F(RewardKill, AWashKeepsItsReward) {
    Scenario sc;
    sc.name = "wash";
    sc.setUp = enterHub({{"Level", 1}, {"Experience", 0}, {"Coin", 120}, {"Crystall", 5}, {"EndGameExp", 0},
                         {"shower", "dirty"}, {"PathEye", "eye/Sad/3"}});
    sc.setUp.push_back(press("loadShower"));
    sc.setUp.push_back(step(63));
    // The washcloth in small circles, the shower head until the foam is gone, then the towel.
    sc.setUp.push_back(pointer("down", 1.86, 0.98));
    sc.setUp.push_back(step());
    for (int f = 0; f < 560; ++f) {
        const double a = f * 0.2;
        sc.setUp.push_back(pointer("move", 0.3 * std::cos(a), -0.5 + 0.3 * std::sin(a)));
        sc.setUp.push_back(step());
    }
    sc.setUp.push_back(pointer("up", 0, -0.5));
    sc.setUp.push_back(step(2));
    sc.setUp.push_back(pointer("down", -0.023, 2.75));
    sc.setUp.push_back(step(600));
    sc.setUp.push_back(pointer("up", -0.023, 2.75));
    sc.setUp.push_back(step(2));
    sc.setUp.push_back(pointer("down", 1.9, -0.92));
    sc.setUp.push_back(step());
    int row = 0;
    for (double y = 1.0; y > -3.3; y -= 0.25, ++row)
        for (int i = 0; i < 13; ++i) {
            sc.window.push_back(pointer("move", -0.9 + 0.15 * (row % 2 ? 12 - i : i), y));
            sc.window.push_back(step());
        }
    sc.window.push_back(pointer("up", 0, 0));
    for (int f = 0; f < 150; ++f) sc.window.push_back(step());
    sc.happened = [](const StoredKeys& s) { return text(s, "shower") == "clear"; };
    sc.check = [](const StoredKeys& s, const std::string& where) {
        if (text(s, "shower") == "dirty") {
            EXPECT_EQ(number(s, "Coin"), 120) << where << ": not washed yet";
            return;
        }
        EXPECT_EQ(text(s, "shower"), "clear") << where;
        EXPECT_EQ(number(s, "Coin"), 125) << where;
        EXPECT_EQ(number(s, "Experience"), 3) << where;
    };
    killAtEveryFrame(sc);
}

}  // namespace

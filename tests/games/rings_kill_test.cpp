// The ring game killed (SIGKILL) at every frame from its last key to the pay, or to the exit of a run
// paused during that key: whatever the kill finds stored is sound, a rest for the game only with
// the pay for it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "tests/games/rings_game.h"

namespace {

using pirouelle::Rings;
using rings_testing::RingsGame;

enum class Path { PauseThenExit, PlayToThePay };

struct Stored {
    bool rests = false;
    int coin = 0, crystall = 0;
};

std::filesystem::path childDir(pid_t pid) {
    return std::filesystem::temp_directory_path() / ("pirouelle-e2e-rings-kill-" + std::to_string(pid));
}

// Plays a level-one run up to its last key in flight, then the path, killing itself `killAt` frames
// into it (never, when negative: then it writes the path's length in frames and the start's totals).
[[noreturn]] void playAndDie(Path path, int killAt) {
    RingsGame game("kill", "none");
    game.enter(1, 0);
    auto& store = game.store();
    const int coin = store.getInt("Coin"), crystall = store.getInt("Crystall");
    game.begin();
    Rings& g = game.g();
    for (int shot = 0; shot < 80 && !(g.countKey == g.keysNeeded() - 1 && g.currentList.empty() && g.ring()); ++shot) {
        game.waitFor([&] { return g.ball() && g.ball()->flagpress; }, 8);
        game.shoot();
    }
    game.waitFor([&] { return game.shown("Luchi"); }, 1);

    int frame = 0;
    auto step = [&](int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (frame++ == killAt) raise(SIGKILL);
            game.t.frames(1);
        }
    };
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) step();
    };
    if (path == Path::PauseThenExit) {
        game.driver.run({{"cmd", "press"}, {"op", "pause"}});
        step(30);
        game.driver.run({{"cmd", "press"}, {"op", "exit"}});
        stepUntil([&] { return game.t.engine.scenes().activeName() == "Main"; });
        step(5);
    } else {
        stepUntil([&] { return game.shown("finger"); });
        game.driver.run({{"cmd", "tap"}, {"name", "present"}});
        stepUntil([&] { return game.shown("panelWinnerCount"); });
        step(2);
        game.driver.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
        step(10);
    }
    std::ofstream(childDir(getpid()) / "path")
        << frame << " " << coin << " " << crystall;
    _exit(0);
}

Stored readStored(const std::filesystem::path& dir) {
    const eng::Store store(dir / "settings.db");
    return {store.getString("Rings") == "close", store.getInt("Coin"), store.getInt("Crystall")};
}

pid_t spawn(Path path, int killAt) {
    const pid_t pid = fork();
    if (pid == 0) playAndDie(path, killAt);
    return pid;
}

TEST(KilledRings, FromTheLastKeyOnARestIsOnlyEverStoredWithItsPay) {
    for (Path path : {Path::PauseThenExit, Path::PlayToThePay}) {
        SCOPED_TRACE(path == Path::PauseThenExit ? "paused during the last key, then exit" : "played to the pay");
        // A whole run first: the path's length and what the player had.
        const pid_t whole = spawn(path, -1);
        ASSERT_GT(whole, 0);
        int status = 0;
        waitpid(whole, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        int frames = 0, coin = 0, crystall = 0;
        std::ifstream(childDir(whole) / "path") >> frames >> coin >> crystall;
        ASSERT_GT(frames, 30);
        const Stored end = readStored(childDir(whole));
        EXPECT_EQ(end.rests, path == Path::PlayToThePay);
        EXPECT_EQ(end.coin + end.crystall > coin + crystall, path == Path::PlayToThePay);
        std::filesystem::remove_all(childDir(whole));

        constexpr int kAtOnce = 4;
        for (int first = 0; first < frames; first += kAtOnce) {
            std::vector<std::pair<int, pid_t>> kills;
            for (int k = first; k < std::min(frames, first + kAtOnce); ++k) kills.push_back({k, spawn(path, k)});
            for (auto [k, pid] : kills) {
                ASSERT_GT(pid, 0);
                waitpid(pid, &status, 0);
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "frame " << k;
                const Stored s = readStored(childDir(pid));
                const bool paid = s.coin + s.crystall > coin + crystall;
                EXPECT_EQ(s.rests, paid) << "killed at frame " << k << " of " << frames << ": coins " << s.coin
                                         << ", crystals " << s.crystall;
                std::filesystem::remove_all(childDir(pid));
            }
        }
    }
}

}  // namespace

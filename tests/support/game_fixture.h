#pragma once
// The whole game in one process: the real scenes on a headless engine with a temporary data folder,
// driven through the same driver commands as the executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes.h"
#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/store/store.h"
#include "tests/support/test_engine.h"

namespace testing_support {

struct Game {
    using json = nlohmann::json;

    std::filesystem::path dir;
    TestEngine t;
    eng::Driver driver{t.engine};

    static eng::EngineConfig config(const std::string& name, const std::string& language, uint64_t seed = 7) {
        // Tests run as parallel processes and some share a name: each process has its own folder.
        auto dir = std::filesystem::temp_directory_path() /
                   ("pirouelle-e2e-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        auto c = headlessConfig(dir);
        c.systemLanguage = language;
        c.seed = seed;
        return c;
    }
    Game(const std::string& name, const std::string& language, uint64_t seed = 7) : t(config(name, language, seed)) {
        pirouelle::registerScenes(t.engine);
        t.engine.scenes().load("StartScene");
        t.engine.scenes().applyPendingLoad();
        t.frames(2);
    }
    json run(json cmd) {
        json answer = driver.run(cmd);
        EXPECT_TRUE(answer["ok"].get<bool>()) << cmd.dump() << " -> " << answer.dump();
        return answer;
    }
    json object(const std::string& name) {
        json found = run({{"cmd", "find"}, {"name", name}})["objects"];
        return found.empty() ? json() : found[0];
    }
    eng::Store& store() { return t.engine.store(); }
    // From the start page into the hub.
    void play() {
        run({{"cmd", "press"}, {"op", "loadGame"}});
        t.frames(2);
        ASSERT_EQ(t.engine.scenes().activeName(), "Main");
    }
};

}  // namespace testing_support

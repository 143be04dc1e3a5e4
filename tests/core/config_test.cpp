// The build settings: a missing, unreadable or malformed config.json is logged and leaves the adverts
// and links off instead of stopping the start.
#include "core/config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each case starts from an emptied folder, so nothing a previous one wrote can stand in for its
// own config.json. The process id in the folder's name keeps test runs at the same time apart.
TEST(GameConfig, AnythingButAReadableObjectGivesEmptySettings) {
    const auto dir = fs::temp_directory_path() / ("pirouelle-config-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    } cases[] = {
        {"missing", [](const fs::path&) {}},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"not JSON", [](const fs::path& f) { std::ofstream(f) << "{\"adUnits\": "; }},
        {"a list", [](const fs::path& f) { std::ofstream(f) << "[1, 2]"; }},
        {"wrong kinds", [](const fs::path& f) { std::ofstream(f) << R"({"adUnits": {"banner": 5}, "links": "x"})"; }},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir / "config.json");
        // Declared outside the check, so that the settings can still be examined when loading
        // throws.
        pirouelle::GameConfig config;
        EXPECT_NO_THROW(config = pirouelle::loadGameConfig(dir)) << c.name;
        EXPECT_TRUE(config.bannerId.empty() && config.storeLink.empty() && config.privacyLink.empty()) << c.name;
    }
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A good file read through the same call shows that the empty results above come from the bad
    // input: adUnits.banner ends up in bannerId and links.store in storeLink.
    std::ofstream(dir / "config.json") << R"({"adUnits": {"banner": "b-1"}, "links": {"store": "https://x"}})";
    const auto config = pirouelle::loadGameConfig(dir);
    EXPECT_EQ(config.bannerId, "b-1");
    EXPECT_EQ(config.storeLink, "https://x");
    fs::remove_all(dir);
}

}  // namespace

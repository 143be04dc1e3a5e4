// Stored settings: values by key, defaults for missing keys, commits and durability.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "platform/store/store.h"

namespace {

// Sets, removes and reads values through eng::Store, then opens the same file again to see what
// was really stored. tempDb empties the test's folder and returns a path in it without creating
// the file, so a test starts with no settings; a second call with the same name would wipe the
// first one's file.
std::filesystem::path tempDb(const char* name) {
    // Each process its own folder: suites of other checkouts may run at the same time.
    auto dir = std::filesystem::temp_directory_path() /
               ("pirouelle-store-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir / "settings.db";
}

TEST(Store, MissingKeysReadAsZeroOrEmptyAndKindsDoNotMix) {
    eng::Store s({});
    EXPECT_FALSE(s.has("Coin"));
    EXPECT_EQ(s.getInt("Coin"), 0);
    EXPECT_EQ(s.getString("Lang"), "");
    s.setString("Coin", "120");
    EXPECT_TRUE(s.has("Coin"));
    EXPECT_EQ(s.getInt("Coin"), 0) << "a text key read as an integer gives the default";
    // A key holds one value of one kind: the integer replaces the text, whose getter then falls
    // back to the empty string.
    s.setInt("Coin", 120);
    EXPECT_EQ(s.getInt("Coin"), 120);
    EXPECT_EQ(s.getString("Coin"), "");
}

TEST(Store, CommittedValuesSurviveAReopenAndUncommittedOnesDoNot) {
    auto file = tempDb("reopen");
    {
        eng::Store s(file);
        s.setInt("Level", 3);
        s.setString("Lang", "ru_RU");
        ASSERT_TRUE(s.commit());
        s.setInt("Coin", 99);
        // A kill now loses the uncommitted write; simulate it by copying the files aside.
        std::filesystem::copy(file, file.string() + ".copy");
        // A commit may still sit in the write-ahead log and not yet in the main file, so the copy
        // needs both. The log must be named after the copy, or SQLite would not find it.
        if (std::filesystem::exists(file.string() + "-wal"))
            std::filesystem::copy(file.string() + "-wal", file.string() + ".copy-wal");
    }
    eng::Store crashed(file.string() + ".copy");
    EXPECT_EQ(crashed.getInt("Level"), 3);
    EXPECT_EQ(crashed.getString("Lang"), "ru_RU");
    EXPECT_FALSE(crashed.has("Coin"));
    eng::Store reopened(file);
    EXPECT_EQ(reopened.getInt("Coin"), 99) << "closing the store commits what is pending";
}

TEST(Store, DeleteAllAndRemove) {
    auto file = tempDb("delete");
    {
        eng::Store s(file);
        s.setInt("a", 1);
        s.setInt("b", 2);
        s.commit();
        // a and b are committed first, so the deletion has to reach the file. The order of changes
        // counts: c is set and removed again, d comes last and is alone in the reopened store.
        s.deleteAll();
        s.setInt("c", 3);
        s.remove("c");
        s.setInt("d", 4);
        s.commit();
    }
    eng::Store s(file);
    EXPECT_EQ(s.all().size(), 1u);
    EXPECT_EQ(s.getInt("d"), 4);
}

TEST(Store, DamagedFileIsSetAsideNotFatal) {
    auto file = tempDb("damaged");
    {
        std::FILE* f = std::fopen(file.string().c_str(), "wb");
        std::fputs("this is not a database, just some bytes that look nothing like one", f);
        std::fclose(f);
    }
    eng::Store s(file);
    s.setInt("Level", 2);
    EXPECT_TRUE(s.commit());
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

}  // namespace

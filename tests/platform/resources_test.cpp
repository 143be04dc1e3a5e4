// Resource paths stay inside the assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/resources.h"

namespace {

// The first list holds what a path may be made of: names with letters, digits, underscores and
// hyphens, joined by single slashes. Each entry of the second breaks one such rule, so a failure
// names the rule by its path.
TEST(Resources, OnlyPlainRelativePathsAreSafe) {
    for (const char* ok : {"blusa/5", "PICTURE/hair/kare/3", "eye/Happy/1/1", "Language/Main/ru_RU", "ui/btn-1"})
        EXPECT_TRUE(eng::Resources::isSafePath(ok)) << ok;
    for (const char* bad : {"", "/etc/passwd", "../settings", "blusa/../../x", "blusa//5", "blusa/5/", "./blusa",
                            "blusa\\5", "C:/x", "blusa/.hidden", "bl usa/5", "blusa/5%00", "~/x"})
        EXPECT_FALSE(eng::Resources::isSafePath(bad)) << bad;
}

TEST(Resources, FindsSpritesAndTextsByPathAndNothingElse) {
    auto dir = std::filesystem::temp_directory_path() / "pirouelle-res";
    // The folder's name is fixed and the test leaves its files behind, so a former run's files
    // must go first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Resources/blusa");
    std::filesystem::create_directories(dir / "Resources/Language/Main");
    std::ofstream(dir / "Resources/blusa/5.svg") << "<svg/>";
    std::ofstream(dir / "Resources/Language/Main/en.json") << "{\"wordBuy\":\"Buy\"}";
    // This file exists one level above Resources, so readText("../secret") is refused for its path
    // and not because there is nothing to read.
    std::ofstream(dir / "secret.json") << "{}";
    eng::Resources r(dir);
    EXPECT_TRUE(r.spriteFile("blusa/5"));
    EXPECT_FALSE(r.spriteFile("blusa/6"));
    EXPECT_FALSE(r.spriteFile("../secret")) << "nothing outside Resources";
    EXPECT_EQ(r.readText("Language/Main/en").value_or(""), "{\"wordBuy\":\"Buy\"}");
    EXPECT_FALSE(r.readText("../secret"));
}

}  // namespace

/*
 * Checks the game's translations from two sides: the JSON files in the source tree, and the parser
 * that turns such text into records. The file tests go through each language code and each
 * record's folder, once for texts that are missing or empty and once for keys that no record
 * knows. Their helpers follow the key table of each record type, so a key added to a table is
 * checked without a change here, while a new record type must be added to AllRecords. LangGameInfo
 * is handled apart because each game has its own folder. The parse tests use inline JSON and need
 * no files.
 */
#include "core/games/game_table.h"
#include "core/lang/lang_records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace pirouelle {
namespace {

using Json = nlohmann::json;

using AllRecords = std::tuple<Lang, LangBath, LangPlayWinTexts, LangPara, LangAlbum, LangNotice>;


std::filesystem::path languageFile(const std::string& resourcePath) {
    return std::filesystem::path(PIROUELLE_SOURCE_DIR) / "assets/Resources" / (resourcePath + ".json");
}

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string, which
// later fails as JSON instead of being called missing. Binary mode keeps the bytes as they are on
// disk.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A key points to either a list member or a text member of the record. The path in where goes into
// each message, since the same check runs for many files.
template <class R>
void expectEveryTextFilled(const R& record, const std::string& where) {
    for (const auto& key : R::keys()) {
        if (key.list) {
            const auto& list = record.*key.list;
            EXPECT_EQ(list.size(), kClothingTypeNameCount) << where << " " << key.name;
            for (std::size_t i = 0; i < list.size(); ++i) {
                EXPECT_FALSE(list[i].empty()) << where << " " << key.name << "[" << i << "] is empty";
            }
            // A list key is finished here; going on would read the record through its text
            // pointer.
            continue;
        }
        const auto& text = record.*key.text;
        EXPECT_FALSE(text.empty()) << where << " " << key.name << " is missing or empty";
        // The level-up text must keep its {0} placeholder, which a translator can easily drop.
        if (key.name == "wordTxtNewLevel") {
            EXPECT_NE(text.find("{0}"), std::string::npos) << where << " " << key.name << " lacks {0}";
        }
    }
}

// The folder defaults to the record's own; the games pass theirs instead. A file that is missing
// or is not an object is reported and skipped, so one run shows the problems of all languages.
template <class R>
void expectFilesComplete(const std::string& folder = std::string(R::folder)) {
    for (const auto code : kLanguageCodes) {
        // Joined without a separator, so the folder string must already end with one.
        const std::string where = folder + std::string(code);
        const auto text = readText(languageFile(where));
        if (!text) {
            ADD_FAILURE() << where << " is missing";
            continue;
        }
        // With exceptions off, broken JSON comes back as a discarded value, which is not an object
        // and so fails the next check.
        const auto json = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (!json.is_object()) {
            ADD_FAILURE() << where << " is not a JSON object";
            continue;
        }
        // The record pads or cuts the names to 16, so check the file's own count.
        if (json.contains("nameTypeReal")) {
            // Runs only if the key exists. If it is absent, the check of the parsed record reports
            // the names as empty.
            EXPECT_EQ(json["nameTypeReal"].size(), kClothingTypeNameCount) << where << " nameTypeReal";
        }
        expectEveryTextFilled(parseLangRecord<R>(*text), where);
    }
}

// A list of the wrong length counts as not empty, so a record passes only if its name list is
// still padded to full size.
template <class R>
bool allTextsEmpty(const R& record) {
    for (const auto& key : R::keys()) {
        if (key.text && !(record.*key.text).empty()) return false;
        if (key.list) {
            const auto& list = record.*key.list;
            if (list.size() != kClothingTypeNameCount) return false;
            for (const auto& entry : list)
                if (!entry.empty()) return false;
        }
    }
    return true;
}

TEST(LanguageFiles, EveryRecordFilledInEveryLanguage) {
    // The default-built records serve only to carry their types: decltype(record) picks the
    // template, and the fold runs the check once for each type in the tuple.
    std::apply([](auto... record) { (expectFilesComplete<decltype(record)>(), ...); }, AllRecords{});
    for (const GameRecord& game : kGames) expectFilesComplete<LangGameInfo>(textsFolder(game));
}

// A misspelt key would leave the real one missing and hide its text; catch the stray one too.
TEST(LanguageFiles, HoldNoKeyTheirRecordsLack) {
    // Keys are pooled by folder, so records that share a folder share its files, and a key counts
    // as unknown only if none of them has it.
    std::map<std::string, std::set<std::string, std::less<>>> keysByFolder;
    // The inner lambda exists to give the record's type the name R, which R::folder and
    // langKeyNames need.
    std::apply(
        [&](auto... record) {
            ((void)[&]<class R>(const R&) {
                auto& keys = keysByFolder[std::string(R::folder)];
                for (const auto name : langKeyNames<R>()) keys.emplace(name);
            }(record), ...);
        },
        AllRecords{});
    for (const GameRecord& game : kGames)
        for (const auto name : langKeyNames<LangGameInfo>()) keysByFolder[textsFolder(game)].emplace(name);
    for (const auto& [folder, keys] : keysByFolder) {
        for (const auto code : kLanguageCodes) {
            const std::string where = folder + std::string(code);
            const auto text = readText(languageFile(where));
            if (!text) continue;  // reported by the test above
            const auto json = Json::parse(*text, nullptr, false);
            if (!json.is_object()) continue;
            for (const auto& item : json.items())
                EXPECT_TRUE(keys.contains(item.key())) << where << " has an unknown key " << item.key();
        }
    }
}

// Covers a number, a null, an array and an absent key. The good wordName beside them must survive,
// so one bad value does not spoil the rest, and the unknown key is ignored.
TEST(LanguageRecordParse, MissingOrWrongKindOfValueLeavesTextEmpty) {
    const auto para = parseLangRecord<LangPara>(
        R"({"wordName": "Pairs", "wordText": 5, "wordMoves": null, "wordRecord": ["Best"], "extra": "x"})");
    EXPECT_EQ(para.wordName, "Pairs");
    EXPECT_EQ(para.wordText, "");
    EXPECT_EQ(para.wordMoves, "");
    EXPECT_EQ(para.wordRecord, "");
    EXPECT_EQ(para.wordTime, "");
}

// The Cyrillic name checks that text outside ASCII comes through unchanged.
TEST(LanguageRecordParse, DerivedRecordReadsSharedAndOwnKeys) {
    const auto rings = parseLangRecord<LangPlayWinTexts>(R"({"wordExit": "Exit", "wordGetWinner": "Collect"})");
    EXPECT_EQ(rings.wordExit, "Exit");
    EXPECT_EQ(rings.wordGetWinner, "Collect");
    EXPECT_EQ(parseLangRecord<LangGameInfo>(R"({"wordName": "Кольца"})").wordName, "Кольца");
}

// Valid JSON counts as malformed too when its root is an array or a bare string. In each case the
// parser must return an empty record and not throw.
TEST(LanguageRecordParse, MalformedTextGivesEmptyRecord) {
    for (const std::string_view text :
         {"", "{", "not json", R"({"wordFree": "Free",})", R"(["wordFree"])", R"("wordFree")", "\xff\xfe{}",
          R"({"wordFree": "bad \xc3 utf8"})"}) {
        Lang lang;
        EXPECT_NO_THROW(lang = parseLangRecord<Lang>(text)) << text;
        EXPECT_TRUE(allTextsEmpty(lang)) << text;
    }
}

// Two names are followed by 14 empty entries, a list of 18 is cut to 16, and a string in place of
// the list gives 16 empty entries.
TEST(LanguageRecordParse, ClothingNamesAlwaysSixteen) {
    struct Case {
        const char* json;
        std::size_t filled;
    };
    for (const auto& [json, filled] : {Case{R"({})", 0}, Case{R"({"nameTypeReal": "Hair"})", 0},
                                       Case{R"({"nameTypeReal": ["Skin", "Hair"]})", 2},
                                       Case{R"({"nameTypeReal": ["a","b","c","d","e","f","g","h","i","j","k","l",
                                                "m","n","o","p","q","r"]})", 16}}) {
        const auto lang = parseLangRecord<Lang>(json);
        // Must stop the test on a wrong size, because the loop below indexes all 16 entries.
        ASSERT_EQ(lang.nameTypeReal.size(), kClothingTypeNameCount) << json;
        for (std::size_t i = 0; i < kClothingTypeNameCount; ++i)
            EXPECT_EQ(lang.nameTypeReal[i].empty(), i >= filled) << json << " entry " << i;
    }
}

}  // namespace
}  // namespace pirouelle

// The game's first start, end to end in one process: start page, hub, stored keys and the HUD.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/scenes.h"
#include "core/catalogue/catalogue.h"
#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::TestEngine;

using testing_support::Game;

// Plays from the start page into the hub and compares the stored keys with the first values and
// with what the hub shows. Each Game gets a name and a device language, and play takes it from one
// page to the other. Later tests go back to a scene, move the clock or overwrite keys by hand,
// then load the hub again so that it works from the changed store.
TEST(FirstStart, StartPageStoresMusicAndPlayOpensTheHubWithEveryFirstValue) {
    Game g("first-uk", "uk");
    // Music is checked before play because the start page alone has to store it.
    EXPECT_EQ(g.store().getString("Music"), "on");
    g.play();
    auto& s = g.store();
    // The device language uk is stored as ru_RU, at index 2 of the language list.
    EXPECT_EQ(s.getString("Lang"), "ru_RU");
    EXPECT_EQ(s.getInt("NumListLang"), 2);
    const std::pair<const char*, int> ints[] = {{"BathRoomBegin", 1}, {"Level", 1}, {"EndGameExp", 0},
                                                {"Coin", 120},        {"Crystall", 5}, {"Experience", 0}};
    for (auto& [k, v] : ints) EXPECT_EQ(s.getInt(k), v) << k;
    const std::pair<const char*, const char*> texts[] = {
        {"Data", "fill"},       {"Sound", "on"},         {"Present", "true"},   {"shower", "clear"},
        {"FotoModel", "open"},  {"Duhi", "open"},        {"Para", "open"},      {"Lift", "open"},
        {"Parashut", "open"},   {"Rings", "open"},       {"PathGirl", "girl/1"}, {"PathEye", "eye/Happy/1"},
        {"PathHairDown", "hair/lopatki/1"}, {"PathHairUp", ""}, {"PathUp", ""}, {"PathPet", ""}};
    for (auto& [k, v] : texts) {
        EXPECT_TRUE(s.has(k)) << k;
        EXPECT_EQ(s.getString(k), v) << k;
    }
    // These dates change from run to run, so only their length is checked: a date such as
    // 2026-12-25 takes 10 characters, a space 1 and the time 8, which makes 19.
    for (const char* dated : {"TimeBuy1", "TimeBuy2", "DataShower"}) EXPECT_EQ(s.getString(dated).size(), 19u) << dated;
    EXPECT_FALSE(s.has("DataPresent"));
    EXPECT_FALSE(s.has("DataRings"));

    // Each catalogue key must hold text that parses back into exactly its default catalogue. The
    // total guards the defaults themselves: adding or removing a garment changes 179 and has to be
    // matched here.
    int garments = 0;
    for (const std::string& key : pirouelle::catalogueKeys()) {
        pirouelle::InfoCloth c;
        ASSERT_TRUE(pirouelle::fromJson(s.getString(key), c)) << key;
        EXPECT_EQ(c, pirouelle::defaultCatalogue(key)) << key;
        garments += int(c.info.size());
    }
    EXPECT_EQ(garments, 179);

    EXPECT_EQ(g.object("txtCoin")["text"], "120");
    EXPECT_EQ(g.object("txtCrystall")["text"], "5");
    EXPECT_EQ(g.object("txtLevel")["sprite"], "ui/hud/level_1");
    EXPECT_EQ(g.object("txtExp")["text"], "0/50");
    EXPECT_EQ(g.object("fillExp")["fill"], 0.0);
    EXPECT_TRUE(g.object("present")["active"].get<bool>());
    EXPECT_TRUE(g.object("panelStartGame")["active"].get<bool>()) << "a new player is greeted by the tutorial";
}

TEST(FirstStart, OtherLanguagesFallBackToEnglish) {
    // Each row gives the device language, the stored code and its list index. Only de falls back
    // to English here; be shares ru_RU with uk, and id is stored under the code "in".
    for (auto [device, code, index] : {std::tuple{"de", "en", 0}, {"fr", "fr", 1}, {"be", "ru_RU", 2},
                                       {"es", "es", 3}, {"pt", "pt", 4}, {"id", "in", 5}, {"en", "en", 0}}) {
        Game g(std::string("lang-") + device, device);
        g.play();
        EXPECT_EQ(g.store().getString("Lang"), code) << device;
        EXPECT_EQ(g.store().getInt("NumListLang"), index) << device;
    }
}

TEST(SecondStart, RewritesNothingAndKeepsOneMusic) {
    Game g("second", "en");
    g.play();
    // The whole store is copied, dates included, so a second start that renews even one date or
    // default makes the later comparison fail.
    auto before = g.store().all();
    g.run({{"cmd", "load"}, {"scene", "StartScene"}});
    g.t.frames(2);
    // The music object outlives the change of scene, so coming back to the start page must not
    // create a second one.
    EXPECT_EQ(g.t.engine.scenes().findAllWithTag("music").size(), 1u);
    g.play();
    g.t.frames(2);
    auto after = g.store().all();
    EXPECT_EQ(before, after);
    EXPECT_EQ(g.t.engine.scenes().findAllWithTag("music").size(), 1u);
    EXPECT_FALSE(g.object("panelStartGame")["active"].get<bool>()) << "the tutorial greets only a new player";
}

TEST(SecondStart, AWholeDayAfterThePresentItWaitsAgain) {
    Game g("present-day", "en");
    g.play();
    g.store().setString("Present", "false");
    // The two steps add up: 23 hours 59 minutes are 86340 seconds, still short of a day, and 61
    // more make 86401, one second past the 86400 of a full day.
    for (auto [advance, expected] : {std::pair{23 * 3600 + 59 * 60, "false"}, {61, "true"}}) {
        // The date is written in the first round only; writing it again would restart the count,
        // and the second round would see just 61 seconds.
        if (std::string(expected) == "false") g.store().setString("DataPresent", g.t.engine.clock().nowText());
        g.run({{"cmd", "clock"}, {"advance", advance}});
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        EXPECT_EQ(g.store().getString("Present"), expected) << advance;
    }
}

TEST(Hub, TheGirlTurnsDirtyTwoMinutesAfterTheFirstStart) {
    Game g("dirty", "en");
    g.play();
    // The limit is 120 seconds: at 119 the girl is still clean, and 2 more seconds step over it
    // with a little room to spare.
    g.t.seconds(119);
    EXPECT_EQ(g.store().getString("shower"), "clear");
    g.t.seconds(2);
    EXPECT_EQ(g.store().getString("shower"), "dirty");
    EXPECT_EQ(g.store().getString("PathEye"), "eye/Sad/1");
    // The stored path and the picture on screen are checked apart, since the hub has to redraw the
    // eye without a new load.
    EXPECT_EQ(g.object("eye")["sprite"], "eye/Sad/1");
    EXPECT_TRUE(g.object("dirty")["active"].get<bool>());
}

TEST(Hub, DeveloperResetKeyIsOffForPlayers) {
    Game g("space", "en");
    g.play();
    g.run({{"cmd", "key"}, {"key", "space"}, {"action", "tap"}});
    // The key Data is written at the first start, so finding it still there shows that the store
    // was not reset.
    EXPECT_TRUE(g.store().has("Data")) << "without the developer flag Space does nothing";
}

TEST(StoredOutfit, UnsafeOrUnknownPathsLoadNothingAndDoNotCrash) {
    // The list mixes paths that climb out of the assets, an absolute path, and well-formed ones
    // that name no picture.
    for (const char* bad : {"../../../../etc/passwd", "/etc/hostname", "eye/Sad/../../x", "nothing/here/9",
                            "eye/Happy/999"}) {
        Game g("bad-path", "en");
        g.play();
        g.store().setString("PathEye", bad);
        g.store().setString("PathGirl", bad);
        g.store().setString("shower", "dirty");
        // The bad values are stored while the hub is already open, so it has to be loaded again to
        // read them.
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(3);
        EXPECT_EQ(g.t.engine.scenes().activeName(), "Main") << bad;
        // The screenshot makes the scene be drawn as well, so a missing picture is tried in
        // drawing and not just in loading.
        g.run({{"cmd", "screenshot"}, {"file", (std::filesystem::temp_directory_path() / "pirouelle-bad-path.png").string()}});
    }
}

}  // namespace

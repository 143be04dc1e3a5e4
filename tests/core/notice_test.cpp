/*
 * Shows the same notice under several stored languages in one running game, so each call has to
 * replace the text of the one before. An empty language or one shaped like a path gives the
 * English text.
 */
#include "core/notice/notice.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

using testing_support::Game;

TEST(Notice, ShowsInThePlayersLanguageOverAnySceneAndGoesAway) {
    Game g("notice", "en");
    g.play();
    struct Case {
        const char* lang;
        const char* expected;
    } cases[] = {{"ru_RU", "Не удалось сохранить фото."}, {"hi", "फ़ोटो सहेजी नहीं जा सकी।"},
                 {"fr", "La photo n'a pas pu être enregistrée."}, {"../Main/en", "The photo could not be saved."},
                 {"", "The photo could not be saved."}};
    for (const auto& c : cases) {
        g.store().setString("Lang", c.lang);
        pirouelle::showNotice(g.t.engine, pirouelle::NoticeText::PhotoNotSaved, "test");
        g.t.frames(1);
        EXPECT_EQ(g.object("txtNotice")["text"], c.expected) << c.lang;
    }
    // It stays across a scene load, then goes.
    g.run({{"cmd", "load"}, {"scene", "Screenshot"}});
    g.t.frames(2);
    EXPECT_TRUE(g.object("noticePanel")["active"].get<bool>());
    g.t.seconds(4);
    // A panel that is gone reads as null and one that is hidden as inactive; either counts as
    // over.
    EXPECT_TRUE(g.object("noticePanel").is_null() || !g.object("noticePanel")["active"].get<bool>());
}

}  // namespace

// The girl turns dirty some minutes after her last shower: 2 minutes until the first real shower, then
// 10 at every level; a hub start after the time is up shows her dirty at once.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/anim/particle_system.h"
#include "platform/time/clock.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::Game;

// An object that g.object reports as null counts as not active. So a part that is absent fails
// expectDirty but passes expectClean.
bool active(Game& g, const std::string& name) {
    auto o = g.object(name);
    return !o.is_null() && o["active"].get<bool>();
}
// Throws when the object has no text as its sprite, so it suits only layers that show a picture in
// both states.
std::string sprite(Game& g, const std::string& name) { return g.object(name)["sprite"].get<std::string>(); }

// Several objects may share a name; one that is active in the hierarchy and still emitting is
// enough. Each active object of that name must carry a particle system.
bool streaming(Game& g, const char* name) {
    for (eng::GameObject* o : g.t.engine.scenes().findAllByName(name, true))
        if (o->activeInHierarchy() && o->get<eng::ParticleSystem>()->isEmitting()) return true;
    return false;
}

// Compares the stored keys with the layers on screen, so a hub that changes only one of the two
// fails.
void expectDirty(Game& g, const std::string& what) {
    EXPECT_EQ(g.store().getString("shower"), "dirty") << what;
    EXPECT_EQ(g.store().getString("PathEye"), "eye/Sad/3") << what;
    EXPECT_EQ(sprite(g, "eye"), "eye/Sad/3") << what;
    EXPECT_EQ(sprite(g, "closeEye"), "eye/Sad/3/3") << what;
    EXPECT_EQ(sprite(g, "lips"), "lips/Sad/1") << what;
    for (const char* part : {"dirty", "sleza1", "sleza2", "zapah", "cloudPrefer"})
        EXPECT_TRUE(active(g, part)) << what << ": " << part;
    EXPECT_TRUE(streaming(g, "tearDrip")) << what;
    EXPECT_TRUE(streaming(g, "stinkCloud")) << what;
}

// Looks at the stored shower key and the picture, but not at PathEye or the particle streams.
void expectClean(Game& g, const std::string& what) {
    EXPECT_EQ(g.store().getString("shower"), "clear") << what;
    EXPECT_EQ(sprite(g, "eye"), "eye/Happy/3") << what;
    for (const char* part : {"dirty", "sleza1", "sleza2", "zapah", "cloudPrefer"})
        EXPECT_FALSE(active(g, part)) << what << ": " << part;
}

// All cases share one game, so each writes every key it depends on before the hub is loaded again.
TEST(Dirtiness, TheHubStartCountsFromTheLastShower) {
    struct Case {
        const char* what;
        int bathRoomBegin;
        const char* shower;
        int level, minutesSinceShower;
        // The countdown less the minutes since the shower: 10 - 4 = 6 at level 5, 2 - 1 = 1 in the
        // first countdown. 2 - 6 is below zero and stands as 0.
        int minutesLeft;  // 0: dirty at once
    };
    const Case cases[] = {
        {"first countdown, left after a minute and back at once", 1, "clear", 1, 1, 1},
        {"first countdown, left after a minute and back five later", 1, "clear", 1, 6, 0},
        {"after the first real shower", 2, "clear", 1, 0, 10},
        {"after the first real shower, at level 5", 2, "clear", 5, 4, 6},
        {"a shower taken while clean before the first real one", 1, "clear", 4, 0, 2},
        {"stored dirty", 2, "dirty", 3, 45, 0},
    };
    Game g("dirty-starts", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    for (const Case& c : cases) {
        auto& s = g.store();
        s.setInt("BathRoomBegin", c.bathRoomBegin);
        s.setString("shower", c.shower);
        s.setInt("Level", c.level);
        s.setString("PathEye", std::string(c.shower) == "dirty" ? "eye/Sad/3" : "eye/Happy/3");
        // The date is stamped before the clock moves, so the minutes advanced next become the age
        // of the shower.
        s.setString("DataShower", g.t.engine.clock().nowText());
        g.run({{"cmd", "clock"}, {"advance", c.minutesSinceShower * 60}});
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        if (c.minutesLeft == 0) {
            expectDirty(g, c.what);
        } else {
            expectClean(g, c.what);
            // Stops 1.5 seconds short; the 2 seconds after the check then cross the limit. With 10
            // minutes left that is 598.5 and 600.5 seconds.
            g.t.seconds(c.minutesLeft * 60 - 1.5);
            expectClean(g, std::string(c.what) + ", just before the time is up");
            g.t.seconds(2);
            expectDirty(g, c.what);
        }
        EXPECT_EQ(s.getInt("BathRoomBegin"), c.bathRoomBegin) << "only a real shower changes it: " << c.what;
    }
}

// A shower date that cannot be read or lies ahead starts the countdown from the first hub start, so
// she still gets dirty, and no later than the countdown's length.
TEST(Dirtiness, AnOddShowerDateCountsFromTheFirstLook) {
    Game g("dirty-odd-date", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    // In turn an unreadable text, an empty one and a readable date 30 hours ahead.
    for (const std::string date : {std::string("garbage"), std::string(),
                                   eng::Clock::format(g.t.engine.clock().now() + std::chrono::hours(30))}) {
        auto& s = g.store();
        s.setInt("BathRoomBegin", 2);
        s.setString("shower", "clear");
        s.setString("PathEye", "eye/Happy/3");
        s.setString("DataShower", date);
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        expectClean(g, date);
        // The hub start replaces the odd date with the current time, and this is what the second
        // start counts from.
        EXPECT_EQ(s.getString("DataShower"), g.t.engine.clock().nowText()) << date;
        // Ten minutes is the whole countdown once BathRoomBegin is 2. If the second load began
        // counting anew, she would still be clean here.
        g.run({{"cmd", "clock"}, {"advance", 10 * 60}});
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        expectDirty(g, date);
    }
}

// The start panel is closed first, as in the other tests, and two frames are run before the active
// scene is read.
TEST(Dirtiness, TheShowerButtonTakesHerToTheShower) {
    Game g("dirty-shower", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    g.run({{"cmd", "press"}, {"op", "loadShower"}});
    g.t.frames(2);
    EXPECT_EQ(g.t.engine.scenes().activeName(), "Shower");
}

}  // namespace

// Stored dates read by one rule: usable ones give the time since; the rest start their countdown now.
#include <gtest/gtest.h>

#include <chrono>

#include "core/state/stored_date.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace {

// Checks how a date kept in the store turns into elapsed seconds, and what is left in the store
// after the read. Each case has a store of its own under one shared clock, so no date carries over
// to the next. The last part reads one store twice with the clock moved between, to show that a
// replaced date becomes the new starting point.
TEST(StoredDate, AnUnusableDateIsStoredAgainAsNowAndCountsOnceFromThere) {
    eng::Clock clock(true);
    const std::string ago = eng::Clock::format(clock.now() - std::chrono::seconds(100));
    struct Case {
        const char* what;
        std::string text;  // empty what-missing: the key is absent
        int64_t elapsed;
    };
    const Case cases[] = {
        {"usable", ago, 100},
        {"missing", "", 0},
        {"garbage", "garbage", 0},
        {"other layout", "25.12.2026 19:05:07", 0},
        {"before 1970", "1969-12-31 23:59:59", 0},
        {"an hour ahead", eng::Clock::format(clock.now() + std::chrono::hours(1)), 0},
        {"far ahead", "9999-12-31 23:59:59", 0},
    };
    for (const Case& c : cases) {
        eng::Store store({});
        // The case is picked by its label, so renaming "missing" would make the loop store a text
        // instead of leaving the key out.
        if (std::string(c.what) != "missing") store.setString("DataPara", c.text);
        EXPECT_EQ(pirouelle::secondsSinceStored(store, clock, "DataPara"), c.elapsed) << c.what;
        // A positive elapsed time marks the usable date, which must stay as it was; with 0 the
        // current time is expected.
        const std::string expectStored = c.elapsed > 0 ? c.text : clock.nowText();
        EXPECT_EQ(store.getString("DataPara"), expectStored) << c.what;
    }
    eng::Store store({});
    store.setString("DataPara", "garbage");
    pirouelle::secondsSinceStored(store, clock, "DataPara");
    clock.advance(90);
    EXPECT_EQ(pirouelle::secondsSinceStored(store, clock, "DataPara"), 90) << "the second read counts on";
    // Whole minutes are counted: 90 seconds give 1.
    EXPECT_EQ(pirouelle::minutesSinceStored(store, clock, "DataPara"), 1);
}

}  // namespace

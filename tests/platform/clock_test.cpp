// The device clock and the stored date-time text.
#include <gtest/gtest.h>

#include "platform/time/clock.h"

namespace {

// Checks that the clock's 19-character text survives a trip through parse and format, and that
// spans measured from such a text come out right. Each test builds its own clock and feeds texts
// to the Since calls. Spans are cut toward zero, a later text gives a negative span, and a text
// that parse refuses gives 0.
TEST(Clock, TextRoundTripsToTheSecond) {
    eng::Clock c(true);
    std::string text = c.nowText();
    ASSERT_EQ(text.size(), 19u);
    auto back = eng::Clock::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(eng::Clock::format(*back), text);
}

TEST(Clock, ElapsedTimeIsCutTowardZero) {
    eng::Clock c(true);
    std::string start = c.nowText();
    c.advance(23 * 3600 + 59 * 60 + 30);
    // The clock has moved 86370 s, 30 s short of a day: 0 days, and 1439.5 minutes cut to 1439.
    EXPECT_EQ(c.daysSince(start), 0);
    EXPECT_EQ(c.minutesSince(start), 23 * 60 + 59);
    c.advance(60);
    EXPECT_EQ(c.daysSince(start), 1);
    c.setGameTime(0.4);
    EXPECT_EQ(c.secondsSince(start) % 60, 30) << "fractions of a second are dropped";
}

TEST(Clock, FutureDatesGiveNegativeSpans) {
    eng::Clock c(true);
    std::string later = eng::Clock::format(c.now() + std::chrono::seconds(125));
    EXPECT_EQ(c.secondsSince(later), -125 + 0);
    // -125 s is -2.08 minutes; cutting toward zero gives -2, where rounding down would give -3.
    EXPECT_EQ(c.minutesSince(later), -2);
}

TEST(Clock, UnreadableTextsCountAsNow) {
    eng::Clock c(true);
    for (const char* bad : {"", "23.12.2026 19:05:07", "12/23/2026 7:05:07 PM", "2026-13-01 00:00:00",
                            "2026-12-23T19:05:07", "garbage text here!!"}) {
        EXPECT_FALSE(eng::Clock::parse(bad)) << bad;
        EXPECT_EQ(c.secondsSince(bad), 0) << bad;
    }
}

}  // namespace

namespace {

// A time point spans about 292 years either side of 1970: dates beyond are refused, not wrapped.
TEST(Clock, DatesBeyondWhatATimePointHoldsAreUnreadable) {
    eng::Clock c(true);
    for (const char* far : {"2263-01-01 00:00:00", "9999-12-31 23:59:59"}) {
        EXPECT_FALSE(eng::Clock::parse(far)) << far;
        EXPECT_EQ(c.secondsSince(far), 0) << far;
    }
    const auto near = eng::Clock::parse("2200-01-01 00:00:00");
    ASSERT_TRUE(near);
    // 150 * 365 * 86400 is 4730400000, too big for 32 bits, hence the int64_t.
    EXPECT_LT(c.secondsSince("2200-01-01 00:00:00"), -int64_t(150) * 365 * 86400);
}

}  // namespace

// Countdown texts of the timed rewards and of the play scenes' lock countdown.
#include "core/clock_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockText, HoursMinutesSecondsEachTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},    {60, "00:01:00"},  {300, "00:05:00"}, {3599, "00:59:59"},
        {3600, "01:00:00"},  {5400, "01:30:00"},  {5409, "01:30:09"}, {35999, "09:59:59"},
        {-1, "00:00:00"},    {-5400, "00:00:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(pirouelle::clockText(seconds), text) << seconds;
}

TEST(ClockText, LockCountdownShowsWholeMinutes) {
    const std::pair<int, const char*> cases[] = {
        {1200, "20:00"}, {1199, "19:59"}, {900, "15:00"}, {600, "10:00"}, {599, "09:59"},
        {545, "09:05"},  {61, "01:01"},   {1, "00:01"},   {0, "00:00"},   {-3, "00:00"},
        {3600, "60:00"},  // an hour-long lock keeps counting in minutes
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(pirouelle::lockClockText(seconds), text) << seconds;
}

}  // namespace

#pragma once
// Countdown texts: the shop's timed rewards ("01:30:00") and the play scenes' lock countdown ("19:59").
#include <string>

namespace pirouelle {

// Hours, minutes and seconds, each two digits: 5400 -> "01:30:00", 59 -> "00:00:59". Below 0 counts as 0.
std::string clockText(int seconds);

// Whole minutes and seconds, each at least two digits: 1200 -> "20:00", 545 -> "09:05". Below 0 counts as 0.
std::string lockClockText(int seconds);

}  // namespace pirouelle

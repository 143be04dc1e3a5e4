#pragma once
// The one rule for reading a stored date: a countdown started from it runs at most its own length.
#include <cstdint>
#include <string>

namespace eng {
class Clock;
class Store;
}  // namespace eng

namespace pirouelle {

// Whole seconds since the date stored under key. A date that is missing, cannot be read or lies in the
// future (the clock set back, another time zone) is stored again as now and counts as 0 seconds, so its
// countdown starts over once instead of never ending or never starting.
int64_t secondsSinceStored(eng::Store& store, const eng::Clock& clock, const std::string& key);
inline int64_t minutesSinceStored(eng::Store& store, const eng::Clock& clock, const std::string& key) {
    return secondsSinceStored(store, clock, key) / 60;
}
inline int64_t daysSinceStored(eng::Store& store, const eng::Clock& clock, const std::string& key) {
    return secondsSinceStored(store, clock, key) / 86400;
}

}  // namespace pirouelle

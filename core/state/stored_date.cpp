/*
 * Gives the age of a stored date and resets the date to now when no usable age comes out.
 */
#include "core/state/stored_date.h"

#include "platform/core/log.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace pirouelle {

int64_t secondsSinceStored(eng::Store& store, const eng::Clock& clock, const std::string& key) {
    const std::string text = store.getString(key);
    // The -1 sends an unreadable date down the same path as a future one, whose age is negative;
    // an age of 0 is valid.
    const int64_t elapsed = eng::Clock::parse(text) ? clock.secondsSince(text) : -1;
    if (elapsed >= 0) return elapsed;
    eng::logWarn("date \"" + key + "\" unreadable or in the future: counted from now");
    store.setString(key, clock.nowText());
    return 0;
}

}  // namespace pirouelle

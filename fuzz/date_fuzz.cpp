// Stored dates: any text parses or is refused; a parsed date writes back as a text that parses again,
// the elapsed time since it is computed without overflow, and the stored-date rule leaves a readable date.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/state/stored_date.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const eng::Clock clock(true);
    clock.secondsSince(text);
    clock.daysSince(text);
    // The stored-date rule: never negative, and what it leaves stored reads back.
    eng::Store store({});
    store.setString("DataRings", std::string(text));
    if (pirouelle::secondsSinceStored(store, clock, "DataRings") < 0) std::abort();
    if (!eng::Clock::parse(store.getString("DataRings"))) std::abort();
    if (const auto when = eng::Clock::parse(text); when && !eng::Clock::parse(eng::Clock::format(*when))) std::abort();
    return 0;
}

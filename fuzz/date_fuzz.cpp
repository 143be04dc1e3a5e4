// Stored dates: any text parses or is refused; a parsed date writes back as a text that parses again,
// and the elapsed time since it is computed without overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/time/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const eng::Clock clock(true);
    clock.secondsSince(text);
    clock.daysSince(text);
    if (const auto when = eng::Clock::parse(text); when && !eng::Clock::parse(eng::Clock::format(*when))) std::abort();
    return 0;
}

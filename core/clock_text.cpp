/*
 * Formats countdown seconds by integer division and remainder; lockClockText() has no hours part,
 * so 3600 seconds gives "60:00".
 */
#include "core/clock_text.h"

#include <algorithm>
#include <cstdio>

namespace pirouelle {

std::string clockText(int seconds) {
    int r = std::max(0, seconds);
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", r / 3600, r % 3600 / 60, r % 60);
    return out;
}

std::string lockClockText(int seconds) {
    int r = std::max(0, seconds);
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d", r / 60, r % 60);
    return out;
}

}  // namespace pirouelle

/*
 * Tells the time and converts it to and from the stored local-time text. now() adds an offset to a
 * base: for a fixed clock the base is the start time and the offset is game time plus advances,
 * otherwise the base is the system clock and only the advances count. The elapsed-time methods
 * parse a stored text and subtract it from now(), so they follow the advances too.
 */
#include "platform/time/clock.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace eng {

Clock::Clock(bool fixed, TimePoint start)
    : fixed_(fixed), start_(fixed ? std::chrono::floor<std::chrono::seconds>(start) : start) {}

TimePoint Clock::now() const {
    auto offset = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(advanced_ + (fixed_ ? gameTime_ : 0.0)));
    return (fixed_ ? start_ : std::chrono::system_clock::now()) + offset;
}

void Clock::advance(double seconds) {
    // Zero and negative steps are ignored, so this clock can only be moved forward.
    if (seconds > 0) advanced_ += seconds;
}

std::string Clock::format(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[64];  // room for any int the fields could hold
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<TimePoint> Clock::parse(std::string_view text) {
    // The exact length makes the fixed positions read below valid indexes.
    if (text.size() != 19) return std::nullopt;
    auto digits = [&](size_t pos, size_t n, int& out) {
        out = 0;
        for (size_t i = pos; i < pos + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!digits(0, 4, y) || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' || !digits(8, 2, d) ||
        text[10] != ' ' || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) || text[16] != ':' ||
        !digits(17, 2, s))
        return std::nullopt;
    // The fields hold digits only, so none can be negative. A day the month lacks still passes,
    // and mktime carries it over: 2023-02-31 becomes 3 March. Second 60 likewise rolls into the
    // next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1970) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // -1 makes mktime work out itself whether summer time applies on that date.
    tm.tm_isdst = -1;
    std::time_t tt = std::mktime(&tm);
    if (tt == static_cast<std::time_t>(-1)) return std::nullopt;
    // A time point holds about 292 years either side of 1970; a date beyond that would overflow it.
    using Limits = std::numeric_limits<std::chrono::system_clock::rep>;
    const auto maxSeconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::duration(Limits::max())).count();
    if (tt > maxSeconds) return std::nullopt;
    return std::chrono::system_clock::from_time_t(tt);
}

int64_t Clock::secondsSince(std::string_view text) const {
    auto then = parse(text);
    if (!then) return 0;
    auto span = std::chrono::duration_cast<std::chrono::duration<double>>(now() - *then).count();
    return static_cast<int64_t>(span);  // truncation toward zero, also for dates in the future
}

}  // namespace eng

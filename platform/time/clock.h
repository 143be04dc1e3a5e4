#pragma once
// The device clock and the stored date-time text ("YYYY-MM-DD HH:MM:SS", local time, whole seconds).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using TimePoint = std::chrono::system_clock::time_point;

class Clock {
public:
    // fixed: the clock is the start time plus the game time plus every advance (tests, driver).
    explicit Clock(bool fixed, TimePoint start = std::chrono::system_clock::now());

    TimePoint now() const;
    std::string nowText() const { return format(now()); }
    // Moves the device clock forward without running frames.
    void advance(double seconds);
    // The engine reports the game time it has run.
    void setGameTime(double seconds) { gameTime_ = seconds; }
    bool fixed() const { return fixed_; }

    static std::string format(TimePoint t);
    static std::optional<TimePoint> parse(std::string_view text);

    // Elapsed time since a stored text, cut toward zero. Text that cannot be read counts as now.
    int64_t secondsSince(std::string_view text) const;
    int64_t minutesSince(std::string_view text) const { return secondsSince(text) / 60; }
    int64_t daysSince(std::string_view text) const { return secondsSince(text) / 86400; }

private:
    bool fixed_;
    TimePoint start_;
    double gameTime_ = 0;
    double advanced_ = 0;
};

}  // namespace eng

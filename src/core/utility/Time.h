#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/DateTime.h"

namespace core {

// Unix times and durations as text.
class Time {
public:
    static std::int64_t UnixTimeNow();

    // In UTC. Beyond the range of dates the first throws std::out_of_range and the second gives nothing.
    static engine::DateTime ParseUnixTimeMillis(double milliseconds);
    static std::optional<engine::DateTime> TryParseUnixTimeMillis(double milliseconds);

    // "2 days" or "5 hours", rounded up.
    static std::string TimeSpanToString(engine::TimeSpan span);

    // "05:07:09", as every countdown shows it. Whole days are left out, and a time that has passed reads as zero.
    static std::string Countdown(engine::TimeSpan left);
    // The same with the days counted as hours: "26:03:04".
    static std::string LongCountdown(engine::TimeSpan left);

    // A stored time that ends a wait, kept within that wait from now. One that a clock set ahead pushed further off
    // would otherwise lock its feature until that clock's time comes round again.
    static engine::DateTime WithinWait(engine::DateTime due, engine::DateTime now, engine::TimeSpan wait);
};

}  // namespace core

/*
 * Converts Unix times to dates and turns durations into text. The throwing parser relies on the
 * range check of TryParseUnixTimeMillis, and both countdowns raise negative spans to zero before
 * they format them.
 */
#include "core/utility/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/data/Clock.h"
#include "engine/data/Math.h"

namespace core {

using engine::DateTime;
using engine::TimeSpan;

std::int64_t Time::UnixTimeNow() {
    return (engine::Clock::UtcNow() - DateTime::UnixEpoch()).TotalMicroseconds() / TimeSpan::SECOND;
}

DateTime Time::ParseUnixTimeMillis(double milliseconds) {
    if (const auto time = TryParseUnixTimeMillis(milliseconds)) {
        return *time;
    }
    throw std::out_of_range(fmt::format("{} ms is beyond the range of dates", milliseconds));
}

std::optional<DateTime> Time::TryParseUnixTimeMillis(double milliseconds) {
    const DateTime epoch = DateTime::UnixEpoch();
    // Tested before the addition, so the sum stays within the range of dates. NaN fails both
    // comparisons and gives nothing.
    if (milliseconds >= (DateTime::Min() - epoch).TotalMilliseconds() &&
        milliseconds <= (DateTime::Max() - epoch).TotalMilliseconds()) {
        return epoch + TimeSpan::FromMilliseconds(milliseconds);
    }
    return std::nullopt;
}

std::string Time::TimeSpanToString(TimeSpan span) {
    const bool inDays = span.Days() > 0;
    // Whole days choose the unit, then the total is rounded up: 25 hours are 1.04 days and read "2
    // days", while 23.5 hours read "24 hours".
    const int count = engine::CeilToInt(static_cast<float>(inDays ? span.TotalDays() : span.TotalHours()));
    return fmt::format("{} {}{}", count, inDays ? "day" : "hour", count > 1 ? "s" : "");
}

std::string Time::Countdown(TimeSpan left) {
    const TimeSpan shown = std::max(left, TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", shown.Hours(), shown.Minutes(), shown.Seconds());
}

engine::DateTime Time::WithinWait(engine::DateTime due, engine::DateTime now, TimeSpan wait) {
    // At 10:00 with a wait of 2 hours, a due time of 15:00 becomes 12:00 and one of 11:00 stays.
    return std::min(due, now + wait);
}

std::string Time::LongCountdown(TimeSpan left) {
    const TimeSpan shown = std::max(left, TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", engine::TruncateToInt(shown.TotalHours()), shown.Minutes(),
                       shown.Seconds());
}

}  // namespace core

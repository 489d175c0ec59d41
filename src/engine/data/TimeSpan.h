/*
 * Holds a duration as one count of microseconds and does its arithmetic in integers; doubles
 * appear only where a fraction of a unit goes in or out. Factories and operators alike end in
 * FromMicroseconds, which clamps to a range symmetric around zero. That clamp is the invariant the
 * rest leans on: it keeps sums, negation and the int parts from overflowing.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration, exact to the microsecond. It saturates at about 30,000 years instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t SECOND = 1'000'000;
    static constexpr std::int64_t MINUTE = 60 * SECOND;
    static constexpr std::int64_t HOUR = 60 * MINUTE;
    static constexpr std::int64_t DAY = 24 * HOUR;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMicroseconds(std::int64_t count) {
        TimeSpan span;
        span.microseconds = count < -LONGEST ? -LONGEST : (count > LONGEST ? LONGEST : count);
        return span;
    }
    // NaN gives zero.
    static constexpr TimeSpan FromMilliseconds(double count) { return Rounded(count * 1000); }
    static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * SECOND); }
    static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * MINUTE); }
    static constexpr TimeSpan FromHours(double count) { return Rounded(count * HOUR); }
    static constexpr TimeSpan FromDays(double count) { return Rounded(count * DAY); }

    // The parts that a clock face shows: 26 hours are 1 day and 2 hours. Those of a negative span are negative.
    constexpr int Days() const { return static_cast<int>(microseconds / DAY); }
    // Division and remainder both truncate towards zero, so -90 minutes are -1 hour and -30
    // minutes.
    constexpr int Hours() const { return static_cast<int>(microseconds % DAY / HOUR); }
    constexpr int Minutes() const { return static_cast<int>(microseconds % HOUR / MINUTE); }
    constexpr int Seconds() const { return static_cast<int>(microseconds % MINUTE / SECOND); }
    constexpr int Milliseconds() const { return static_cast<int>(microseconds % SECOND / 1000); }

    // The whole span in one unit.
    constexpr double TotalDays() const { return static_cast<double>(microseconds) / DAY; }
    constexpr double TotalHours() const { return static_cast<double>(microseconds) / HOUR; }
    constexpr double TotalSeconds() const { return static_cast<double>(microseconds) / SECOND; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(microseconds) / 1000; }
    constexpr std::int64_t TotalMicroseconds() const { return microseconds; }

    constexpr TimeSpan operator-() const { return FromMicroseconds(-microseconds); }
    // Two spans add up to 2e18 at most, which still fits in 64 bits, so the clamp sees the true
    // sum. What it cuts off is lost: the longest span plus a day minus a day is a day short of the
    // longest.
    constexpr TimeSpan operator+(TimeSpan other) const { return FromMicroseconds(microseconds + other.microseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t LONGEST = 1'000'000'000'000'000'000;

    static constexpr TimeSpan Rounded(double count) {
        // The cast to an integer is undefined outside the range of the type, so only counts within
        // the limits get there. NaN fails this test and both below, which leaves zero.
        if (count > -1e18 && count < 1e18) {
            // Halves go away from zero: 1.5 becomes 2 and -1.5 becomes -2, since the cast cuts off
            // the fraction.
            return FromMicroseconds(static_cast<std::int64_t>(count + (count < 0 ? -0.5 : 0.5)));
        }
        return FromMicroseconds(count > 0 ? LONGEST : (count < 0 ? -LONGEST : 0));
    }

    std::int64_t microseconds = 0;
};

}  // namespace engine

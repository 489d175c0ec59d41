#pragma once

#include "engine/data/Describe.h"
#include "engine/data/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date and time of day in the years 1 to 9999, in no particular zone: whoever holds one knows whether it is local.
// The default is the earliest, 0001-01-01 00:00:00. Arithmetic stops at the ends of the range. Clock tells the time.
class DateTime {
public:
    static constexpr std::string_view STANDARD_FORMAT = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    // Throws std::out_of_range if there is no such date; use Create for numbers from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch();

    // Reads a date with an optional time of day, and gives nothing for any other text:
    //   year first, with any of "-./":  "2024-09-08 17:30:00", "2024.9.8", "2024-09-08T17:30:00.250Z"
    //   year last:                      "08.09.2024 17:30" (day first), "9/8/2024 5:30:00 PM" (month first)
    //   as in HTTP headers:             "Sun, 08 Sep 2024 17:30:00 GMT"
    // A time that names its zone ("Z", "GMT", "+02:00") is converted to local time.
    static std::optional<DateTime> Parse(std::string_view text);

    // In the format, yyyy, yy, MM, dd, HH, mm, ss and fff stand for padded numbers, and a single M, d, H, m or s for
    // an unpadded one. Other characters stand for themselves.
    std::string ToString(std::string_view format = STANDARD_FORMAT) const;

    int Year() const;
    int Month() const;  // From 1.
    int Day() const;    // From 1.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfWeek() const { return (sinceMin.Days() + 1) % 7; }  // Sunday is 0.

    // The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromMicroseconds(sinceMin.TotalMicroseconds() % TimeSpan::DAY); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return sinceMin - other.sinceMin; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceMin;
};

// Stored as text in the standard format.
template <>
struct JsonCodec<DateTime> {
    static void Read(const Json& json, DateTime& value);
    static Json Write(const DateTime& value);
};

}  // namespace engine

/*
 * Keeps a date as microseconds since 0001-01-01 and turns that count into calendar numbers and
 * text, and back. Create checks the numbers and builds the count; the throwing constructor and
 * DateParser both go through it, so they refuse the same dates. Parse trims the text and hands it
 * to a DateParser, which eats it from the front and accepts it if nothing is left over. ToString
 * goes the other way and asks FieldOf about each run of equal characters.
 */
#include "engine/data/DateTime.h"

#include "engine/data/Clock.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
// The last microsecond of the year 9999: all days before 10000-01-01, less one microsecond.
constexpr TimeSpan WHOLE_RANGE = TimeSpan::FromMicroseconds(
    (chrono::sys_days(chrono::year(LAST_YEAR + 1) / 1 / 1) - FIRST_DAY).count() * TimeSpan::DAY - 1);

chrono::year_month_day CalendarDate(TimeSpan sinceMin) {
    return FIRST_DAY + chrono::days(sinceMin.Days());
}

// Reads one text, once. Each step takes what it recognises off the front of `rest`, so the order
// of the calls is the grammar.
class DateParser {
public:
    explicit DateParser(std::string_view text) : rest(text) {}

    std::optional<DateTime> Parse() {
        const auto date = IsAtDigit() ? NumericDate() : HttpDate();
        if (!date || rest.empty()) {
            return date;
        }
        const auto time = Take("T") || Take(" ") ? TimeOfDay() : std::nullopt;
        if (!time) {
            return std::nullopt;
        }
        if (rest.empty()) {
            return *date + *time;
        }
        const auto zone = ZoneOffset();
        // The offset is taken off to reach UTC before the change to local time: 17:30+02:00 is
        // 15:30 UTC. Text after the zone spoils the whole date.
        return zone && rest.empty() ? std::optional(Clock::ToLocal(*date + *time - *zone)) : std::nullopt;
    }

private:
    static constexpr int NONE = -1;

    bool IsAtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Take(std::string_view word) {
        const bool found = EqualsIgnoreCase(rest.substr(0, word.size()), word);
        rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    void SkipSpaces() {
        while (Take(" ")) {
        }
    }

    // Takes the digits at the front, up to the limit: Number(2) on "2024" gives 20 and leaves
    // "24". Without a digit it gives NONE, which differs from a written 0.
    int Number(int mostDigits) {
        int value = NONE;
        for (; mostDigits > 0 && IsAtDigit(); --mostDigits) {
            value = std::max(value, 0) * 10 + (rest[0] - '0');
            rest.remove_prefix(1);
        }
        return value;
    }

    // Exactly four digits, so that "08.09.24" is refused rather than read as the year 24.
    int Year() {
        const std::size_t before = rest.size();
        const int year = Number(4);
        return before - rest.size() == 4 ? year : NONE;
    }

    std::optional<DateTime> NumericDate() {
        const std::size_t place = rest.find_first_of("-./");
        if (place == std::string_view::npos) {
            return std::nullopt;
        }
        // The same separator must follow the second number too, so "2024-09.08" fails. If it first
        // stands after four characters, the year leads.
        const std::string_view separator = rest.substr(place, 1);
        const bool yearFirst = place == 4;
        const int first = yearFirst ? Year() : Number(2);
        const int second = Take(separator) ? Number(2) : NONE;
        if (!Take(separator)) {
            return std::nullopt;
        }
        if (yearFirst) {
            return DateTime::Create(first, second, Number(2));
        }
        return separator == "/" ? DateTime::Create(Year(), first, second) : DateTime::Create(Year(), second, first);
    }

    std::optional<DateTime> HttpDate() {
        constexpr std::string_view MONTHS[] = {" Jan ", " Feb ", " Mar ", " Apr ", " May ", " Jun ",
                                               " Jul ", " Aug ", " Sep ", " Oct ", " Nov ", " Dec "};
        // The weekday's three letters are dropped unread, so one that does not fit the date is
        // accepted.
        rest.remove_prefix(std::min(rest.size(), std::string_view("Sun").size()));
        const int day = Take(", ") ? Number(2) : NONE;
        // Take removes the month that it finds. If none fits, the number comes to 13 and Create
        // refuses it.
        const auto* month = std::ranges::find_if(MONTHS, [this](std::string_view name) { return Take(name); });
        return DateTime::Create(Year(), static_cast<int>(month - MONTHS) + 1, day);
    }

    std::optional<TimeSpan> TimeOfDay() {
        SkipSpaces();
        int hour = Number(2);
        const int minute = Take(":") ? Number(2) : NONE;
        const int second = Take(":") ? Number(2) : 0;
        double fraction = 0;
        if (Take(".")) {
            for (double scale = 0.1; IsAtDigit(); scale /= 10) {
                fraction += Number(1) * scale;
            }
        }
        // This also eats the space in "17:30:00 GMT", since ZoneOffset expects the zone at the
        // very front.
        SkipSpaces();
        if (Take("PM")) {
            // 5 PM becomes 17 and 12 PM stays 12, while 12 AM becomes 0. A missing hour stays
            // NONE, for Create to refuse.
            hour += hour >= 0 && hour < 12 ? 12 : 0;
        } else if (Take("AM") && hour == 12) {
            hour = 0;
        }
        const auto time = DateTime::Create(1, 1, 1, hour, minute, second);
        return time ? std::optional(time->TimeOfDay() + TimeSpan::FromSeconds(fraction)) : std::nullopt;
    }

    std::optional<TimeSpan> ZoneOffset() {
        if (Take("Z") || Take("GMT") || Take("UTC")) {
            return TimeSpan();
        }
        const bool behind = Take("-");
        const int hours = behind || Take("+") ? Number(2) : NONE;
        if (hours == NONE) {
            return std::nullopt;
        }
        Take(":");
        // "+02:00", "+0200" and "+02" all give 120 minutes: the colon and the minutes may be
        // absent.
        const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + std::max(Number(2), 0));
        return behind ? -offset : offset;
    }

    std::string_view rest;
};

// Gives nothing for a letter or width that stands for no number; ToString then copies the run as
// it is, so "ff" stays "ff".
std::optional<int> FieldOf(DateTime date, char letter, std::size_t width) {
    switch (letter) {
        case 'y':
            return width <= 2 ? date.Year() % 100 : date.Year();
        case 'M':
            return date.Month();
        case 'd':
            return date.Day();
        case 'H':
            return date.Hour();
        case 'm':
            return date.Minute();
        case 's':
            return date.Second();
        case 'f':
            return width == 3 ? std::optional(date.TimeOfDay().Milliseconds()) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = Create(year, month, day, hour, minute, second);
    if (!date) {
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *date;
}

std::optional<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come first because chrono's month and day are not made to hold every int. Then
    // ok() catches days that a month lacks, such as 2023-02-29.
    if (!within(year, 1, LAST_YEAR) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) {
        return std::nullopt;
    }
    return Min() +
           TimeSpan::FromMicroseconds((chrono::sys_days(date) - FIRST_DAY).count() * TimeSpan::DAY +
                                      hour * TimeSpan::HOUR + minute * TimeSpan::MINUTE + second * TimeSpan::SECOND);
}

DateTime DateTime::Max() {
    return Min() + WHOLE_RANGE;
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return DateParser(Trim(text)).Parse();
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        // The length of a run is also the padding: in September "MM" gives "09" and "M" gives "9".
        const std::size_t width = std::min(format.find_first_not_of(format[0]), format.size());
        const auto field = FieldOf(*this, format[0], width);
        text += field ? fmt::format("{:0{}}", *field, width) : std::string(width, format[0]);
        format.remove_prefix(width);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(sinceMin).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(sinceMin).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(sinceMin).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // A date moved past either end rests there, so taking the same span off again need not give
    // the first date back.
    sum.sinceMin = std::clamp(sinceMin + span, TimeSpan(), WHOLE_RANGE);
    return sum;
}

void JsonCodec<DateTime>::Read(const Json& json, DateTime& value) {
    value = DateTime::Parse(json.AsString()).value_or(value);
}

Json JsonCodec<DateTime>::Write(const DateTime& value) {
    return value.ToString();
}

}  // namespace engine

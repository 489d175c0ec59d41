/*
 * Finds where periods begin and writes times as UTC text.
 */
#include "server/Dates.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace server {

std::int64_t SystemTime() {
    return std::time(nullptr);
}

std::int64_t PeriodStart(std::int64_t now, std::int64_t period) {
    // 1 January 1970 was a Thursday.
    constexpr std::int64_t FIRST_MONDAY = 4 * DAY;
    // The added period keeps the remainder from going negative: for time 0 and a WEEK, -4 days
    // becomes 3, which gives Monday, 29 December 1969.
    return now - ((now - FIRST_MONDAY) % period + period) % period;
}

std::string FormatUtc(std::int64_t time, const std::string& format) {
    const std::time_t seconds = time;
    std::tm parts{};
    gmtime_r(&seconds, &parts);

    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&parts, format.c_str());
    return text.str();
}

}  // namespace server

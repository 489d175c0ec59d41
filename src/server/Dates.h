#pragma once

#include <cstdint>
#include <string>

namespace server {

// The server counts time in seconds since 1970, UTC.
constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
constexpr std::int64_t WEEK = 7 * DAY;

std::int64_t SystemTime();

// When the period that holds `now` began. Periods follow each other from a Monday's midnight, so a WEEK starts on one.
std::int64_t PeriodStart(std::int64_t now, std::int64_t period);

// Takes the conversions of strftime. Names of days and months are English.
std::string FormatUtc(std::int64_t time, const std::string& format = "%Y-%m-%d %H:%M:%S");

}  // namespace server

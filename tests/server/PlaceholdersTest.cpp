/*
 * Fills small documents using a fixed base address and a fixed clock, so that each result can be
 * compared as exact text, and lists malformed placeholders that must throw.
 */
#include "server/Placeholders.h"

#include <gtest/gtest.h>

namespace server {
namespace {

constexpr std::int64_t WEDNESDAY = 1804069815;  // 2027-03-03 10:30:15

TEST(Placeholders, FollowTheAddressAndTheClock) {
    // Midnight on 3 March, less three days and plus 90 minutes, is 28 February 01:30; every4h
    // takes 10:30 back to 08:00. Unknown or unclosed names stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":{"url":"{{base}}/x"}})", R"({"a":{"url":"http://host/x"}})"},
        {R"({"a":{"at":{{now|unix}}}})", R"({"a":{"at":1804069815}})"},
        {"{{now}}", "2027-03-03 10:30:15"},
        {"{{today-3d+90m}}", "2027-02-28 01:30:00"},
        {"{{week}} to {{week+7d-1s}}", "2027-03-01 00:00:00 to 2027-03-07 23:59:59"},
        {"{{every4h|%d.%m.%Y %H:%M}}", "03.03.2027 08:00"},
        {"{{0}} {{nowhere}} {{base", "{{0}} {{nowhere}} {{base"},
    };
    for (const auto& [document, filled] : cases)
        EXPECT_EQ(FillPlaceholders(document, "http://host", WEDNESDAY), filled);

    for (const char* malformed : {"{{now+3}}", "{{now 3d}}", "{{every0d}}", "{{today+d}}"}) {
        EXPECT_THROW(FillPlaceholders(malformed, "", WEDNESDAY), std::invalid_argument) << malformed;
    }
}

}  // namespace
}  // namespace server

/*
 * Runs one table of last claims and stored counts against a fixed clock that stands one second
 * past midnight on 1 March 2025.
 */
#include "progression/rewards/Streak.h"

#include <gtest/gtest.h>

namespace progression {
namespace {

TEST(StreakTest, FollowsCalendarDaysAndStaysOnTheLadder) {
    const struct {
        const char* lastClaim;
        int stored;
        Streak expected;
    } cases[] = {
        {"0001-01-01 00:00:00", 0, {0, 0, false}},   {"2025-02-28 23:59:59", 3, {3, 3, false}},
        {"2025-02-28 00:00:00", 40, {40, 5, false}}, {"2025-03-01 00:00:00", 4, {4, 3, true}},
        {"2025-03-01 00:00:00", 40, {40, 5, true}},  {"2025-02-27 23:59:59", 3, {0, 0, false}},
        {"2025-03-02 10:00:00", 3, {0, 0, false}},   {"not a date", 3, {3, 0, false}},
        {"2025-02-28 12:00:00", -7, {0, 0, false}},  {"2025-03-01 00:00:00", 0, {0, 0, true}},
    };
    for (const auto& [lastClaim, stored, expected] : cases) {
        // A claim at 23:59:59 on 28 February is two seconds old here but already yesterday's,
        // while one dated 2 March, ahead of the clock, gives zeros.
        EXPECT_EQ(ReadStreak(lastClaim, stored, engine::DateTime(2025, 3, 1, 0, 0, 1)), expected)
            << lastClaim << " with " << stored;
    }
}

}  // namespace
}  // namespace progression

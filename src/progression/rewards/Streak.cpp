/*
 * Turns the saved claim time and count into a streak by comparing calendar dates, not elapsed
 * hours.
 */
#include "progression/rewards/Streak.h"

#include <algorithm>
#include <limits>

#include "progression/rewards/DailyRewardWindow.h"

namespace progression {

Streak ReadStreak(std::string_view lastClaim, int storedSequence, engine::DateTime now) {
    constexpr int LAST_DAY = DailyRewardWindow::MAX_DAY - 1;
    const int sequence = std::clamp(storedSequence, 0, std::numeric_limits<int>::max() - 1);
    const auto last = engine::DateTime::Parse(lastClaim);
    if (!last) {
        return {.sequence = sequence};
    }
    if (last->Date() == now.Date()) {
        // The count already includes today's claim, so a count of 3 gives index 2.
        return {.sequence = sequence, .day = std::clamp(sequence - 1, 0, LAST_DAY), .takenToday = true};
    }
    if (last->Date() == now.Date().AddDays(-1)) {
        // Today is not counted yet: 3 gives index 3, and 9 gives 5.
        return {.sequence = sequence, .day = std::min(sequence, LAST_DAY)};
    }
    return {};
}

}  // namespace progression

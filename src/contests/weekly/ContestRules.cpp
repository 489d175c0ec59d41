/*
 * Holds the contest's calculations that need no scene or game state: which rows of a ranking are
 * shown, how large a field pairs are drawn from, and how a time span is written. Each result
 * depends on the arguments alone.
 */
#include "contests/weekly/ContestRules.h"

#include <algorithm>
#include <chrono>

#include "core/records/ContestData.h"
#include "engine/data/Strings.h"

namespace contests {

std::vector<Contestant> LeaderboardOf(const std::vector<Contestant>& ranking, int listLength,
                                      const std::string& playerId, const core::ContestData& rules) {
    std::vector<Contestant> shown;
    std::ranges::copy_if(ranking, std::back_inserter(shown), [&](const Contestant& contestant) {
        // With a head of 10, a tail of 3 and a list of 100, places 1 to 10 and 97 to 100 are kept.
        // A contestant who meets several conditions is copied once, and the ranking's order stays.
        return contestant.place <= rules.leaderBoardLength || contestant.hardwareId == playerId ||
               listLength - contestant.place <= rules.leaderBoardLastLength;
    });
    return shown;
}

int PairPoolSize(int contestantCount, float hoursLeft) {
    constexpr int SMALLEST_POOL = 40;
    constexpr float ROUND_HOURS = 16;
    // For 1000 contestants the pool is 1000 at 50 hours, 500 at 40, 250 at 20 and 40 at 10.
    int size = contestantCount;
    if (hoursLeft < ROUND_HOURS) {
        size = SMALLEST_POOL;
    } else if (hoursLeft < 2 * ROUND_HOURS) {
        size = contestantCount / 4;
    } else if (hoursLeft < 3 * ROUND_HOURS) {
        size = contestantCount / 2;
    }
    // A quarter of 100 would be 25 and is raised to 40, but 30 contestants give 30, so the pool
    // never exceeds the field.
    return std::min(contestantCount, std::max(size, SMALLEST_POOL));
}

std::string ShortDuration(float seconds, const DurationUnits& units) {
    using namespace std::chrono;
    // Seconds are cut off, so 93,784 seconds become 1563 minutes, or "1d 2h 3m". Zero, negative
    // and very short times become one minute, which also leaves at least one part to join.
    const minutes left = std::max(floor<minutes>(duration<double>(seconds)), 1min);
    std::vector<std::string> parts;
    const auto add = [&parts](auto amount, const std::string& unit) {
        if (amount.count() > 0) parts.push_back(std::to_string(amount.count()) + unit);
    };
    add(floor<days>(left), units.day);
    add(floor<hours>(left % days(1)), units.hour);
    add(left % 1h, units.minute);
    return std::string(engine::Trim(engine::Join(parts, " ")));
}

}  // namespace contests

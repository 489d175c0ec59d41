#pragma once

#include <string>

namespace contests {

// What the player has done in each week of the contest, kept in the preferences. A mark is stored at once.
class ContestMarks {
public:
    static void MarkSent(int week);
    static void MarkRewarded(int week);
    // The week's prize in the game's prize journal.
    static std::string PrizeOf(int week);
    // A doll was sent in that week, and her prize has not been paid.
    static bool IsRewardWaiting(int week);
    // Marks the weeks whose prizes the save holds as paid, and settles them.
    static void SettlePaidRewards();

    static void MarkVoted(int week);
    static int LastVotedWeek();
};

}  // namespace contests

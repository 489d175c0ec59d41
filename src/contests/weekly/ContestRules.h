#pragma once

#include <string>
#include <vector>

#include "contests/weekly/Contestant.h"

namespace core {
struct ContestData;
}

namespace contests {

// What the leaderboard shows of a ranking: its head, its tail and the player. The tail is one row longer than
// `leaderBoardLastLength`. `listLength` is where the tail ends.
std::vector<Contestant> LeaderboardOf(const std::vector<Contestant>& ranking, int listLength,
                                      const std::string& playerId, const core::ContestData& rules);

// From how many of the first contestants a pair is drawn: the field narrows as the voting nears its end.
int PairPoolSize(int contestantCount, float hoursLeft);

struct DurationUnits {
    std::string day = "d";
    std::string hour = "h";
    std::string minute = "m";
};

// "1d 2h 3m", without the parts that are zero, and never less than a minute.
std::string ShortDuration(float seconds, const DurationUnits& units = {});

}  // namespace contests

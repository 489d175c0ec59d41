#pragma once

#include <string>
#include <vector>

#include "server/contest/ContestLedger.h"

namespace server {

// A doll in one week's contest.
struct Standing {
    int uid = 0;
    std::string userId;
    std::string picture;  // Its address below the contest's own.
    std::string effectKey;
    int score = 0;
};

// The samples and the players' dolls of a week, best first. A score is the votes of real players on top of those of
// an imagined audience, which come in as the voting goes on. The audience has a soft spot for the players' dolls, and
// its taste changes by the week but is the same on every run.
std::vector<Standing> StandingsOf(int week, double shareOfVotingDone, std::vector<Standing> samples,
                                  const ContestLedger::Week& sent);

}  // namespace server

#pragma once

#include <cstdint>

#include "server/Dates.h"

namespace server {

// Where a moment lies in the contest's week: dolls are sent in from Monday and voted for from Friday, UTC.
struct ContestCalendar {
    static constexpr std::int64_t SUBMISSION_LENGTH = 4 * DAY;
    static constexpr std::int64_t VOTING_LENGTH = WEEK - SUBMISSION_LENGTH;

    explicit ContestCalendar(std::int64_t now)
        : week(static_cast<int>(PeriodStart(now, WEEK) / WEEK)), elapsed(now - PeriodStart(now, WEEK)) {}

    bool IsVoting() const { return elapsed >= SUBMISSION_LENGTH; }
    std::int64_t UntilNextPhase() const { return (IsVoting() ? WEEK : SUBMISSION_LENGTH) - elapsed; }
    std::int64_t UntilPhaseAfterNext() const {
        return UntilNextPhase() + (IsVoting() ? SUBMISSION_LENGTH : VOTING_LENGTH);
    }
    // From 0 to 1.
    double ShareOfVotingDone() const {
        return IsVoting() ? static_cast<double>(elapsed - SUBMISSION_LENGTH) / VOTING_LENGTH : 0;
    }

    int week;
    std::int64_t elapsed;
};

}  // namespace server

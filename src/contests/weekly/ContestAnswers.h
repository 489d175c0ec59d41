#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contests/weekly/Contestant.h"

namespace core {
struct ContestData;
}

// The contest server's answers, "key=value|key=value", each read whole before anything is done about it.
// A malformed one throws engine::DataError.
namespace contests {

struct TimeAnswer {
    std::int64_t serverTime = 0;
    int weekNumber = 0;
    int contestStatus = 0;
    int timeNextStatus = 0;
    int timeNextStatus2 = 0;

    static TimeAnswer Parse(std::string_view text);
};

// What the answer leaves out is absent here, and stays as it was.
struct StatusAnswer {
    enum class Ban { None, ForWeek, ForTime };

    // Whom the answer is for.
    struct Reader {
        const core::ContestData& rules;
        std::string playerId;
        std::string targetPlatform;
        double serverTime = 0;
    };

    Ban ban = Ban::None;
    std::string banMessage;
    int requiredVersion = 0;
    std::optional<std::string> myPictureUrl;
    std::optional<std::string> myEffectKey;
    std::optional<Contestant> myLastContestant;
    std::optional<std::vector<Contestant>> contestants;
    std::optional<std::vector<Contestant>> winners;  // Only those that the leaderboard shows.
    bool rebuildLeaderboard = false;
    int myPlace = 0;
    std::optional<std::vector<ContestantLike>> votes;
    int secondsUntilNextStatus = 0;
    std::optional<int> contestStatus;
    std::optional<int> weekNumber;
    std::optional<int> voteNumber;

    // Order counts: "contestants" replaces the winners before it, and reading stops at a ban, even one that is over.
    static StatusAnswer Parse(std::string_view text, const Reader& reader);
};

struct VoteAnswer {
    bool accepted = false;
    bool cancelled = false;
    bool previousWithdrawn = false;

    static VoteAnswer Parse(std::string_view text);
    int ScoreChange(bool plus) const;
};

// The addresses under which an upload was stored.
std::vector<std::string> SavedImagesOf(std::string_view answer);

}  // namespace contests

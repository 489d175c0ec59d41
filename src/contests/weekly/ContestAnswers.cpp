/*
 * Turns the contest server's text into structs. Time and vote answers are looked up by key,
 * whereas a status answer is walked entry by entry: EntriesOf keeps the order, and StatusParser
 * fills one StatusAnswer until a ban ends the walk. Rankings and votes nest further separators,
 * '^' between entries and ',' between fields. A malformed number or a missing required field
 * throws through Reject, so the caller never gets a half-read answer.
 */
#include "contests/weekly/ContestAnswers.h"

#include <algorithm>
#include <map>

#include "contests/weekly/ContestRules.h"
#include "engine/data/DataError.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "engine/data/Strings.h"

namespace contests {
namespace {

using engine::EmptyParts;
using engine::Split;
using Fields = std::vector<std::string>;

[[noreturn]] void Reject(const std::string& problem) {
    throw engine::DataError("contest answer", problem);
}

template <class Number>
Number Valid(std::optional<Number> number, const std::string& text) {
    if (!number) Reject('"' + text + "\" is no number");
    return *number;
}

int Int(const std::string& text) {
    return Valid(engine::ParseInt(text), text);
}

std::int64_t Time(const std::string& text) {
    return Valid(engine::ParseInt64(text), text);
}

// The count is a minimum; the readers here ignore fields beyond those they need.
Fields FieldsOf(const std::string& entry, char separator, std::size_t count) {
    Fields fields = Split(entry, separator);
    if (fields.size() < count) Reject('"' + entry + "\" lacks a field");
    return fields;
}

// A list and not a map, since StatusParser depends on the order and SavedImagesOf on repeated
// keys. An entry without '=' is skipped.
std::vector<std::pair<std::string, std::string>> EntriesOf(std::string_view answer) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& entry : Split(answer, '|')) {
        if (const Fields parts = Split(entry, '='); parts.size() >= 2) {
            engine::Log("Key: {}, Value: {}", parts[0], parts[1]);
            entries.emplace_back(parts[0], parts[1]);
        }
    }
    return entries;
}

// Places follow the order of the list, not the score: "hw,pic,120,fx" at its head gets place 1. A
// uid in front moves the other fields up by one, so five are required instead of four.
std::vector<Contestant> RankingOf(const std::string& list, bool withUid) {
    const std::size_t first = withUid ? 1 : 0;
    std::vector<Contestant> ranking;
    for (const std::string& entry : Split(list, '^', EmptyParts::Drop)) {
        const Fields fields = FieldsOf(entry, ',', first + 4);
        ranking.push_back({.uid = withUid ? Int(fields[0]) : 0,
                           .hardwareId = fields[first],
                           .pictureURL = fields[first + 1],
                           .score = Int(fields[first + 2]),
                           .place = static_cast<int>(ranking.size()) + 1,
                           .effectId = fields[first + 3]});
    }
    return ranking;
}

// Unlike in a ranking, an entry with too few fields is skipped without an error. "x7,0" gives
// false for x7; a second field other than "0" gives true.
std::vector<ContestantLike> VotesOf(const std::string& list) {
    std::vector<ContestantLike> votes;
    for (const std::string& entry : Split(list, '^')) {
        if (const Fields fields = Split(entry, ','); fields.size() >= 2) votes.push_back({fields[1] != "0", fields[0]});
    }
    return votes;
}

class StatusParser {
public:
    explicit StatusParser(const StatusAnswer::Reader& reader) : reader(reader) {}

    // False when the reading ends here.
    bool Read(const std::string& key, const std::string& value) {
        if (key == "banned") return ReadBan(value);
        if (key == "version") ReadVersion(value);
        if (key == "my-picture-url") answer.myPictureUrl = value;
        if (key == "my-effect-key") answer.myEffectKey = value;
        if (key == "my-last-contestant") ReadLastContestant(value);
        if (key == "winners") ReadWinners(value);
        if (key == "contestants") ReadContestants(value);
        if (key == "likes") answer.votes = VotesOf(value);
        if (key == "time-until-next-status") answer.secondsUntilNextStatus = Int(value);
        if (key == "contest-status") answer.contestStatus = Int(value);
        if (key == "week-number") answer.weekNumber = Int(value);
        if (key == "vote-number") answer.voteNumber = Int(value);
        return true;
    }

    StatusAnswer answer;

private:
    // "1" bans for the week. "time^message" bans while the server time is below that time, and
    // ends the reading either way. A value with another number of parts, such as "0", is no ban,
    // and the reading goes on.
    bool ReadBan(const std::string& value) {
        if (value == "1") {
            answer.ban = StatusAnswer::Ban::ForWeek;
            return false;
        }
        engine::Log("CONTEST.BANNED [{}]", value);
        const Fields parts = Split(value, '^');
        if (parts.size() != 2) return true;
        if (reader.serverTime < static_cast<double>(Time(parts[0]))) {
            answer.ban = StatusAnswer::Ban::ForTime;
            answer.banMessage = engine::Trim(parts[1]);
        }
        return false;
    }

    // In "platform^12,other^15" only the number of the reader's own platform is parsed. Without a
    // match requiredVersion stays 0.
    void ReadVersion(const std::string& value) {
        for (const std::string& item : Split(value, ',', EmptyParts::Drop)) {
            const Fields fields = FieldsOf(item, '^', 2);
            if (fields[0] == engine::ToLower(reader.targetPlatform)) answer.requiredVersion = Int(fields[1]);
        }
    }

    void ReadLastContestant(const std::string& value) {
        if (value.empty()) return;
        const Fields fields = FieldsOf(value, ',', 3);
        answer.myLastContestant = {.pictureURL = fields[0], .score = Int(fields[1]), .effectId = fields[2]};
    }

    void ReadWinners(const std::string& value) {
        answer.winners = Leaderboard(RankingOf(value, false), value);
        answer.rebuildLeaderboard = true;
        // The search covers only the winners that are shown, so myPlace stays 0 for a player who
        // is not among them.
        for (const Contestant& winner : *answer.winners) {
            if (winner.hardwareId == reader.playerId) answer.myPlace = winner.place;
        }
    }

    void ReadContestants(const std::string& value) {
        answer.contestants = RankingOf(value, true);
        answer.winners = Leaderboard(*answer.contestants, value);
        // An empty list asks for no rebuild itself, but must not cancel one that an earlier
        // "winners" asked for.
        answer.rebuildLeaderboard = answer.rebuildLeaderboard || !value.empty();
    }

    // Empty entries have no place, but count towards the length of the list.
    std::vector<Contestant> Leaderboard(const std::vector<Contestant>& ranking, const std::string& list) const {
        // "a^^b" yields two contestants but a length of 3.
        return LeaderboardOf(ranking, static_cast<int>(std::ranges::count(list, '^')) + 1, reader.playerId,
                             reader.rules);
    }

    // Only borrowed, so the parser must not outlive the Reader given to Parse.
    const StatusAnswer::Reader& reader;
};

}  // namespace

TimeAnswer TimeAnswer::Parse(std::string_view text) {
    std::map<std::string, std::string> values;
    for (const std::string& entry : Split(text, '|')) {
        if (const Fields parts = Split(entry, '='); parts.size() == 2) values[parts[0]] = parts[1];
    }
    if (values.empty()) Reject("it has no entries");
    // A missing key reads as 0. An answer without a single usable entry was rejected above, so it
    // cannot pass for one full of zeros.
    const auto value = [&values](const std::string& key) { return values.try_emplace(key, "0").first->second; };
    return {Time(value("server-time")), Int(value("week-number")), Int(value("contest-status")),
            Int(value("time-next-status")), Int(value("time-next-status2"))};
}

StatusAnswer StatusAnswer::Parse(std::string_view text, const Reader& reader) {
    const auto entries = EntriesOf(text);
    if (entries.empty()) Reject("it has no entries");
    StatusParser parser(reader);
    for (const auto& [key, value] : entries) {
        if (!parser.Read(key, value)) break;
    }
    return std::move(parser.answer);
}

VoteAnswer VoteAnswer::Parse(std::string_view text) {
    // The answer is cut into entries first, because "prev-vote=cancelled" contains the text
    // "vote=cancelled" and a plain text search would find both.
    const Fields tokens = Split(text, '|');
    const auto has = [&tokens](std::string_view token) { return engine::Holds(tokens, token); };
    return {has("vote=accepted"), has("vote=cancelled"), has("prev-vote=cancelled")};
}

// An accepted plus gives +1 and an accepted minus -1. Cancelling reverses the sign, so a cancelled
// plus gives -1. A previous vote withdrawn along with it doubles the step: a plus that replaces a
// minus moves the score by +2.
int VoteAnswer::ScoreChange(bool plus) const {
    if (!accepted && !cancelled) return 0;
    return (plus != cancelled ? 1 : -1) * (previousWithdrawn ? 2 : 1);
}

std::vector<std::string> SavedImagesOf(std::string_view answer) {
    std::vector<std::string> addresses;
    for (const auto& [key, value] : EntriesOf(answer)) {
        if (key == "saved_image") addresses.push_back(value);
    }
    return addresses;
}

}  // namespace contests

/*
 * Builds a week's ranking from the sample dolls and the ledger's entries. Samples and entries form
 * one list, each doll gets a number from its place in it, and that number and the week yield a
 * repeatable audience vote. Real votes are added to that before the list is sorted.
 */
#include "server/contest/ContestStandings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "server/contest/Digest.h"

namespace server {
namespace {

// The votes run from least to least + spread - 1: 20 to 179 for samples, 135 to 194 for players,
// before the effect bonus.
struct Appeal {
    int least;
    int spread;
};
constexpr Appeal SAMPLE_APPEAL{20, 160};
constexpr Appeal PLAYER_APPEAL{135, 60};
constexpr int EFFECT_APPEAL = 10;
constexpr double EARLY_VOTES = 0.1;  // The share that is there when the voting opens.

int AudienceVotes(int week, const Standing& doll, Appeal appeal, double shareOfVotingDone) {
    // Six hex digits are at most 16777215, which fits an int.
    const int taste = std::stoi(Md5(fmt::format("{}/{}", week, doll.uid)).substr(0, 6), nullptr, 16);
    const int votes = appeal.least + taste % appeal.spread + (doll.effectKey.empty() ? 0 : EFFECT_APPEAL);
    // A doll worth 100 votes has 10 at the opening, about 55 halfway and 100 at the end.
    return static_cast<int>(votes * std::lerp(EARLY_VOTES, 1.0, shareOfVotingDone));
}

}  // namespace

std::vector<Standing> StandingsOf(int week, double shareOfVotingDone, std::vector<Standing> samples,
                                  const ContestLedger::Week& sent) {
    const std::size_t sampleCount = samples.size();
    std::vector<Standing> standings = std::move(samples);
    for (const ContestLedger::Entry& entry : sent.entries) {
        standings.push_back(
            {.userId = entry.userId, .picture = "pictures/" + entry.picture, .effectKey = entry.effectKey});
    }
    for (std::size_t index = 0; index < standings.size(); ++index) {
        Standing& doll = standings[index];
        // Numbered before sorting, so a uid is no rank, and new entries leave the samples' uids
        // alone.
        doll.uid = static_cast<int>(index) + 1;
        doll.score = AudienceVotes(week, doll, index < sampleCount ? SAMPLE_APPEAL : PLAYER_APPEAL, shareOfVotingDone);
        for (const ContestLedger::Vote& vote : sent.votes) {
            if (vote.candidateId == doll.userId) doll.score += vote.plus ? 1 : -1;
        }
    }
    // Equal scores keep list order: samples first, then earlier entries.
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

}  // namespace server

#include "contests/weekly/ContestMarks.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "core/game/GManager.h"
#include "core/save/PrizeJournal.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"

namespace contests {
namespace {

using engine::Preferences;

constexpr std::string_view LAST_VOTED_KEY = "last_voted_contest";
constexpr std::string_view PRIZE_KIND = "contest";

std::string SentKey(int week) {
    return "contestant_sent_" + std::to_string(week);
}

std::string RewardedKey(int week) {
    return "contest_reward_got_" + std::to_string(week);
}

void Store(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

}  // namespace

void ContestMarks::MarkSent(int week) {
    Store(SentKey(week), 1);
}

void ContestMarks::MarkRewarded(int week) {
    Store(RewardedKey(week), 1);
}

std::string ContestMarks::PrizeOf(int week) {
    return fmt::format("{}:{}", PRIZE_KIND, week);
}

// A prize that the save holds as paid was cut off from its mark by a kill, and the mark is stored now. One that no save
// holds yet is taken all the same, but its mark waits.
bool ContestMarks::IsRewardWaiting(int week) {
    if (Preferences::GetInt(SentKey(week)) != 1 || Preferences::GetInt(RewardedKey(week)) != 0) return false;
    core::PrizeJournal journal(core::Game());
    if (!journal.IsEntered(PrizeOf(week))) return true;
    SettlePaidRewards();
    return false;
}

void ContestMarks::SettlePaidRewards() {
    core::PrizeJournal journal(core::Game());
    for (const std::string& prize : journal.Entered(PRIZE_KIND)) {
        const std::optional<int> week = engine::ParseInt(std::string_view(prize).substr(PRIZE_KIND.size() + 1));
        if (week && !journal.IsUnsaved(prize)) {
            MarkRewarded(*week);
            if (Preferences::Save()) journal.Settle(prize);
        }
    }
}

void ContestMarks::MarkVoted(int week) {
    Store(LAST_VOTED_KEY, week);
}

int ContestMarks::LastVotedWeek() {
    return Preferences::GetInt(LAST_VOTED_KEY);
}

}  // namespace contests

/*
 * Reads the input as the weekly contest's different server answers and checks what the game relies
 * on in the parsed values. The status answer comes last, as its refusal leaves the target, and it
 * is read with the leaderboard lengths taken from the input.
 */
#include "contests/weekly/ContestAnswers.h"

#include "contests/weekly/ContestRules.h"
#include "core/records/ContestData.h"
#include "engine/data/Strings.h"
#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

using namespace contests;

void ReadStatus(std::string_view text, const core::ContestData& rules) {
    const auto answer = StatusAnswer::Parse(text, {rules, "me", "Android", 1'800'000'000});
    const auto seconds = static_cast<float>(answer.secondsUntilNextStatus);
    Expect(!ShortDuration(seconds).empty(), "any time left has a text");
    if (answer.winners) {
        // With less_equal, equal neighbours also count as unsorted: places 1, 2, 4 pass and 1, 2,
        // 2 fail.
        Expect(std::ranges::is_sorted(*answer.winners, std::less_equal(), &Contestant::place),
               "the leaderboard shows each place once, in order");
    }
    if (answer.contestants) {
        const int count = static_cast<int>(answer.contestants->size());
        Expect(PairPoolSize(count, seconds / 3600) <= count, "a pair is drawn from those who take part");
    }
}

}  // namespace

// The server also sets the leaderboard's lengths, so the input's first two lines may be those numbers.
void ContestAnswers(std::string_view input) {
    core::ContestData rules;
    // "10\n3\n{}" sets the lengths 10 and 3 and leaves "{}"; the 2 added below is for the two line
    // breaks. A line that is no number gives 0 and is still cut off. With fewer than three lines
    // the input stays whole.
    if (const auto lines = engine::Split(input, '\n'); lines.size() > 2) {
        rules.leaderBoardLength = engine::ParseInt(lines[0]).value_or(0);
        rules.leaderBoardLastLength = engine::ParseInt(lines[1]).value_or(0);
        input.remove_prefix(lines[0].size() + lines[1].size() + 2);
    }
    Expect(std::abs(VoteAnswer::Parse(input).ScoreChange(true)) <= 2, "a vote moves a score by two at most");
    SavedImagesOf(input);
    Try([=] { TimeAnswer::Parse(input); });
    ReadStatus(input, rules);
}

}  // namespace fuzz

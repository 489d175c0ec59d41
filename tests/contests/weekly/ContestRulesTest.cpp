/*
 * Tests the weekly contest's logic without a game or a server. Texts in the server's format, with
 * parts split by | and entries by ^, are parsed into status, time and vote answers, and malformed
 * ones must throw DataError. The remaining tests cover how pairs are drawn for voting and how
 * durations are worded.
 */
#include "contests/weekly/ContestRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contests/weekly/ContestAnswers.h"
#include "contests/weekly/PairVoting.h"
#include "core/records/ContestData.h"
#include "engine/data/DataError.h"
#include "engine/data/Random.h"
#include "support/Present.h"

namespace contests {
namespace {

using testing::ElementsAre;

// Parses with a head of two places, a tail length of one, the player "me", the store "Amazon" and
// the time 1000, against which the ends of bans are measured.
StatusAnswer Status(const std::string& text) {
    const core::ContestData rules{.leaderBoardLength = 2, .leaderBoardLastLength = 1};
    return StatusAnswer::Parse(text, {rules, "me", "Amazon", 1000});
}

std::vector<int> PlacesOf(const StatusAnswer& answer) {
    std::vector<int> places;
    for (const Contestant& winner : Present(answer.winners, "The winners")) places.push_back(winner.place);
    return places;
}

TEST(ContestAnswers, TheLeaderboardIsTheHeadThePlayerAndTheTail) {
    // Eight entries, with the player fourth and wearing the effect "fx".
    const std::string list = "winners=a,u,8,^b,u,7,^c,u,6,^me,u,5,fx^e,u,4,^f,u,3,^g,u,2,^h,u,1,";
    EXPECT_THAT(PlacesOf(Status(list)), ElementsAre(1, 2, 4, 7, 8));
    EXPECT_EQ(Status(list).myPlace, 4);
    // A closing ^ counts as one more, empty entry and moves the start of the tail from place 7 to
    // 8, so 7 drops out.
    EXPECT_THAT(PlacesOf(Status(list + "^")), ElementsAre(1, 2, 4, 8));
    // A contestants part after the winners leaves the winners empty, and a list of contestants
    // alone gives the player place 0.
    EXPECT_THAT(PlacesOf(Status(list + "|contestants=")), ElementsAre());
    EXPECT_EQ(Status("contestants=1,me,u,5,").myPlace, 0);
}

TEST(ContestAnswers, ReadingStopsAtABanEvenOneThatIsOver) {
    EXPECT_EQ(Status("banned=1").ban, StatusAnswer::Ban::ForWeek);
    EXPECT_EQ(Status("banned=1001^ Be kind ").banMessage, "Be kind");
    // The ban ends at 1000, which is now, so it no longer holds, whereas 1001 above still does.
    // Reading stops there even so: the week before it is kept and the status after it is not.
    const StatusAnswer over = Status("week-number=7|banned=1000^|contest-status=1");
    EXPECT_EQ(over.ban, StatusAnswer::Ban::None);
    EXPECT_EQ(over.weekNumber, 7);
    EXPECT_EQ(over.contestStatus, std::nullopt);
    // A ban of 0 does not stop the reading. The store is matched without regard to case, and
    // android's 9 is ignored.
    EXPECT_EQ(Status("banned=0|version=amazon^3,android^9,amazon^5").requiredVersion, 5);
}

TEST(ContestAnswers, MalformedOnesAreRejected) {
    // The last text holds a number too large for a 32-bit int.
    for (const char* text : {"", "<html>", "week-number=x", "winners=a,u,5", "contestants=x,a,u,5,", "banned=soon^",
                             "version=amazon", "vote-number=99999999999"}) {
        EXPECT_THROW(Status(text), engine::DataError) << text;
    }
    EXPECT_THROW(TimeAnswer::Parse("week-number=x"), engine::DataError);
    // A part with two equals signs is passed over without an exception, which leaves the week at
    // 0.
    const TimeAnswer time = TimeAnswer::Parse("server-time=100|week-number=7=8");
    EXPECT_EQ(time.serverTime, 100);
    EXPECT_EQ(time.weekNumber, 0);
}

TEST(ContestAnswers, VotesChangeTheScore) {
    // Cancelling takes a vote back, so its sign is reversed. Turning a minus into a plus moves the
    // score by 2: one for the vote withdrawn and one for the new vote. A withdrawn vote with no
    // new one reports 0.
    const std::tuple<const char*, bool, int> cases[]{{"vote=accepted", true, 1},
                                                     {"vote=accepted", false, -1},
                                                     {"vote=accepted|vote=cancelled", true, -1},
                                                     {"vote=cancelled", false, 1},
                                                     {"prev-vote=cancelled|vote=accepted", true, 2},
                                                     {"prev-vote=cancelled", true, 0}};
    for (const auto& [text, plus, change] : cases) EXPECT_EQ(VoteAnswer::Parse(text).ScoreChange(plus), change) << text;
}

TEST(ContestRules, ThePoolNarrowsTowardsTheEnd) {
    // With 100 contestants the pool grows from 40 at 20 hours to all 100 at 48. It cannot exceed
    // the number of contestants: 30 stay 30.
    const std::tuple<int, float, int> cases[]{{100, 10, 40}, {100, 20, 40},  {200, 16, 50},
                                              {100, 40, 50}, {100, 48, 100}, {30, 60, 30}};
    for (const auto& [count, hours, size] : cases) EXPECT_EQ(PairPoolSize(count, hours), size) << hours;
}

TEST(ContestRules, PairsLeaveThePlayerOutAndFavourEffects) {
    const std::vector<Contestant> dolls{{.hardwareId = "me"},
                                        {.hardwareId = "plain"},
                                        {.hardwareId = "magic", .effectId = "fx"},
                                        {.hardwareId = "late"}};
    // A pool of two holds "me" and "plain"; without the player one doll is left, too few for a
    // pair.
    EXPECT_FALSE(DrawPair(dolls, 2, "me", 2));
    engine::Random::Seed(1);
    std::map<std::string, int> first;
    // A pool of three leaves out "late". "magic" weighs 2 for its effect against 1 for "plain", so
    // it should come first in 900 × 2/3 = 600 draws. The spread is about 14, well within the
    // tolerance of 50, and the seed makes the run repeatable.
    for (int draw = 0; draw < 900; ++draw) ++first[Present(DrawPair(dolls, 3, "me", 2), "A pair").first.hardwareId];
    EXPECT_EQ(first.size(), 2U);
    EXPECT_NEAR(first["magic"], 600, 50);
}

TEST(ContestRules, DurationsLeaveOutWhatIsZero) {
    // Negative times and those below a minute are shown as one minute. 93784 is 86400 + 7200 + 180
    // + 4, and the last 4 seconds are dropped.
    const std::pair<float, const char*> cases[]{
        {-5, "1m"}, {59, "1m"}, {3600, "1h"}, {86460, "1d 1m"}, {93784, "1d 2h 3m"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ShortDuration(seconds), text);
}

}  // namespace
}  // namespace contests

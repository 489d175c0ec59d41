/*
 * Checks the parsing of dates in several notations, calendar arithmetic that stops at the first
 * and last date, and the simulated clock. The fixture sets that clock one second before midnight,
 * so sixty frames are enough to cross into a new day, and resets it so that later tests do not
 * inherit it.
 */
#include "engine/data/DateTime.h"

#include <gtest/gtest.h>

#include "engine/data/Clock.h"

namespace engine {
namespace {

class Dates : public testing::Test {
protected:
    void SetUp() override { Clock::Simulate({2027, 3, 1, 23, 59, 59}); }
    void TearDown() override { Clock::Reset(); }
};

TEST_F(Dates, AreReadInEveryStoredForm) {
    // Dots put the day first and slashes the month. Fractions of a second are dropped, and an
    // offset is taken off: 01:00 at +02:00 is 23:00 of the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00"},     {" 2024.9.8 ", "2024-09-08 00:00:00"},
        {"2024-02-29T17:30:05.999", "2024-02-29 17:30:05"}, {"2024-03-01T01:00:00+02:00", "2024-02-29 23:00:00"},
        {"08.09.2024 17:30", "2024-09-08 17:30:00"},        {"9/8/2024 5:30:00 PM", "2024-09-08 17:30:00"},
        {"1/1/0001 12:00:00 AM", "0001-01-01 00:00:00"},    {"Sun, 08 Sep 2024 17:30:00 GMT", "2024-09-08 17:30:00"},
    };
    for (const auto& [text, expected] : cases) {
        // Falling back to the latest date turns a failed parse into a plain mismatch that shows
        // the text.
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime::Max()).ToString(), expected) << text;
    }
    for (const char* text :
         {"", "soon", "2023-02-29", "2024-09-08 24:00", "2024-09-081", "1.2.3", "2024-09-08 10:00 x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(Dates, SpanTheCalendarAndStopAtItsEnds) {
    const DateTime date(2020, 1, 1, 6, 5, 4);
    EXPECT_EQ((date - DateTime()).Days(), 737424);
    // Sunday counts as 0, which makes this Wednesday 3.
    EXPECT_EQ(date.DayOfWeek(), 3);
    // 31 days of January and 29 of February in a leap year make 60.
    EXPECT_EQ(date.AddDays(60).Date(), DateTime(2020, 3, 1));
    EXPECT_EQ(date.AddDays(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(date.AddSeconds(-1e30), DateTime::Min());
    // A shift that is not a number leaves the date as it was.
    EXPECT_EQ(date.AddSeconds(NAN), date);
    // -26 hours are minus one day and minus two hours; this is the hours part, not the total.
    EXPECT_EQ(TimeSpan::FromHours(-26).Hours(), -2);
}

TEST_F(Dates, OfASimulatedClockFollowFramesAndShifts) {
    for (int frame = 0; frame < 60; ++frame) {
        Clock::Advance(1.0 / 60);
    }
    // Equality is exact, so adding up sixty inexact sixtieths must not leave the clock a fraction
    // short of midnight.
    EXPECT_EQ(Clock::Now(), DateTime(2027, 3, 2));
    Clock::Shift(TimeSpan::FromDays(-2));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2027, 2, 28));
}

}  // namespace
}  // namespace engine

/*
 * Checks that a stored waiting time which lies a year ahead is brought back to within its own span
 * from now. One test covers the arithmetic alone; the other runs a table of the game's waits
 * through a single started game. Each row spoils a time, makes the game look at it by opening a
 * window or asking a manager, and then reads back what is stored. Times kept in preferences are
 * spoilt before the start, and times in live game data during the look.
 */
#include <fmt/core.h>

#include "ads/gift/RewardVideoWindow.h"
#include "core/records/AdditionalDollData.h"
#include "core/utility/Time.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "progression/deliveries/Delivery.h"
#include "progression/deliveries/DeliveryManager.h"
#include "progression/diary/DiaryTasksInfo.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/pets/PetTokensWindow.h"
#include "support/game/StartedGameTest.h"

namespace {

using core::Game;
using engine::Clock;
using engine::DateTime;
using engine::Preferences;
using engine::TimeSpan;

const TimeSpan A_YEAR = TimeSpan::FromDays(365);

// With now at 10:00 and a wait of two hours, 11:00 and 12:00 are kept, the latter being the very
// limit. A time three days past is kept too, as it is simply due. A year ahead cannot come from
// this wait and becomes 12:00.
TEST(WithinWaitTest, ATimeFurtherOffThanItsWaitCountsFromNow) {
    const DateTime now(2027, 3, 1, 10, 0, 0);
    const TimeSpan wait = TimeSpan::FromHours(2);
    for (const auto& [due, kept] : {std::pair{now.AddHours(1), now.AddHours(1)},
                                    {now.AddHours(2), now.AddHours(2)},
                                    {now.AddDays(-3), now.AddDays(-3)},
                                    {now + A_YEAR, now.AddHours(2)}}) {
        EXPECT_EQ(core::Time::WithinWait(due, now, wait), kept) << due.ToString();
    }
}

// A clock that was a year ahead when a wait began has since been put right. Each wait that the game stores must end
// within its own span from now, and not when that wrong clock's time comes round again.
class StoredTimesTest : public StartedGameTest {
public:
    using GameTest::OpenDoll;
    using GameTest::Play;

protected:
    // The due time is a function because it can be read only after the look, when the game has had
    // its chance to correct it.
    struct Case {
        std::string_view what;
        std::function<void()> storeAYearAhead;  // Before the game starts.
        std::function<void(StoredTimesTest&)> look;
        std::function<DateTime()> due;  // As the game has stored it after looking.
        TimeSpan span;
    };
};

// The game clock is a float of seconds and not a date, so the year is added in seconds. A float
// this large moves in coarse steps, which the slack in the final comparison takes up.
float GameClockAYearAhead() {
    return core::GManager::GetSecondsFromStart() + static_cast<float>(A_YEAR.TotalSeconds());
}

TEST_F(StoredTimesTest, AWaitThatAWrongClockBeganEndsWithinItsSpanFromNow) {
    const DateTime later = Clock::Now() + A_YEAR;
    const Case cases[] = {
        {"delivery",
         [later] { Preferences::SetString("deliveries", progression::WriteDeliveries({{"09_010", later, -1}})); },
         [](StoredTimesTest& test) {
             test.Play(
                 "until-reachable DeliveryArrivedWindow/okButton\ntap DeliveryArrivedWindow/okButton\n"
                 "until-gone DeliveryArrivedWindow");
         },
         [] {
             // A delivery that has arrived may be gone from the list, and an empty list counts as
             // due now.
             const auto stored = progression::ReadDeliveries(Preferences::GetString("deliveries"));
             return stored.empty() ? Clock::Now() : stored.at(0).deliveryTime;
         },
         TimeSpan::FromSeconds(5)},  // What a van takes.
        {"timed gift", [] {},
         [later](StoredTimesTest& test) {
             // The time is spoilt in the live save data, so this happens after the start. Opening
             // the gift window is what makes the game look at it.
             Game().saveData.nextRewardVideoTime = later.ToString();
             test.Play("tap giftButton\nwait 0.5\ntap RewardVideoWindow/closeButton\nwait 0.5");
         },
         [] { return DateTime::Parse(Game().saveData.nextRewardVideoTime).value(); },
         TimeSpan::FromSeconds(ads::RewardVideoWindow::REWARD_INTERVAL)},
        {"pet token", [later] { Preferences::SetString("pet_token_delivery_date", later.ToString()); },
         [](StoredTimesTest& test) { test.Play("tap petTokensButton\nwait 0.5\ntap PetTokensWindow/closeButton"); },
         [] { return DateTime::Parse(Preferences::GetString("pet_token_delivery_date")).value(); },
         TimeSpan::FromSeconds(progression::PetTokensWindow::DELIVERY_DURATION)},
        {"diary", [] {},
         [later](StoredTimesTest& /*test*/) {
             // The first call gives access to the record to be spoilt; the second is the look, in
             // which the manager can notice the wrong date.
             Game().diaryTasksManager->GetTasksInfo(7).DateTasksGenerated = later;
             Game().diaryTasksManager->GetTasksInfo(7);
         },
         [] {
             const auto& diaries = *Game().diaryTasksManager;
             // The manager tells the time left and not a date, so now is added to compare it like
             // the others.
             return Clock::Now() + diaries.GetTimeUntilGenerateNewTask(Game().diaryTasksManager->GetTasksInfo(7));
         },
         TimeSpan::FromDays(7)},
        {"salon rest", [] {},
         [](StoredTimesTest& test) {
             test.OpenDoll();
             // The mark is spoilt on the open doll. Leaving by doneButton and opening the doll
             // again makes the game meet the wrong time on the way in.
             Game().dollEditorManager->additionalDollData->lastMiniGamePlayTime = GameClockAYearAhead();
             test.Play("tap doneButton\nwait 2");
             test.OpenDoll();
         },
         [] {
             // What is stored is when the game was last played, so the cooldown is added first.
             // The difference from the present game clock then turns the result into a calendar
             // time.
             const float ready = Game().dollEditorManager->additionalDollData->lastMiniGamePlayTime +
                                 static_cast<float>(dressup::DollEditorManager::MINIGAME_COOLDOWN);
             return Clock::Now().AddSeconds(ready - core::GManager::GetSecondsFromStart());
         },
         TimeSpan::FromSeconds(dressup::DollEditorManager::MINIGAME_COOLDOWN)},
    };
    // The rows share one start, so whatever has to be there beforehand is stored for all of them
    // first.
    for (const Case& test : cases) test.storeAYearAhead();
    Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.look(*this);
        // The game clock moves in steps of 16 seconds.
        EXPECT_LE(test.due(), Clock::Now() + test.span + TimeSpan::FromSeconds(20));
    }
}

}  // namespace

/*
 * Checks the text form of the notification schedule and what the game hands to the system for
 * reminders, pets and contests. The helpers read the desktop notification service and pick out
 * entries by their payload, so the tests see what would really be shown. Times are compared as
 * rounded hours ahead of the simulated clock, which hides the seconds a test spends running.
 */
#include "core/notifications/NotificationManager.h"

#include "contests/weekly/ContestManager.h"
#include "engine/data/Clock.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/game/StartedGameTest.h"

namespace core {
namespace {

using Type = ScheduledNotification;
using testing::ElementsAre;
using testing::IsEmpty;

class NotificationManagerTest : public StartedGameTest {
protected:
    // What the system holds with that payload title.
    static std::vector<platform::Notification> Pending(const std::string& title) {
        std::vector<platform::Notification> found;
        const auto& system =
            dynamic_cast<platform::DesktopNotifications&>(platform::Services::Get<platform::INotifications>());
        for (const platform::SentNotification& sent : system.Scheduled()) {
            // The whole payload has to match, so its spacing and the data value 200 are part of
            // what is tested.
            if (sent.notification.intentData == R"({"title": ")" + title + R"(", "data": "200"})") {
                found.push_back(sent.notification);
            }
        }
        return found;
    }

    static std::vector<int> HoursUntil(const std::string& title) {
        std::vector<int> hours;
        for (const platform::Notification& pending : Pending(title)) {
            hours.push_back(engine::RoundToInt((pending.fireTime - engine::Clock::Now()).TotalHours()));
        }
        return hours;
    }
};

TEST(ScheduleText, SkipsEntriesThatMakeNoSenseAndKeepsTheRest) {
    const auto schedule = ReadSchedule("2027-03-01 10:00:00#2#7#12|torn|2027-03-01#x#1#|2027-03-01#1##|never#10#8");
    // An entry is dropped when its type or the number after it cannot be read. A bad time alone
    // does not drop it: "never" becomes the earliest date, and the missing last field becomes
    // empty.
    EXPECT_THAT(schedule, ElementsAre(Type{{2027, 3, 1, 10}, 2, 7, "12"}, Type{engine::DateTime::Min(), 10, 8, ""}));
    EXPECT_EQ(WriteSchedule(schedule), "2027-03-01 10:00:00#2#7#12|0001-01-01 00:00:00#10#8#");
    EXPECT_THAT(ReadSchedule(""), IsEmpty());
}

TEST_F(NotificationManagerTest, RemindersStayOneThreeAndFiveDaysAhead) {
    Start();
    EXPECT_THAT(Pending("come_back_1"), IsEmpty()) << "the first run clears every schedule";
    // The clock jumps ten hours between two waits of at least a minute. Reminders left as they
    // were would now be 14, 62 and 110 hours away.
    Play("wait 61\nclock +36000\nwait 60");
    EXPECT_THAT(HoursUntil("come_back_1"), ElementsAre(24, 72, 120));
    // The stored schedule holds one entry of this type, so renewing a reminder replaces the old
    // entry.
    EXPECT_THAT(ReadSchedule(engine::Preferences::GetString("scheduledNotifications")),
                testing::Contains(testing::Field(&Type::type, Type::COME_BACK_3)).Times(1));
}

TEST_F(NotificationManagerTest, APetsNotificationsBearItsNameAndAreCancelledByDoll) {
    Start();
    for (const auto& [doll, pet] : {std::pair{"7", "Mochi"}, {"8", "{0}Coco"}}) {
        // The name is a static field shared by all calls, so it is set before each Schedule.
        NotificationManager::notificationParam1 = pet;
        NotificationManager::Schedule(Type::PET_WANTS_TO_EAT_2, 600, doll);
    }
    NotificationManager::CancelAllNotifcationsOfType(Type::PET_WANTS_TO_EAT_2, "7");
    // Doll 8 keeps its notification, and the braces in the pet's name come through unfilled.
    EXPECT_THAT(Pending("pet_wants_to_eat_2"),
                ElementsAre(testing::Field(&platform::Notification::title, "{0}Coco is hungry")));
}

TEST_F(NotificationManagerTest, TheContestsStatusDecidesWhichChangeComesFirst) {
    Start();
    auto& contest = *Game().contestManager;
    contest.TimeNextStatus = GManager::GetSecondsFromStart() + 3600;
    contest.TimeNextStatus2 = contest.TimeNextStatus + 3600;
    for (const int status : {0, 1}) {
        contest.ContestStatus = status;
        NotificationManager::ResetContestNotifications();
        // With status 0 the start comes at the first change, in 1 hour, and the end at the second,
        // in 2. With status 1 they swap: the end in 1 hour, the start in 2.
        EXPECT_THAT(HoursUntil("contest_start"), ElementsAre(1 + status));
        EXPECT_THAT(HoursUntil("contest_end"), ElementsAre(2 - status));
    }
}

}  // namespace
}  // namespace core

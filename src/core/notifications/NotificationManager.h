#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/notifications/ScheduledNotification.h"
#include "engine/async/Routine.h"

namespace core {

// Reminds the player, through the system, of what happens while the game is closed. It keeps its own list of what is
// scheduled in the preferences; whoever changes the list saves it.
class NotificationManager {
public:
    static inline std::vector<ScheduledNotification> scheduledNotifications;
    // The pet's name, for the texts of the next pet notification.
    static inline std::string notificationParam1;

    // Start-up's step, once the language is set. It shows no prompt.
    static engine::Routine RequestAuthorization();
    static void CreateNotificationChannel();
    // Loads the list and starts the come-back reminders, once for each game.
    static void FinishInit();

    // Schedules a notification in the current language and gives the system's id for it. The list is not changed.
    static int SendNotification(int type, double seconds);
    // SendNotification with an entry in the list, which is not saved yet.
    static ScheduledNotification Schedule(int type, double seconds, std::string param1 = {});

    // The list is not changed.
    static void CancelNotification(int id);
    // Also takes them off the list. An empty `param1` matches every entry of the type.
    static void CancelAllNotifcationsOfType(int type, std::string_view param1 = {});
    static void RemoveAllOutdatedNotifications();

    static void SaveScheduledNotifications();
    static void LoadScheduledNotifications();

    // Moves the come-back reminders to 1, 3 and 5 days from now.
    static void ResetReminderNotifications();
    // Schedules the contest's next two changes of phase.
    static void ResetContestNotifications();

    // Of the notification that opened the game; empty when none did.
    static std::string GetPayload();
    static int GetNotificationId();
    // Reads "yyyyMMdd" at position 18; the earliest date when that is none.
    static engine::DateTime GetDateFromUrl(std::string_view text);
    // Every sender schedules its own notifications, which leaves nothing to do here.
    static void ScheduleNotifications() {}
};

}  // namespace core

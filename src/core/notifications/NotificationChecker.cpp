/*
 * Has a minute step that reschedules the come-back reminders and a second step that cancels and
 * drops entries due within five seconds, both working on the manager's shared list.
 */
#include "core/notifications/NotificationChecker.h"

#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationManager.h"
#include "engine/data/Clock.h"

namespace core {
namespace {

constexpr double WITHDRAW_AHEAD_SECONDS = 5;

}  // namespace

void NotificationChecker::UpdateOncePerMinute() {
    NotificationManager::ResetReminderNotifications();
}

void NotificationChecker::UpdateOncePerSecond() {
    const engine::DateTime horizon = engine::Clock::Now().AddSeconds(WITHDRAW_AHEAD_SECONDS);
    auto& schedule = NotificationManager::scheduledNotifications;
    const auto isDue = [horizon](const ScheduledNotification& entry) { return entry.date <= horizon; };
    // Cancelling needs the ids, so it comes before the erase below.
    for (auto entry = schedule.rbegin(); entry != schedule.rend(); ++entry) {
        if (isDue(*entry)) {
            DebugLog::LogFormat("Need to cancel notification : {}", entry->id);
            NotificationManager::CancelNotification(entry->id);
        }
    }
    // The preferences are written only when an entry went, not on each call.
    if (std::erase_if(schedule, isDue) > 0) {
        NotificationManager::SaveScheduledNotifications();
    }
}

}  // namespace core

/*
 * Keeps the waiting notifications in memory and mirrors them to a JSON file after each send,
 * cancel or expiry. A routine looks once a second for those whose time has come and raises
 * onReceived for each. An entry leaves the list, and the file is rewritten, before its handlers
 * run.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/data/Record.h"
#include "platform/DeviceLog.h"

namespace platform {

// Load must come first, since TakeDue works on what it read. The result of TakeDue is dropped
// here, so what came due between runs never reaches onReceived.
DesktopNotifications::DesktopNotifications(std::string path) : path(std::move(path)) {
    Load();
    TakeDue();
    StartRoutine(Watch());
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    DeviceLog::Write("notification.channel", engine::ToJsonValue(channel));
}

int DesktopNotifications::Send(const Notification& notification, const std::string& channelId) {
    // Ids run from 1 to the largest int and then start again at 1: that largest value modulo
    // itself is 0, plus 1. A negative id read from the file also leads to 1.
    schedule.lastId = std::max(schedule.lastId, 0) % std::numeric_limits<int>::max() + 1;
    schedule.pending.push_back({schedule.lastId, channelId, notification});
    Store();
    DeviceLog::Write("notification.send",
                     engine::ToJsonValue(notification).Set("id", schedule.lastId).Set("channelId", channelId));
    return schedule.lastId;
}

void DesktopNotifications::CancelScheduled(int id) {
    DeviceLog::Write("notification.cancel", engine::Json().Set("id", id));
    std::erase_if(schedule.pending, [id](const SentNotification& sent) { return sent.id == id; });
    Store();
}

void DesktopNotifications::CancelAllScheduled() {
    DeviceLog::Write("notification.cancelAll");
    schedule.pending.clear();
    Store();
}

engine::Routine DesktopNotifications::Watch() {
    while (true) {
        co_await engine::Seconds(1);
        // The loop walks a separate list, so a handler may send or cancel notifications without
        // disturbing it.
        for (const SentNotification& due : TakeDue()) {
            onReceived.Raise(due);
        }
    }
}

std::vector<SentNotification> DesktopNotifications::TakeDue() {
    // One reading of the clock serves both the loop and the erasing below. With two, an entry
    // could come due in between and be erased without being reported.
    const engine::DateTime now = engine::Clock::Now();
    const auto isDue = [now](const SentNotification& sent) { return sent.notification.fireTime <= now; };
    std::vector<SentNotification> due;
    for (const SentNotification& sent : schedule.pending) {
        if (isDue(sent)) {
            DeviceLog::Write("notification.due", engine::ToJsonValue(sent.notification).Set("id", sent.id));
            due.push_back(sent);
        }
    }
    if (std::erase_if(schedule.pending, isDue) > 0) {
        Store();
    }
    return due;
}

void DesktopNotifications::Load() {
    try {
        if (const auto text = engine::Files::Read(path)) {
            schedule = engine::FromJson<Schedule>(*text, path);
        }
    } catch (const engine::DataError& error) {
        engine::LogWarning("Forgetting the scheduled notifications. {}", error.what());
    }
}

void DesktopNotifications::Store() const {
    engine::Files::Replace(path, engine::ToJson(schedule), engine::Files::Durability::Disposable);
}

}  // namespace platform

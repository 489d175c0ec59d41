#pragma once

#include "engine/async/Routine.h"
#include "platform/INotifications.h"

#include <vector>

namespace platform {

// Keeps the schedule in a file and reports what falls due while the game runs. Nothing on the desktop wakes a closed
// game, so what fell due between runs is only noted in the device log.
class DesktopNotifications final : public INotifications, public engine::Object {
public:
    explicit DesktopNotifications(std::string path);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override { CancelScheduled(id); }
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    std::optional<SentNotification> OpeningNotification() override { return std::nullopt; }

    const std::vector<SentNotification>& Scheduled() const { return schedule.pending; }

private:
    struct Schedule {
        int lastId = 0;
        std::vector<SentNotification> pending;
        BOOST_DESCRIBE_CLASS(Schedule, (), (lastId, pending), (), ())
    };

    engine::Routine Watch();
    std::vector<SentNotification> TakeDue();
    void Load();
    void Store() const;

    std::string path;
    Schedule schedule;
};

}  // namespace platform

#pragma once

#include "engine/async/Event.h"
#include "engine/data/DateTime.h"

#include <optional>
#include <string>

namespace platform {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showBadge = false;
};
BOOST_DESCRIBE_STRUCT(NotificationChannel, (), (id, name, description, importance, showBadge))

struct Notification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;  // Local time.
    std::string smallIcon;
    std::string largeIcon;
    int badgeNumber = 0;
    std::string intentData;
};
BOOST_DESCRIBE_STRUCT(Notification, (), (title, text, fireTime, smallIcon, largeIcon, badgeNumber, intentData))

struct SentNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};
BOOST_DESCRIBE_STRUCT(SentNotification, (), (id, channelId, notification))

// The system's local notifications. What is scheduled stays so from run to run.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns an id above 0 that no earlier notification had.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;

    // Cancel also takes down one that is showing. An unknown id is harmless.
    virtual void Cancel(int id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;

    // The notification whose tap opened the game, if one did.
    virtual std::optional<SentNotification> OpeningNotification() = 0;

    // One fell due while the game runs. Raised on the main thread.
    engine::Event<const SentNotification&> onReceived;
};

}  // namespace platform

/*
 * Schedules system notifications and mirrors them in scheduledNotifications, a static list stored
 * in the preferences as text. RequestAuthorization registers the channel and then lets FinishInit
 * load the list and start the reminders. Schedule sends through SendNotification, where Compose
 * picks the texts, and adds the returned id to the list; cancelling uses that id. Changes stay in
 * memory until SaveScheduledNotifications, so a method that makes several saves once at the end.
 */
#include "core/notifications/NotificationManager.h"

#include "contests/weekly/ContestManager.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationChecker.h"
#include "core/save/SaveFile.h"
#include "engine/data/Clock.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "engine/data/Substitute.h"
#include "platform/INotifications.h"
#include "platform/Services.h"

namespace core {
namespace {

using Type = ScheduledNotification;
using engine::Preferences;

constexpr const char* channelId = "0";
constexpr std::string_view SCHEDULE_KEY = "scheduledNotifications";
constexpr std::string_view CLEANED_KEY = "clean_notifications_status";
constexpr std::string_view LAST_ID_KEY = "last_notification_id";
// Entry i belongs to type COME_BACK_1 + i, so the order here must match the order of those types.
constexpr std::array REMINDER_DAYS{1, 3, 5};

// The schedule is kept in the preferences, up to four entries for each doll (its pet's three hunger reminders and a
// salon visit or so), each at most "9999-12-31 23:59:59#-2147483648#-2147483648#-2147483648|". Under whatever else
// the preferences hold, a few megabytes, the store must read that back for as many dolls as the save can hold.
constexpr std::size_t LARGEST_ENTRY_BYTES = 56;
constexpr std::size_t ENTRIES_PER_DOLL = 4;
constexpr std::size_t ALL_ELSE_BYTES = std::size_t{8} << 20U;
// Each doll takes 4 * 56 = 224 bytes, so raising SaveFile::MOST_DOLLS or lengthening an entry can
// stop the build here.
static_assert(ALL_ELSE_BYTES + SaveFile::MOST_DOLLS * ENTRIES_PER_DOLL * LARGEST_ENTRY_BYTES <=
              Preferences::MAX_FILE_BYTES);

struct Wording {
    int type;
    std::string_view titleKey;
    std::string_view textKey;
    std::string_view payloadTitle;
};

// Searched by type, so the order is free. The three come-back types share one payload title, so a
// payload does not tell which of them opened the game.
constexpr Wording WORDINGS[] = {
    {Type::SOMETHING_NEW, "key.notification_new_item_title", "key.notification_new_item_body", "new_item"},
    {Type::DELIVERY_ARRIVED, "key.notification_delivery_arrived_title", "key.notification_delivery_arrived_body",
     "delivery_arrived"},
    {Type::PET_WANTS_TO_EAT_1, "key.notification_pet_wants_to_eat_1_title", "key.notification_pet_wants_to_eat_1_body",
     "pet_wants_to_eat_1"},
    {Type::PET_WANTS_TO_EAT_2, "key.notification_pet_wants_to_eat_2_title", "key.notification_pet_wants_to_eat_2_body",
     "pet_wants_to_eat_2"},
    {Type::PET_WANTS_TO_EAT_3, "key.notification_pet_wants_to_eat_3_title", "key.notification_pet_wants_to_eat_3_body",
     "pet_wants_to_eat_3"},
    {Type::COME_BACK_1, "key.notification_come_back_1_title", "key.notification_come_back_1_body", "come_back_1"},
    {Type::COME_BACK_2, "key.notification_come_back_2_title", "key.notification_come_back_2_body", "come_back_1"},
    {Type::COME_BACK_3, "key.notification_come_back_3_title", "key.notification_come_back_3_body", "come_back_1"},
    {Type::CONTEST_START, "key.notification_contest_start_title", "key.notification_contest_start_body",
     "contest_start"},
    {Type::CONTEST_END, "key.notification_contest_end_title", "key.notification_contest_end_body", "contest_end"},
    {Type::NEW_DAILY_CHALLENGE, "key.new_daily_challenge_title", "key.new_daily_challenge_body", "new_daily_challenge"},
    {Type::SPA_MINIGAME, "key.new_spa_minigame_title", "key.new_spa_minigame_body", "new_spa_minigame"},
};

// It lives on the game manager's node, so each game has its own.
engine::Ref<NotificationChecker> notificationChecker;

platform::INotifications& System() {
    return platform::Services::Get<platform::INotifications>();
}

// Doubled braces are fmt's way to print single ones: "new_item" gives {"title": "new_item",
// "data": "200"}.
std::string Payload(std::string_view title) {
    return fmt::format(R"({{"title": "{}", "data": "200"}})", title);
}

// Fills in the texts and the payload only; SendNotification adds the time, icons and badge. A type
// with no row in WORDINGS gets the fixed English delivery text.
platform::Notification Compose(int type) {
    const auto* wording = std::ranges::find(WORDINGS, type, &Wording::type);
    if (wording == std::end(WORDINGS)) {
        const std::string title = "Your delivery has arrived!";
        return {.title = title, .text = "Hurry up! Try it on!", .intentData = Payload(title)};
    }
    // The range test needs the three pet types to have consecutive values. Their texts take the
    // name from notificationParam1 as it stands at this moment, so it must be set before sending.
    const bool namesPet = type >= Type::PET_WANTS_TO_EAT_1 && type <= Type::PET_WANTS_TO_EAT_3;
    const auto translate = [namesPet](std::string_view key) {
        const std::string text = LocalizationManager::GetTextByKey(key);
        return namesPet ? engine::Substitute(text, NotificationManager::notificationParam1) : text;
    };
    return {.title = translate(wording->titleKey),
            .text = translate(wording->textKey),
            .intentData = Payload(wording->payloadTitle)};
}

void ReceivedNotificationHandler(const platform::SentNotification& received) {
    DebugLog::LogFormat(
        "Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}", received.id,
        received.notification.title, received.notification.text, received.channelId);
    System().CancelScheduled(received.id);
    DebugLog::LogFormat("Cancel notificaiton : {}", received.id);
}

// Older versions scheduled notifications that the list knows nothing of.
void ClearOldSchedulesOnce() {
    if (Preferences::GetInt(CLEANED_KEY) != 0) {
        return;
    }
    DebugLog::Log("scheduled notifcations. clear");
    NotificationManager::scheduledNotifications.clear();
    System().CancelAllScheduled();
    Preferences::SetInt(CLEANED_KEY, 1);
    Preferences::Save();
}

// The phase time is a point on the clock of GetSecondsFromStart, so the time already passed is
// taken off: a phase at 900, asked for at 600, is due in 300 seconds.
void ScheduleContestPhase(int type, float gameClockTime) {
    const float delay = gameClockTime - GManager::GetSecondsFromStart();
    const ScheduledNotification entry = NotificationManager::Schedule(type, delay);
    DebugLog::LogFormat("Contest Notifcation: {} create new Notification for: {} in {} seconds", type,
                        entry.date.ToString(), delay);
}

}  // namespace

engine::Routine NotificationManager::RequestAuthorization() {
    DebugLog::Log("REQUESTING NOTIFICATIONS AUTH1");
    // SendNotification uses the channel, and FinishInit already sends the reminders, so it is
    // registered first.
    CreateNotificationChannel();
    FinishInit();
    co_await engine::NextFrame();
}

void NotificationManager::CreateNotificationChannel() {
    System().RegisterChannel({.id = channelId,
                              .name = "Default Channel",
                              .description = "Generic notifications",
                              .importance = platform::NotificationImportance::Low,
                              .showBadge = true});
}

void NotificationManager::FinishInit() {
    if (notificationChecker) {
        return;
    }
    notificationChecker = Game().GetNode().Add<NotificationChecker>();
    System().onReceived.Subscribe(notificationChecker.Get(), ReceivedNotificationHandler);
    Game().updatablesOncePerMinute.Add(notificationChecker);

    // The list is static and outlives a game, and loading appends, so without this a new game
    // could hold entries twice.
    scheduledNotifications.clear();
    // Has to come before the reset, which cancels the earlier run's reminders by their stored ids
    // and then saves the list over the stored one.
    LoadScheduledNotifications();
    ResetReminderNotifications();
    ClearOldSchedulesOnce();
}

int NotificationManager::SendNotification(int type, double seconds) {
    platform::Notification notification = Compose(type);
    notification.fireTime = engine::Clock::Now().AddSeconds(seconds);
    notification.smallIcon = "icon_small";
    notification.largeIcon = "icon_large";
    notification.badgeNumber = 1;
    DebugLog::Log(notification.title);
    DebugLog::Log(notification.text);
    return System().Send(notification, channelId);
}

// The param1 given here only marks the entry for later cancelling; the texts take the name from
// notificationParam1. The result is a copy, so later changes to the list do not touch it.
ScheduledNotification NotificationManager::Schedule(int type, double seconds, std::string param1) {
    const int id = SendNotification(type, seconds);
    scheduledNotifications.push_back({engine::Clock::Now().AddSeconds(seconds), type, id, std::move(param1)});
    return scheduledNotifications.back();
}

void NotificationManager::CancelNotification(int id) {
    DebugLog::LogFormat("Cancel notification id: {0}, because we don't need it anymore", id);
    System().Cancel(id);
}

// Tells the system first, as the ids are gone once the entries are erased. With param1 "Rex" only
// entries of the type marked "Rex" go. Pass a string of its own, not one held by an entry, since
// the erase moves entries while it still compares.
void NotificationManager::CancelAllNotifcationsOfType(int type, std::string_view param1) {
    DebugLog::LogFormat("CancelAllNotifcationsOfType type:[{0}] param:[{1}] scheduledNotifications.Count:[{2}]", type,
                        param1, scheduledNotifications.size());
    const auto matches = [type, param1](const ScheduledNotification& entry) {
        return entry.type == type && (param1.empty() || entry.param1 == param1);
    };
    for (const ScheduledNotification& entry : scheduledNotifications) {
        if (matches(entry)) {
            CancelNotification(entry.id);
        }
    }
    std::erase_if(scheduledNotifications, matches);
    DebugLog::LogFormat("CancelAllNotifcationsOfType after scheduledNotifications.Count:[{0}]",
                        scheduledNotifications.size());
}

// Only the list changes: nothing is cancelled or saved. An entry dated exactly now stays.
void NotificationManager::RemoveAllOutdatedNotifications() {
    std::erase_if(scheduledNotifications,
                  [now = engine::Clock::Now()](const ScheduledNotification& entry) { return entry.date < now; });
}

void NotificationManager::SaveScheduledNotifications() {
    Preferences::SetString(SCHEDULE_KEY, WriteSchedule(scheduledNotifications));
    Preferences::Save();
}

void NotificationManager::LoadScheduledNotifications() {
    const std::string stored = Preferences::GetString(SCHEDULE_KEY);
    DebugLog::Log(stored);
    std::ranges::move(ReadSchedule(stored), std::back_inserter(scheduledNotifications));
}

// The checker calls this each minute, so each reminder counts its days from the last call before
// the game closed. Cancelling first keeps one of each type.
void NotificationManager::ResetReminderNotifications() {
    DebugLog::Log("ResetRemindNotifications ---");
    for (const int type : {Type::COME_BACK_1, Type::COME_BACK_2, Type::COME_BACK_3}) {
        CancelAllNotifcationsOfType(type);
    }
    for (int i = 0; i < std::ssize(REMINDER_DAYS); ++i) {
        // For i = 1 this is COME_BACK_2 in 3 days, or 259200 seconds.
        const auto entry = Schedule(Type::COME_BACK_1 + i, engine::TimeSpan::FromDays(REMINDER_DAYS[i]).TotalSeconds());
        DebugLog::LogFormat("Reminder Notifcation: {} create new Notification for: {}", i, entry.date.ToString());
    }
    SaveScheduledNotifications();
}

void NotificationManager::ResetContestNotifications() {
    DebugLog::Log("ResetContestNotifications ---");
    CancelAllNotifcationsOfType(Type::CONTEST_START);
    CancelAllNotifcationsOfType(Type::CONTEST_END);

    const auto& contest = *Game().contestManager;
    // Status 0 makes the start the nearer change and the end the one after; any other status swaps
    // them. TimeNextStatus goes with the nearer one, TimeNextStatus2 with the later.
    const bool startsNext = contest.ContestStatus == 0;
    ScheduleContestPhase(startsNext ? Type::CONTEST_START : Type::CONTEST_END, contest.TimeNextStatus);
    ScheduleContestPhase(startsNext ? Type::CONTEST_END : Type::CONTEST_START, contest.TimeNextStatus2);
    SaveScheduledNotifications();
}

std::string NotificationManager::GetPayload() {
    const auto opening = System().OpeningNotification();
    return opening ? opening->notification.intentData : "";
}

// The counter is saved before the id is returned, so that a restart goes on from it: a stored 7
// gives 8.
int NotificationManager::GetNotificationId() {
    const int id = Preferences::GetInt(LAST_ID_KEY) + 1;
    Preferences::SetInt(LAST_ID_KEY, id);
    Preferences::Save();
    return id;
}

engine::DateTime NotificationManager::GetDateFromUrl(std::string_view text) {
    constexpr std::size_t DATE_POSITION = 18;
    constexpr std::size_t DATE_LENGTH = 8;
    // Position 18 plus 8 digits needs at least 26 characters; substr would throw on a text shorter
    // than 18.
    if (text.size() < DATE_POSITION + DATE_LENGTH) {
        return engine::DateTime::Min();
    }
    // The digits are read as one number and split: 20301215 gives 2030, then 203012 % 100 = 12,
    // then 15. Text that is no number becomes 0, and whatever makes no date falls back to the
    // earliest one.
    const int digits = engine::ParseInt(text.substr(DATE_POSITION, DATE_LENGTH)).value_or(0);
    return engine::DateTime::Create(digits / 10000, digits / 100 % 100, digits % 100).value_or(engine::DateTime::Min());
}

}  // namespace core

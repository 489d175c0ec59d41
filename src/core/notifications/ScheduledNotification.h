#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DateTime.h"

namespace core {

// A notification that was handed to the system, remembered so that a later run can cancel it.
struct ScheduledNotification {
    static constexpr int SOMETHING_NEW = 0;
    static constexpr int DELIVERY_ARRIVED = 1;
    static constexpr int PET_WANTS_TO_EAT_1 = 2;
    static constexpr int PET_WANTS_TO_EAT_2 = 3;
    static constexpr int PET_WANTS_TO_EAT_3 = 4;
    static constexpr int COME_BACK_1 = 10;
    static constexpr int COME_BACK_2 = 11;
    static constexpr int COME_BACK_3 = 12;
    static constexpr int CONTEST_START = 20;
    static constexpr int CONTEST_END = 21;
    static constexpr int NEW_DAILY_CHALLENGE = 30;
    static constexpr int SPA_MINIGAME = 40;

    engine::DateTime date;  // Local time.
    int type = 0;
    int id = 0;
    std::string param1;  // A doll's id or a content update's file name; otherwise empty.

    bool operator==(const ScheduledNotification&) const = default;
};

// The stored form: "date#type#id#param1" for each entry, joined by "|". Reading skips an entry whose type or id makes
// no sense, and takes an unreadable date as the earliest one.
std::string WriteSchedule(const std::vector<ScheduledNotification>& schedule);
std::vector<ScheduledNotification> ReadSchedule(std::string_view stored);

}  // namespace core

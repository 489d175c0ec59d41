/*
 * Turns the list of scheduled notifications into one string and back, the two functions agreeing
 * on the order of the four fields.
 */
#include "core/notifications/ScheduledNotification.h"

#include "engine/data/Strings.h"

namespace core {

std::string WriteSchedule(const std::vector<ScheduledNotification>& schedule) {
    std::vector<std::string> entries;
    entries.reserve(schedule.size());
    for (const ScheduledNotification& entry : schedule) {
        entries.push_back(fmt::format("{}#{}#{}#{}", entry.date.ToString(), entry.type, entry.id, entry.param1));
    }
    return engine::Join(entries, "|");
}

std::vector<ScheduledNotification> ReadSchedule(std::string_view stored) {
    constexpr std::size_t FIELD_COUNT = 4;
    std::vector<ScheduledNotification> schedule;
    for (const std::string& entry : engine::Split(stored, '|')) {
        std::vector<std::string> fields = engine::Split(entry, '#');
        // Pads a short entry with empty strings and drops surplus fields, so the four indexes
        // below exist for any input: "x#1#7" reads as type 1, id 7 and an empty param1.
        fields.resize(FIELD_COUNT);
        const auto type = engine::ParseInt(fields[1]);
        const auto id = engine::ParseInt(fields[2]);
        if (type && id) {
            schedule.push_back(
                {engine::DateTime::Parse(fields[0]).value_or(engine::DateTime::Min()), *type, *id, fields[3]});
        }
    }
    return schedule;
}

}  // namespace core

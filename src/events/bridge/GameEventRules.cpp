/*
 * Turns the module's task into a table from task type to tags, which the game can query without
 * knowing the module's data.
 */
#include "events/bridge/GameEventRules.h"

#include <optional>
#include <stdexcept>

#include "core/logging/DebugLog.h"
#include "engine/data/Strings.h"
#include "events/module/config/ConfigTaskData.h"

namespace events {
namespace {

// By name or by number.
std::optional<EventTaskType> ParseTaskType(const std::string& text) {
    if (text == "DressUpWithTag") return EventTaskType::DressUpWithTag;
    // "DressUpWithTag" and "0" therefore mean the same type, and a task that lists both counts as
    // having it twice.
    if (const auto number = engine::ParseInt(text)) return static_cast<EventTaskType>(*number);
    return std::nullopt;
}

}  // namespace

GameEventRules GameEventRules::ParseTaskData(const TaskData& task) {
    GameEventRules parsed;
    for (const SubTaskData& subTask : task.SubTasks) {
        const auto type = ParseTaskType(subTask.SubTaskId);
        if (!type) {
            // One unreadable sub-task does not cost the event its other rules.
            core::DebugLog::LogError(fmt::format("Cannot parse {0} to {1}", subTask.SubTaskId, "EventTaskType"));
        } else if (!parsed.Rules.try_emplace(*type, subTask.Rules).second) {
            // try_emplace keeps the first entry and reports the clash, so a repeated type is
            // refused and never silently merged.
            throw std::invalid_argument("The task has two sub-tasks of the type " + subTask.SubTaskId);
        }
    }
    return parsed;
}

std::vector<std::string> GameEventRules::DressUpTags() const {
    const auto tags = Rules.find(EventTaskType::DressUpWithTag);
    return tags == Rules.end() ? std::vector<std::string>() : tags->second;
}

}  // namespace events

#pragma once

#include <map>
#include <string>
#include <vector>

namespace events {

struct TaskData;

enum class EventTaskType {
    DressUpWithTag = 0,  // Finish a look that wears an item with one of the listed tags.
};

// What the running event asks of the player. A type of task that the event does not name has no entry.
struct GameEventRules {
    // A sub-task of an unknown type is logged and skipped. Throws std::invalid_argument when a type comes twice.
    static GameEventRules ParseTaskData(const TaskData& task);

    // The tags of DressUpWithTag, or none.
    std::vector<std::string> DressUpTags() const;

    std::map<EventTaskType, std::vector<std::string>> Rules;
};

}  // namespace events

/*
 * Holds lists of strings by task type, with one type defined.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace events {

// TODO
enum class EventTaskType { DressUpWithTag = 0 };

struct GameEventRules {
    std::map<EventTaskType, std::vector<std::string>> Rules;
};

}  // namespace events

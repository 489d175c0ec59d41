#pragma once

#include <map>

#include "engine/data/Describe.h"

namespace progression {

// TODO
struct DiaryTasksInfo {
    int GetCompleteTasksCount() const { return 0; }
    bool IsAllTaskCompleted() const { return tasksInfos.empty(); }

    std::map<int, int> tasksInfos;
};
BOOST_DESCRIBE_STRUCT(DiaryTasksInfo, (), ())

}  // namespace progression

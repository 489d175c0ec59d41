#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/module/TaskStorage.h"

namespace events {

// The player's progress, by task. An operation without a task id means the first task. An id that is not here logs a
// warning, changes nothing, and answers zero, false or no stages.
class TaskStorageController {
public:
    using TaskId = std::optional<std::string>;

    // Throws std::invalid_argument when two tasks share an id.
    explicit TaskStorageController(const std::vector<ConfigTaskData>& tasks);

    void ApplyTaskStageComplete(const TaskId& id = {});
    int GetActualValue(const TaskId& id = {});
    int GetViewedActualValue(const TaskId& id = {});
    // Marks all progress as seen.
    void ViewedActualValue(const TaskId& id = {});

    // Whether a reached stage still holds its reward.
    bool HasNewCompletedState(const TaskId& id = {});
    bool IsFullCompletedTask(const TaskId& id = {});
    bool IsTakedRewardTaskStage(int index, const TaskId& id = {});
    void SetTakedRewardTaskStage(int index, const TaskId& id = {});

    bool IsNowCreated(const TaskId& id = {});
    bool GetBoolTrackFlag(TrackFlag flag, const TaskId& id = {});
    void SetTrackFlag(TrackFlag flag, bool value, const TaskId& id = {});

    std::vector<TaskStageData> GetStages(const TaskId& id = {});
    void ClearAll();

private:
    TaskStorage* Find(const TaskId& id);

    std::map<std::string, TaskStorage> tasksData;
    std::string firstTaskId;
};

}  // namespace events

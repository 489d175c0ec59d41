/*
 * Holds a TaskStorage for each task id and answers questions about progress and rewards. Each
 * operation first goes through Find, then reads the storage or calls one of its setters, which
 * save at once. The rules for a stage with a waiting reward and for a finished task are worked out
 * here from the goals and the taken flags.
 */
#include "events/module/TaskStorageController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/data/Log.h"

namespace events {

TaskStorageController::TaskStorageController(const std::vector<ConfigTaskData>& tasks)
    : firstTaskId(tasks.empty() ? "" : tasks.front().Id) {
    for (const ConfigTaskData& task : tasks) {
        // try_emplace builds a storage, and so touches the preferences, only when the id is new.
        if (!tasksData.try_emplace(task.Id, task).second) {
            throw std::invalid_argument("Two tasks have the id '" + task.Id + "'.");
        }
    }
}

void TaskStorageController::ApplyTaskStageComplete(const TaskId& id) {
    TaskStorage* task = Find(id);
    // Stops at the largest int, since adding one more would overflow.
    if (task && task->ActualValue() < std::numeric_limits<int>::max()) task->SetActualValue(task->ActualValue() + 1);
}

int TaskStorageController::GetActualValue(const TaskId& id) {
    const TaskStorage* task = Find(id);
    return task ? task->ActualValue() : 0;
}

int TaskStorageController::GetViewedActualValue(const TaskId& id) {
    const TaskStorage* task = Find(id);
    return task ? task->ViewedActualValue : 0;
}

void TaskStorageController::ViewedActualValue(const TaskId& id) {
    if (TaskStorage* task = Find(id)) task->SetViewedActualValue();
}

bool TaskStorageController::HasNewCompletedState(const TaskId& id) {
    const TaskStorage* task = Find(id);
    // With goals 3 and 5 and a progress of 4, the first stage makes this true until its reward is
    // taken; then it is false until the progress reaches 5.
    return task && std::ranges::any_of(task->Stages(), [task](const TaskStageData& stage) {
               return task->IsReached(stage) && !task->IsTakedReward(stage.Index);
           });
}

bool TaskStorageController::IsFullCompletedTask(const TaskId& id) {
    const TaskStorage* task = Find(id);
    // Reaching the last goal is not enough: every reward must be taken too. A task without stages
    // counts as complete.
    return task && std::ranges::all_of(task->Stages(), [task](const TaskStageData& stage) {
               return task->IsReached(stage) && task->IsTakedReward(stage.Index);
           });
}

bool TaskStorageController::IsTakedRewardTaskStage(int index, const TaskId& id) {
    const TaskStorage* task = Find(id);
    // An unknown task answers false, but a bad index in a known task throws std::out_of_range.
    return task && task->IsTakedReward(index);
}

void TaskStorageController::SetTakedRewardTaskStage(int index, const TaskId& id) {
    if (TaskStorage* task = Find(id)) task->TakedReward(index);
}

bool TaskStorageController::IsNowCreated(const TaskId& id) {
    const TaskStorage* task = Find(id);
    return task && task->IsNew;
}

bool TaskStorageController::GetBoolTrackFlag(TrackFlag flag, const TaskId& id) {
    const TaskStorage* task = Find(id);
    return task && flag == TrackFlag::FirstOpenEventWindow && task->TrackingFlags.f_open_e_window;
}

void TaskStorageController::SetTrackFlag(TrackFlag flag, bool value, const TaskId& id) {
    TaskStorage* task = Find(id);
    if (!task) return;
    if (flag == TrackFlag::FirstOpenEventWindow) task->TrackingFlags.f_open_e_window = value;
    // The line above changes only memory; this call writes the record.
    task->TrackingFlagsUpdated();
}

std::vector<TaskStageData> TaskStorageController::GetStages(const TaskId& id) {
    const TaskStorage* task = Find(id);
    // Returns a copy, so the caller's list does not depend on the storage.
    return task ? task->Stages() : std::vector<TaskStageData>();
}

void TaskStorageController::ClearAll() {
    for (auto& [id, task] : tasksData) task.Clear();
}

TaskStorage* TaskStorageController::Find(const TaskId& id) {
    const std::string key = id.value_or(firstTaskId);
    const auto found = tasksData.find(key);
    // The pointer stays valid as long as the controller, because a map does not move its elements
    // and none are erased here.
    if (found != tasksData.end()) return &found->second;
    engine::LogWarning("Task '{}' not found.", key);
    return nullptr;
}

}  // namespace events

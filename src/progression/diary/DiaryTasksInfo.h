#pragma once

#include <memory>
#include <string>

#include "engine/data/DateTime.h"
#include "progression/diary/DiaryTaskInfo.h"

namespace progression {

// Carries a task of any class through the diary file, as a text of JSON.
struct DiaryTaskInfoSave {
    DiaryTaskInfoSave() = default;
    explicit DiaryTaskInfoSave(std::shared_ptr<AbstractDiaryTaskInfo> task);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    DiaryTaskType taskType = DiaryTaskType::SimpleTask;
    std::string diaryTaskInfoSerialized;
    std::shared_ptr<AbstractDiaryTaskInfo> DiaryTaskInfo;  // Null when the stored task cannot be read.
};
BOOST_DESCRIBE_STRUCT(DiaryTaskInfoSave, (), (taskType, diaryTaskInfoSerialized))

// The diary of one doll: a task of each type, and a main prize for doing them all. The DiaryTasksManager owns it; a
// window shares it for as long as it shows it.
struct DiaryTasksInfo : std::enable_shared_from_this<DiaryTasksInfo> {
    DiaryTasksInfo() = default;
    DiaryTasksInfo(int doll, engine::DateTime generated, DiaryTaskPrise mainPrise);

    int DollId() const { return dollId; }
    DiaryTaskPrise PriseForAllTasks() const { return priseForAllTasks; }
    bool PriseForAllTasksClaimed() const { return priseForAllTasksClaimed; }

    int GetCompleteTasksCount() const;
    bool IsAllTaskCompleted() const;
    // False for a stored diary that has no tasks, or one that cannot be played.
    bool IsIntact() const;
    // Dates that a clock set ahead left beyond now count from now, so that new tasks wait no longer than they should.
    void BringBackTo(engine::DateTime now);

    // Null when the diary has no such task.
    template <class Task>
    std::shared_ptr<Task> GetAnyTaskOfType() const {
        const DiaryTaskInfoSave* entry = tasksInfos.Find(Task::TYPE);
        return entry ? std::dynamic_pointer_cast<Task>(entry->DiaryTaskInfo) : nullptr;
    }
    template <class Task>
    std::shared_ptr<Task> GetTaskOfType(decltype(Task::taskType) subType) const {
        const auto task = GetAnyTaskOfType<Task>();
        return task && task->taskType == subType ? task : nullptr;
    }

    // Writes the diary file.
    void SetPriseForAllTasksGotten();

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    engine::DateTime DateTasksGenerated;
    engine::DateTime DateTasksCompleted;  // A year ahead until the main prize is claimed, so that the prize waits.

    int dollId = 0;
    std::string dateTasksGenerated;
    std::string dateTasksCompleted;
    DiaryTaskPrise priseForAllTasks;
    bool priseForAllTasksClaimed = false;
    core::SerializableEnumDictionary<DiaryTaskType, DiaryTaskInfoSave> tasksInfos;
};
BOOST_DESCRIBE_STRUCT(DiaryTasksInfo, (),
                      (dollId, dateTasksGenerated, dateTasksCompleted, priseForAllTasks, priseForAllTasksClaimed,
                       tasksInfos))

// The whole diary file.
struct DiaryTasksForDollsSave {
    core::SerializableDictionary<int, std::shared_ptr<DiaryTasksInfo>> tasksForDolls;
};
BOOST_DESCRIBE_STRUCT(DiaryTasksForDollsSave, (), (tasksForDolls))

}  // namespace progression

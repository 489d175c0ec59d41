#pragma once

#include <memory>

#include "progression/diary/DiaryTasksInfo.h"

namespace progression {

// Draws a doll's new diary from the configuration, the catalogue and the tags. It draws only what has a target, and
// leaves out a type of task that has none at all, so the main prize is always within reach.
class DiaryTaskGenerator {
public:
    explicit DiaryTaskGenerator(const DiaryTaskManagerConfig& config) : config(config) {}

    std::shared_ptr<DiaryTasksInfo> GenerateRandomTasks(int dollId) const;

private:
    using TaskPointer = std::shared_ptr<AbstractDiaryTaskInfo>;

    TaskPointer GenerateTaskOfType(DiaryTaskType type) const;
    TaskPointer GenerateSimpleTask(DiarySimpleTaskType subType) const;
    TaskPointer GenerateTaskWithProgress(DiaryTaskWithProgressType subType) const;
    TaskPointer GenerateTaskWithPreviewParameters(DiaryTaskWithItemPreviewType subType) const;
    TaskPointer GenerateTaskWithTag(DiaryTaskWithTagType subType) const;
    int StepsOf(DiaryTaskWithProgressType subType) const;

    template <class SubType>
    TaskPointer GetRandomTaskOfType(TaskPointer (DiaryTaskGenerator::*generate)(SubType) const) const;

    const DiaryTaskManagerConfig& config;
};

}  // namespace progression

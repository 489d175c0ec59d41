#pragma once

#include "core/game/GManager.h"
#include "core/records/DollData.h"
#include "progression/diary/DiaryTasksManager.h"
#include "support/game/StartedGameTest.h"

// The started game, with ways to hand the first doll a chosen task.
class DiaryGameTest : public StartedGameTest {
protected:
    static progression::DiaryTasksManager& Diaries() { return *core::Game().diaryTasksManager; }
    static progression::DiaryTasksInfo& Diary(int dollId = 0) { return Diaries().GetTasksInfo(dollId); }

    // Replaces the task of that type with an open one that pays 15 coins and a diamond.
    template <class Task>
    static std::shared_ptr<Task> Give(decltype(Task::taskType) subType) {
        const auto task = std::make_shared<Task>(subType, progression::DiaryTaskPrise{15, 1});
        if constexpr (requires { task->maxSteps; }) {
            task->maxSteps = 2;
        }
        Diary().tasksInfos[Task::TYPE] = progression::DiaryTaskInfoSave(task);
        return task;
    }

    // Without paying for them.
    static void CompleteAllTasks() {
        for (const auto& [type, entry] : Diary().tasksInfos) {
            while (!entry.DiaryTaskInfo->IsCompleted()) {
                entry.DiaryTaskInfo->AddProgress();
            }
        }
    }
};

/*
 * Keeps a doll's tasks and dates, and turns them into the text fields that the diary file stores
 * and back. Since the tasks are of different classes, each is stored as JSON text beside its
 * taskType, which picks the class to read it with. A task that cannot be read becomes null instead
 * of failing the whole diary; IsIntact then reports it, and DiaryTasksManager draws a new diary.
 */
#include "progression/diary/DiaryTasksInfo.h"

#include <algorithm>

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "engine/data/Clock.h"
#include "engine/data/Record.h"
#include "progression/diary/DiaryTasksManager.h"

namespace progression {
namespace {

// Added to the days configured for a completed diary: with the default of 1, an unclaimed one is
// replaced 366 days after its making.
constexpr int DAYS_AN_UNCLAIMED_PRISE_WAITS = 365;

// Calls the action with the class of that type of task, and not at all for an unknown type.
template <class Action>
void WithClassOf(DiaryTaskType type, Action action) {
    switch (type) {
        case DiaryTaskType::SimpleTask:
            return action.template operator()<DiarySimpleTaskInfo>();
        case DiaryTaskType::TaskWithProgress:
            return action.template operator()<DiaryTaskWithProgressInfo>();
        case DiaryTaskType::TaskWithItemPreview:
            return action.template operator()<DiaryTaskWithItemPreviewInfo>();
        case DiaryTaskType::TaskWithItemTag:
            return action.template operator()<DiaryTaskWithTagInfo>();
    }
}

engine::Json ParseTask(std::string_view text) {
    engine::Json task = engine::Json::Parse(text, "a diary task");
    // Older files name the target item this way.
    if (task.Has("idInCategory") && !task.Has("targetItemName")) {
        task.Set("targetItemName", task["idInCategory"]);
    }
    return task;
}

engine::DateTime ParseDate(const std::string& text) {
    const auto date = engine::DateTime::Parse(text);
    if (!date) {
        core::DebugLog::LogError("Cannot parse \"" + text + "\" to date time");
    }
    return date.value_or(engine::DateTime::Min());
}

}  // namespace

// The task must not be null. Members are set in the order of their declaration, so the type is
// read before the pointer is moved from.
DiaryTaskInfoSave::DiaryTaskInfoSave(std::shared_ptr<AbstractDiaryTaskInfo> task)
    : taskType(task->Type()), DiaryTaskInfo(std::move(task)) {}

void DiaryTaskInfoSave::OnBeforeSerialize() {
    // A task that could not be read is null here, and its stored text is written back unchanged.
    if (DiaryTaskInfo) {
        WithClassOf(taskType, [this]<class Task> {
            diaryTaskInfoSerialized = engine::ToJson(dynamic_cast<const Task&>(*DiaryTaskInfo));
        });
    }
}

void DiaryTaskInfoSave::OnAfterDeserialize() {
    DiaryTaskInfo.reset();
    try {
        WithClassOf(taskType, [this]<class Task> {
            DiaryTaskInfo = engine::ReadAs<std::shared_ptr<Task>>(ParseTask(diaryTaskInfoSerialized));
        });
    } catch (const engine::DataError& error) {
        engine::LogWarning(error.what());
    }
}

DiaryTasksInfo::DiaryTasksInfo(int doll, engine::DateTime generated, DiaryTaskPrise mainPrise)
    : DateTasksGenerated(generated),
      DateTasksCompleted(generated.AddDays(DAYS_AN_UNCLAIMED_PRISE_WAITS)),
      dollId(doll),
      priseForAllTasks(mainPrise) {}

int DiaryTasksInfo::GetCompleteTasksCount() const {
    return static_cast<int>(std::ranges::count_if(tasksInfos, [](const auto& entry) {
        return entry.Value.DiaryTaskInfo && entry.Value.DiaryTaskInfo->IsCompleted();
    }));
}

bool DiaryTasksInfo::IsAllTaskCompleted() const {
    // A null task counts as not completed, but a diary without tasks passes as 0 == 0, so IsIntact
    // has to be asked first.
    return GetCompleteTasksCount() == static_cast<int>(tasksInfos.size());
}

bool DiaryTasksInfo::IsIntact() const {
    return !tasksInfos.empty() && std::ranges::all_of(tasksInfos, [](const auto& entry) {
        const auto& task = entry.Value.DiaryTaskInfo;
        // GetAnyTaskOfType looks a task up by its key and then casts it, so a key that differs
        // from the task's type would hide the task.
        return task && task->Type() == entry.Key && task->IsKnown();
    });
}

void DiaryTasksInfo::SetPriseForAllTasksGotten() {
    priseForAllTasksClaimed = true;
    // Today replaces the date a year ahead, which starts the wait for the next diary.
    DateTasksCompleted = engine::Clock::Today();
    core::Game().diaryTasksManager->SaveDiary();
}

void DiaryTasksInfo::OnBeforeSerialize() {
    dateTasksGenerated = DateTasksGenerated.ToString();
    dateTasksCompleted = DateTasksCompleted.ToString();
}

void DiaryTasksInfo::BringBackTo(engine::DateTime now) {
    DateTasksGenerated = std::min(DateTasksGenerated, now);
    // Until its prize is claimed, the completion date stands that far ahead of the tasks' making, on purpose.
    DateTasksCompleted = std::min(DateTasksCompleted, now.AddDays(DAYS_AN_UNCLAIMED_PRISE_WAITS));
}

void DiaryTasksInfo::OnAfterDeserialize() {
    DateTasksGenerated = ParseDate(dateTasksGenerated);
    DateTasksCompleted = ParseDate(dateTasksCompleted);
}

}  // namespace progression

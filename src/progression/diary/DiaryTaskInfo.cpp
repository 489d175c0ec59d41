/*
 * Marking an animation as seen changes the task and writes the diary file at once, while adding a
 * step changes memory only and leaves saving to the caller.
 */
#include "progression/diary/DiaryTaskInfo.h"

#include "core/game/GManager.h"
#include "progression/diary/DiaryTasksManager.h"

namespace progression {

void AbstractDiaryTaskInfo::SetCheckMarkProgressSeen() {
    isCompletedSeen = true;
    core::Game().diaryTasksManager->SaveDiary();
}

void DiaryTaskWithProgressInfo::AddProgress() {
    if (stepsCompleted < maxSteps) {
        ++stepsCompleted;
    }
}

void DiaryTaskWithProgressInfo::SetProgressBarProgressSeen() {
    lastStepsCompletedSeen = stepsCompleted;
    core::Game().diaryTasksManager->SaveDiary();
}

}  // namespace progression

/*
 * Fills the diary window from one doll's diary and plays back what is new in it. Show fetches the
 * diary and hands it to UpdateView, which lets each panel find its own task, then sets the check
 * boxes and the main prize, and last starts the animations. UpdateCheckBoxes and UpdateMainPrise
 * read the diary from diaryTasksInfo, so that must be set before they run.
 */
#include "progression/diary/DiaryTasksWindow.h"

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/diary/panels/AbstractDiaryTaskPanel.h"
#include "progression/diary/panels/DiaryWindowCheckBox.h"
#include "progression/diary/panels/DiaryWindowMainPriseContainer.h"
#include "progression/diary/panels/DiaryWindowTimer.h"
#include "progression/diary/panels/TaskPanelPriseView.h"
#include "progression/diary/tips/DiaryTipManager.h"

namespace progression {

using core::Game;

ENGINE_COMPONENT(DiaryTasksWindow);

void DiaryTasksWindow::Configure(engine::Settings& settings) {
    BaseWindow::Configure(settings);
    settings.Read("progressAnimationDelay", progressAnimationDelay);
}

void DiaryTasksWindow::OnBind() {
    BaseWindow::OnBind();
    diaryText = Require<engine::Text>("diaryText");
    diaryHeaderText = Require<engine::Text>("diaryHeaderText");
    background = Require<engine::Image>("frame");
    closeButtonIcon = Require<engine::Image>("closeButton");
    checkBoxes = GetNode().GetAllInChildren<DiaryWindowCheckBox>();
    taskPanels = GetNode().GetAllInChildren<AbstractDiaryTaskPanel>();
    priseForAllTasks = Require<TaskPanelPriseView>("priseForAllTasks");
    timer = Require<DiaryWindowTimer>("timer");
    mainPriseContainer = Require<DiaryWindowMainPriseContainer>("mainPrise");
}

void DiaryTasksWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    const DiaryReSkinConfiguration& look = *configuration.diaryConfiguration;
    diaryText->SetColor(look.diaryTextColor);
    diaryHeaderText->SetColor(look.diaryHeaderTextColor);
    background->SetSprite(look.diaryBg);
    closeButtonIcon->SetSprite(look.closeBtnInDairy);
    priseForAllTasks->SetConfiguration(configuration, look.diaryHeaderTextColor);
}

void DiaryTasksWindow::Show(int dollId) {
    BaseWindow::Show();
    // Closing the colour tool reports its colour, which must count before the diary is read.
    Game().dollEditorManager->ShowColorPickTool(/*show=*/false, /*animation=*/true);
    UpdateView(Game().diaryTasksManager->GetTasksInfo(dollId));
}

void DiaryTasksWindow::Hide() {
    BaseWindow::Hide();
    Game().diaryTasksManager->TipManager().DestroyTip();
    // A countdown left running could end after the closing and open the window again through Show.
    timer->StopTimer();
}

void DiaryTasksWindow::UpdateView(DiaryTasksInfo& diary) {
    // Shares ownership, since the manager's reference lasts only until its next GetTasksInfo call.
    // The diary must therefore belong to a shared_ptr.
    diaryTasksInfo = diary.shared_from_this();
    for (const auto& panel : taskPanels) {
        panel->ShowTaskOf(diary);
    }
    UpdateCheckBoxes();
    UpdateMainPrise();
    // An earlier run is stopped first, or two routines would drive the same panels.
    progressAnimations.Stop();
    progressAnimations = StartWhileEnabled(PlayProgressAnimations());
}

// The boxes count completed tasks and do not stand for particular ones. With four tasks, two of
// them complete, and five boxes, the first four show and the first two are ticked.
void DiaryTasksWindow::UpdateCheckBoxes() {
    const int completed = diaryTasksInfo->GetCompleteTasksCount();
    for (std::size_t i = 0; i < checkBoxes.size(); ++i) {
        checkBoxes[i]->SetActive(i < diaryTasksInfo->tasksInfos.size());
        checkBoxes[i]->SetEnable(static_cast<int>(i) < completed);
    }
}

void DiaryTasksWindow::UpdateMainPrise() {
    const bool claimed = diaryTasksInfo->PriseForAllTasksClaimed();
    priseForAllTasks->UpdateView(diaryTasksInfo->PriseForAllTasks());
    diaryHeaderText->SetActive(!claimed);
    mainPriseContainer->SetActive(!claimed);
    timer->SetActive(claimed);
    if (claimed) {
        // When the time is up, Show asks the manager again, which makes a new diary if this one is
        // due. The doll's id is copied into the callback, so it does not depend on what
        // diaryTasksInfo holds by then.
        timer->StartTimer(Game().diaryTasksManager->GetTimeUntilGenerateNewTask(*diaryTasksInfo),
                          [this, dollId = diaryTasksInfo->DollId()] { Show(dollId); });
    } else {
        timer->StopTimer();
        mainPriseContainer->UpdateView(*diaryTasksInfo);
    }
}

engine::Routine DiaryTasksWindow::PlayProgressAnimations() {
    co_await engine::Seconds(progressAnimationDelay);
    for (const auto& panel : taskPanels) {
        // A hidden panel found no task of its type, so it may hold none to animate.
        if (panel->ActiveSelf()) {
            co_await panel->PlayAnyProgressAnimationIfNeeded();
        }
    }
}

}  // namespace progression

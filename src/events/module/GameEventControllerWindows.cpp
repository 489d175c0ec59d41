/*
 * Runs the event's windows as a state machine over windowState, and pays out rewards. Presenters
 * report the player's actions through the subscriptions made in ConnectWindows, and the handlers
 * open or close a window and record which one is on top. A reward passes from the progress window
 * to the reward window, then through Pay to the host, and is marked in the task storage only once
 * the payment has succeeded.
 */
#include "events/module/CallHost.h"
#include "events/module/GameEventController.h"
#include "events/module/TaskStorageController.h"
#include "events/module/views/FullCompleteWindowPresenter.h"
#include "events/module/views/HelpWindowPresenter.h"
#include "events/module/views/ProgressWindowPresenter.h"
#include "events/module/views/RewardWindowPresenter.h"

namespace events {

// Dereferences all four presenters, so it must follow the loading of the bundle's resources.
void GameEventController::ConnectWindows() {
    using Self = GameEventController;
    progressWindowPresenter->OnWindowAction.Subscribe(this, &Self::OnWindowEventActionHandler);
    progressWindowPresenter->OnSelectTaskAction.Subscribe(this, &Self::OnSelectTaskActionHandler);
    progressWindowPresenter->OnWindowSfxAction.Subscribe(this, &Self::OnWindowSfxEventActionHandler);
    helpWindowPresenter->OnWindowAction.Subscribe(this, &Self::OnWindowEventActionHandler);
    rewardWindowPresenter->OnWindowGetRewardAction.Subscribe(this, &Self::OnWindowEventGetRewardActionHandler);
    rewardWindowPresenter->OnWindowSfxAction.Subscribe(this, &Self::OnWindowSfxEventActionHandler);
    fullCompleteWindowPresenter->OnWindowAction.Subscribe(this, &Self::OnWindowEventActionHandler);
}

void GameEventController::OpenWindow() {
    // A future event is already Initialized, so the time state is checked as well; until the event
    // begins, the call does nothing.
    if (loadingState != LoadingState::Initialized || timeState != EventTimeState::NowEvent) return;
    progressWindowPresenter->OpenWindow(currentTaskData.Id, taskStorageController, connector);
    windowState = WindowState::OpenProgressWindow;
    CallHost("OpenWindow", [this] { connector->PlayMusic(sfxAsset.Music); });
    OnWindowSfxEventActionHandler(SfxType::Click);
    UpdateEventButtonState();

    // The message is laid over the progress window, which therefore has to be opened first.
    if (taskStorageController->IsFullCompletedTask()) {
        OnWindowEventActionHandler(WindowAction::ToFullCompleteMessage);
    } else if (!taskStorageController->GetBoolTrackFlag(TrackFlag::FirstOpenEventWindow)) {
        analytics.OpenEventWindowTrack(currentTaskData.Id);
        taskStorageController->SetTrackFlag(TrackFlag::FirstOpenEventWindow, true);
    }
}

// ToHome closes one layer at a time: from the help window the first leads to the progress window,
// and a second closes that too. Help opens only from the progress window; an action that fits no
// branch is ignored.
void GameEventController::OnWindowEventActionHandler(WindowAction action) {
    if (action == WindowAction::ToHome) {
        CloseTopWindow();
    } else if (action == WindowAction::ToHelp && windowState == WindowState::OpenProgressWindow) {
        helpWindowPresenter->OpenWindow(taskStorageController->GetStages(), *connector);
        windowState = WindowState::OpenHelpWindow;
        OnWindowSfxEventActionHandler(SfxType::Click);
    } else if (action == WindowAction::ToFullCompleteMessage) {
        fullCompleteWindowPresenter->OpenWindow();
        windowState = WindowState::OpenFullCompleteWindow;
    }
}

// The progress window stays shown beneath the other three.
void GameEventController::CloseTopWindow() {
    switch (windowState) {
        case WindowState::Close:
            return;
        case WindowState::OpenProgressWindow:
            progressWindowPresenter->CloseWindow();
            windowState = WindowState::Close;
            OnWindowSfxEventActionHandler(SfxType::Click);
            // The event's music plays on under the upper windows, so the host's is asked for only
            // when the last window closes.
            RestoreHostMusic();
            return;
        case WindowState::OpenHelpWindow:
            helpWindowPresenter->CloseWindow();
            OnWindowSfxEventActionHandler(SfxType::Click);
            break;
        case WindowState::OpenRewardWindow:
            rewardWindowPresenter->CloseWindow();
            break;
        case WindowState::OpenFullCompleteWindow:
            fullCompleteWindowPresenter->CloseWindow();
            break;
    }
    windowState = WindowState::OpenProgressWindow;
}

void GameEventController::OnSelectTaskActionHandler(WindowAction /*action*/, const TaskStageData& stage,
                                                    bool isCompleted) {
    // The state check also drops a second selection while the reward window is already open.
    if (!isCompleted || windowState != WindowState::OpenProgressWindow) return;
    rewardWindowPresenter->OpenWindow(stage, *connector);
    windowState = WindowState::OpenRewardWindow;
}

void GameEventController::OnWindowEventGetRewardActionHandler(WindowAction action, const TaskStageData& stage,
                                                              bool getRewards) {
    // The window's own action comes first. Were it last, a ToHome would close the full completion
    // message opened below instead of the reward window.
    OnWindowEventActionHandler(action);
    // The order of the tests matters: a stage already taken never reaches Pay, and a failed
    // payment leaves the stage open for another try.
    if (!getRewards || taskStorageController->IsTakedRewardTaskStage(stage.Index) || !Pay(stage)) return;

    analytics.TakedRewardTrack(currentTaskData.Id, stage.Index);
    taskStorageController->SetTakedRewardTaskStage(stage.Index);
    // The button and the progress window are updated after the mark, so that they show the stage
    // as taken.
    UpdateEventButtonState();
    progressWindowPresenter->Refresh();
    if (taskStorageController->IsFullCompletedTask()) OnWindowEventActionHandler(WindowAction::ToFullCompleteMessage);
}

bool GameEventController::Pay(const TaskStageData& stage) {
    RewardMap rewards;
    // RewardMap is a plain vector and would keep a repeated item as two entries, hence the summing
    // first.
    for (const RewardData& reward : SummedByItem(stage.Rewards)) rewards.emplace_back(reward.ItemId, reward.Quantity);
    return CallHost("OnWindowEventGetRewardActionHandler", [&] { connector->Rewarding(rewards, PaymentId(stage)); });
}

// Stage 2 of a task "winter" gives "winter#2". The host keeps these ids with its payments, so a
// changed format would no longer match them in ConfirmRewarded. The index is the stage's place in
// the order of goals.
std::string GameEventController::PaymentId(const TaskStageData& stage) const {
    return currentTaskData.Id + "#" + std::to_string(stage.Index);
}

// Builds each stage's id and compares, rather than taking the given one apart, so a task id may
// itself contain '#'. A stage already marked still answers true, so the host can confirm the same
// payment repeatedly.
bool GameEventController::ConfirmRewarded(const std::string& paymentId) {
    if (!taskStorageController || currentTaskData.Id.empty()) return false;
    for (const TaskStageData& stage : taskStorageController->GetStages()) {
        if (PaymentId(stage) != paymentId) continue;
        if (!taskStorageController->IsTakedRewardTaskStage(stage.Index)) {
            taskStorageController->SetTakedRewardTaskStage(stage.Index);
            UpdateEventButtonState();
        }
        return true;
    }
    return false;
}

void GameEventController::OnWindowSfxEventActionHandler(SfxType type) {
    // An event without a sound for this type stays silent.
    if (const auto sound = GetEventAudio(type)) {
        CallHost("OnWindowSfxEventActionHandler", [&] { connector->PlayAudio(sound->Effect); });
    }
}

void GameEventController::RestoreHostMusic() {
    CallHost("RestoreHostMusic", [this] { connector->PlayMusic({}); });
}

}  // namespace events

/*
 * Builds a row for each stage, keeps at most one reward popup open and passes the player's choices
 * on as events. OpenWindow must store the id, storage and connector before GenerateProgress reads
 * them, and Refresh needs an earlier OpenWindow for the same reason. Showing the window marks the
 * progress as viewed and requests a scroll, which waits for the next layout pass. Rows report
 * through the two events wired in Listen, and the handlers here settle which popups stay open.
 */
#include "events/module/views/ProgressWindowPresenter.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/module/TaskStorageController.h"
#include "events/module/views/PrefabInstantietor.h"
#include "events/module/views/ProgressLevelElement.h"

namespace events {

ENGINE_COMPONENT(ProgressWindowPresenter);

namespace {

constexpr float POPUP_CLOSING_SPEED = 20;

}  // namespace

// With content 1000 high, a view of 400 and a row centre at -300, the centre lies 700 above the
// bottom, and (700 - 200) / 600 gives about 0.83. A row at -100 would give 1.17 and is clamped to
// 1, as the list cannot scroll past its top.
std::optional<float> CentredScrollPosition(float contentHeight, float viewportHeight, float rowCentre) {
    // Also keeps the divisor below above zero when both heights are equal.
    if (contentHeight <= viewportHeight) return std::nullopt;
    const float aboveBottom = contentHeight + rowCentre;
    return engine::Clamp01((aboveBottom - viewportHeight / 2) / (contentHeight - viewportHeight));
}

void ProgressWindowPresenter::OnBind() {
    backButton = Require<engine::Button>("backButton");
    helpButton = Require<engine::Button>("helpButton");
    taskMessage = Require<engine::Text>("taskMessage");
    scrollProgress = Require<engine::ScrollView>("scrollProgress");
}

void ProgressWindowPresenter::OnCreate() {
    // The first row comes with the layout, so GenerateProgress never sees it as new and would not
    // subscribe to it.
    Listen(*scrollProgress->Content()->Child(0)->Require<ProgressLevelElement>());
    scrollProgress->onValueChanged.Subscribe(this, &ProgressWindowPresenter::OnScroll);
    backButton->onClick.Subscribe(this, [this] { OnWindowAction.Raise(WindowAction::ToHome); });
    helpButton->onClick.Subscribe(this, [this] { OnWindowAction.Raise(WindowAction::ToHelp); });
}

// The rows are filled first, so that their bars still start from what was seen before.
void ProgressWindowPresenter::OpenWindow(std::string id, std::shared_ptr<TaskStorageController> store,
                                         engine::Ref<Connector> host) {
    taskId = std::move(id);
    taskStorageController = std::move(store);
    connector = std::move(host);
    GenerateProgress();
    SetActive(true);
}

void ProgressWindowPresenter::OnEnable() {
    needSetCurrentActiveTaskToCentre = true;
    // The storage is still null if the window is enabled before its first OpenWindow.
    if (taskStorageController) taskStorageController->ViewedActualValue(taskId);
}

void ProgressWindowPresenter::OnLayout() {
    // The request is used up by one layout pass; otherwise each later pass would pull the list
    // back while the player scrolls.
    if (std::exchange(needSetCurrentActiveTaskToCentre, false)) ScrollToActiveRow();
}

void ProgressWindowPresenter::GenerateProgress() {
    TaskStorageController& store = *taskStorageController;
    const int actual = store.GetActualValue(taskId);
    const int viewed = store.GetViewedActualValue(taskId);
    currentActiveTaskElement = {};

    const auto prepare = [&](ProgressLevelElement& row, const TaskStageData& stage, bool isNew) {
        // Reused rows are subscribed already, and a second subscription would handle each click
        // twice.
        if (isNew) Listen(row);
        // Rows are prepared in stage order, so the first unreached stage wins. With maximums 5,
        // 10, 15 and an actual value of 7, the second row is active; at 15 none is, and the window
        // does not scroll.
        const bool isActive = !currentActiveTaskElement && actual < stage.MaxValue;
        if (isActive) currentActiveTaskElement = &row;
        row.Init(stage, viewed, actual, isActive, store.IsTakedRewardTaskStage(stage.Index, taskId), connector);
    };
    levelElements = PrefabInstantietor<ProgressLevelElement>::InstantiateCollection(
        store.GetStages(taskId), *scrollProgress->Content(), prepare);
}

void ProgressWindowPresenter::Listen(ProgressLevelElement& row) {
    row.OnOpenRewardPopup.Subscribe(this, &ProgressWindowPresenter::OnOpenRewardPopup);
    row.OnClickTask.Subscribe(this, &ProgressWindowPresenter::OnClickTask);
}

void ProgressWindowPresenter::ScrollToActiveRow() {
    if (!currentActiveTaskElement) return;
    const auto content = scrollProgress->Content();
    // Rows may have just been added or hidden, so the list is laid out again before its size and
    // the row's position are read.
    if (const auto list = content->Get<engine::ListLayout>()) list->Rebuild();

    const auto position = CentredScrollPosition(content->Size().y, scrollProgress->Viewport()->Size().y,
                                                currentActiveTaskElement->GetNode().LocalPosition().y);
    if (position) scrollProgress->SetVerticalNormalizedPosition(*position);
}

void ProgressWindowPresenter::OnOpenRewardPopup(ProgressLevelElement& row) {
    OnWindowSfxAction.Raise(SfxType::Click);
    isOpneElementPopup = true;
    ClosePopupsExcept(&row);
    // Without this, speed left over from a swipe could make OnScroll close the popup that is just
    // opening.
    scrollProgress->StopMovement();
}

void ProgressWindowPresenter::OnClickTask(ProgressLevelElement& row, bool isReached) {
    isOpneElementPopup = true;
    ClosePopupsExcept(nullptr);
    scrollProgress->StopMovement();
    OnSelectTaskAction.Raise(WindowAction::ToTaskComplete, row.Stage(), isReached);
}

void ProgressWindowPresenter::OnScroll(engine::Vec2 /*position*/) {
    // Slow drifting leaves a popup open: a speed of 15 in either direction keeps it, 25 closes it.
    // The flag spares the rows a pass on every scroll change.
    if (isOpneElementPopup && std::abs(scrollProgress->Velocity().y) > POPUP_CLOSING_SPEED) {
        ClosePopupsExcept(nullptr);
        isOpneElementPopup = false;
    }
}

// A null argument closes the popups of all rows in use.
void ProgressWindowPresenter::ClosePopupsExcept(const ProgressLevelElement* kept) {
    for (const auto& row : levelElements) {
        if (row.Get() != kept) row->ClosePopups();
    }
}

}  // namespace events

/*
 * Handles what the task panels share: binding the common parts, the resting state, the check
 * mark's animation and the tap. A derived panel passes its sprites to SetLook, and its UpdateView
 * reaches ShowState, which leaves a newly completed task without its mark until
 * PlayCheckMarkAnimationIfNeeded brings it in. Check mark and background each have a tween of
 * their own, killed before the scale is set anew.
 */
#include "progression/diary/panels/AbstractDiaryTaskPanel.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/panels/TaskPanelPriseView.h"

namespace progression {

void AbstractDiaryTaskPanel::Configure(engine::Settings& settings) {
    settings.ReadAll(wobble);
    settings.Read("checkMarkAnimationDuration", checkMarkAnimationDuration);
    settings.Read("checkMarkAnimationStartScale", checkMarkAnimationStartScale);
    settings.Read("checkMarkAnimationEase", checkMarkAnimationEase);
}

void AbstractDiaryTaskPanel::OnBind() {
    panelBg = Require<engine::Image>("panelBg");
    checkMarkIcon = Require<engine::Image>("checkMarkIcon");
    priseView = Require<TaskPanelPriseView>("priseView");
    taskText = Require<engine::Text>("taskText");
    if (const auto node = GetNode().Find("decorator")) {
        decorator = node->Get<engine::Image>();
    }
    tipRectTransformArea = Require("tipArea");
    spawnLayer = TipLayerOver(GetNode());
}

void AbstractDiaryTaskPanel::OnDisable() {
    checkmarkAnimation.Kill();
}

void AbstractDiaryTaskPanel::SetLook(const core::GameConfiguration& configuration, const engine::Sprite& background,
                                     const engine::Sprite& decoration, engine::Color textColor) {
    panelBg->SetSprite(background);
    checkMarkIcon->SetSprite(configuration.diaryConfiguration->checkmark);
    taskText->SetColor(textColor);
    priseView->SetConfiguration(configuration, textColor);
    if (decorator) {
        decorator->SetSprite(decoration);
    }
}

void AbstractDiaryTaskPanel::ShowState(const AbstractDiaryTaskInfo& task) {
    priseView->UpdateView(task.prise);
    priseView->SetActive(!task.IsCompleted());
    // A tween still running would overwrite the scale set next.
    checkmarkAnimation.Kill();
    checkMarkIcon->GetNode().SetLocalScale(1);
    // A completion that was not yet seen keeps the mark hidden here; the animation shows it later.
    checkMarkIcon->SetActive(task.IsCompleted() && task.IsCompletedSeen());
}

// Takes the shared_ptr by value, so the task outlives the wait even if the panel is given another
// meanwhile.
engine::Routine AbstractDiaryTaskPanel::PlayCheckMarkAnimationIfNeeded(std::shared_ptr<AbstractDiaryTaskInfo> task) {
    checkMarkIcon->SetActive(task->IsCompleted());
    if (!task->NeedCheckMarkAnimation()) {
        co_return;
    }
    checkmarkAnimation.Kill();
    checkMarkIcon->GetNode().SetLocalScale(checkMarkAnimationStartScale);
    checkmarkAnimation =
        engine::TweenScale(&checkMarkIcon->GetNode(), 1, checkMarkAnimationDuration).SetEase(checkMarkAnimationEase);
    co_await checkmarkAnimation;
    core::Game().audioManager->PlayDeliveryArrived();
    // Marked only after the animation, so a run stopped midway leaves the completion unseen and it
    // can play again next time.
    task->SetCheckMarkProgressSeen();
}

void AbstractDiaryTaskPanel::OnPointerClick(const engine::PointerEvent& event) {
    clickAnimation.Kill();
    // A quick second tap would otherwise start its wobble from whatever scale the first had
    // reached.
    panelBg->GetNode().SetLocalScale(1);
    clickAnimation = wobble.Play(&panelBg->GetNode());
    core::Game().audioManager->PlayPop();
    OnClick(event);
}

}  // namespace progression

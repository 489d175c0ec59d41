/*
 * Draws one stage as a row and turns clicks on it into events for the window that owns it. Init
 * sets everything from the stage and the two progress values, and may run again on a row that
 * showed another stage. The bar's animation is only prepared there: ShowProgress stores it, and
 * OnEnable starts it once the row is shown. A click on the gift either reports a reached stage or
 * toggles the reward panel in the row itself.
 */
#include "events/module/views/ProgressLevelElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/module/views/RewardsContainerView.h"

namespace events {

ENGINE_COMPONENT(ProgressLevelElement);

namespace {

constexpr float ACTIVE_SCALE = 1.1F;

}  // namespace

void ProgressLevelElement::Configure(engine::Settings& settings) {
    settings.Read("activeTaskSprite", activeTaskSprite);
    settings.Read("activeGetRewardObjectSprite", activeGetRewardObjectSprite);
}

void ProgressLevelElement::OnBind() {
    noLabel = Require<engine::Text>("noLabel");
    progressBar = Require<engine::Slider>("progressBar");
    progressBarValueLabel = Require<engine::Text>("progressBarValueLabel");
    gotoTaskButton = Require<engine::Button>("gotoTaskButton");
    getRewardsButton = Require<engine::Button>("getRewardsButton");
    completedMarker = Require("completedMarker");
    takeRewardedMarker = Require("takeRewardedMarker");
    rewardPanel = Require("rewardPanel");
    rewardsContainer = Require<RewardsContainerView>("rewardsContainer");
    activeTaskImage.Bind(Require<engine::Image>("activeTaskImage"));
    activeGetRewardObjectImage.Bind(Require<engine::Image>("activeGetRewardObjectImage"));
}

void ProgressLevelElement::OnCreate() {
    gotoTaskButton->onClick.Subscribe(this, [this] {
        if (!isTaskCompleted) OnClickTask.Raise(*this, false);
    });
    getRewardsButton->onClick.Subscribe(this, &ProgressLevelElement::OnGetRewardsClick);
}

void ProgressLevelElement::Init(const TaskStageData& shownStage, int viewed, int actual, bool isActive, bool isTaken,
                                engine::Ref<Connector> host) {
    stage = shownStage;
    connector = std::move(host);
    isRewardTakenComplete = isTaken;
    // Reaching the maximum exactly counts: with MaxValue 10, an actual value of 10 completes the
    // stage and 9 does not.
    isTaskCompleted = actual >= stage.MaxValue;

    noLabel->SetText(fmt::format("{0}.", stage.Index + 1));
    // A reused row may still have its panel open, filled with the rewards of its former stage.
    ClosePopups();
    ShowProgress(viewed, actual);
    completedMarker->SetActive(isTaskCompleted && !isTaken);
    takeRewardedMarker->SetActive(isTaskCompleted && isTaken);
    GetNode().SetLocalScale(isActive ? ACTIVE_SCALE : 1);
    activeTaskImage.Override(isActive, activeTaskSprite);
    activeGetRewardObjectImage.Override(isTaskCompleted, activeGetRewardObjectSprite);
    gotoTaskButton->SetInteractable(!isTaskCompleted);
    getRewardsButton->SetInteractable(!isTaken);
}

// The label and the end of the animation stop at the stage's maximum, while the start is what was
// last seen. With viewed 3, actual 12 and MaxValue 10, the label reads "10/10" and the bar is set
// to 3, to fill up to 10 later.
void ProgressLevelElement::ShowProgress(int viewed, int actual) {
    const int shown = std::min(actual, stage.MaxValue);
    progressBarValueLabel->SetText(fmt::format("{0}/{1}", shown, stage.MaxValue));
    progressBar->SetRange(0, static_cast<float>(std::max(stage.MaxValue, 0)));
    progressBar->SetValue(static_cast<float>(std::min(viewed, actual)));
    progressAnimData = {.WasActive = viewed < actual, .Last = viewed, .Actual = shown};
}

void ProgressLevelElement::OnEnable() {
    // Clearing the flag while reading it makes the animation play once; hiding and showing the row
    // again does not repeat it.
    if (std::exchange(progressAnimData.WasActive, false)) {
        StartWhileEnabled(
            FillBar(static_cast<float>(progressAnimData.Last), static_cast<float>(progressAnimData.Actual)));
    }
}

engine::Routine ProgressLevelElement::FillBar(float from, float to) {
    progressBar->SetValue(from);
    // A stage that was already full when last seen has nothing to fill: viewed 12, actual 15 and
    // MaxValue 10 give from 12 and to 10, so the loop is skipped.
    for (float elapsed = 0; from < to && elapsed < PROGRESS_ANIMATION_TIME;) {
        co_await engine::NextFrame();
        // The cap makes the last step land on the target exactly. With frames of 0.2 s, elapsed
        // goes 0.2, 0.4, 0.5, and a bar going from 2 to 7 shows 4, 6, 7.
        elapsed = std::min(elapsed + engine::Time::DELTA, PROGRESS_ANIMATION_TIME);
        progressBar->SetValue(std::lerp(from, to, elapsed / PROGRESS_ANIMATION_TIME));
    }
}

void ProgressLevelElement::OnGetRewardsClick() {
    // Raised before the panel's state is read below. The window closes the other rows' panels in
    // response but spares this one, so a second click still finds it open and closes it.
    OnOpenRewardPopup.Raise(*this);
    if (isTaskCompleted && !isRewardTakenComplete) {
        OnClickTask.Raise(*this, true);
    } else if (rewardPanel->ActiveSelf()) {
        ClosePopups();
    } else {
        rewardsContainer->Init(RewardsWithMode(stage.Rewards, ItemViewMode::SpriteSmall), *connector);
        rewardPanel->SetActive(true);
    }
}

}  // namespace events

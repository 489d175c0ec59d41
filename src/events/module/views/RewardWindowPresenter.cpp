/*
 * Shows a closed prize, plays its opening when tapped, and then reveals the rewards that were laid
 * out beforehand. OpenWindow fills the hidden panel, OpenPrize starts the animation, and its
 * completion leads to OnPrizeOpened, which shows the panel and sets rewardTaken. Both leaving
 * buttons report the stage with that flag, so the flag and not the button tells whether the
 * rewards are taken. CloseWindow puts the prize back to idle for the next opening.
 */
#include "events/module/views/RewardWindowPresenter.h"

#include "engine/data/Log.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/module/views/RewardSpineAnimContainerView.h"
#include "events/module/views/RewardsContainerView.h"
#include "events/module/views/UiExtensions.h"

namespace events {

ENGINE_COMPONENT(RewardWindowPresenter);

void RewardWindowPresenter::OnBind() {
    backButton = Require<engine::Button>("backButton");
    rewardAnimClickButton = Require<engine::Button>("rewardAnimClickButton");
    getRewardButton = Require<engine::Button>("getRewardButton");
    titleLabel = Require<engine::Text>("titleLabel");
    skeletonGraphic = Require<engine::SkeletonAnimation>("skeletonGraphic");
    smallRewardContainerSmallGroup = Require<RewardsContainerView>("smallRewardContainerSmallGroup");
    smallRewardContainerBigGroup = Require<RewardsContainerView>("smallRewardContainerBigGroup");
    skeletonPlaceBigGroup = Require<RewardSpineAnimContainerView>("skeletonPlaceBigGroup");
    imagePlaceBigGroup = Require<engine::Image>("imagePlaceBigGroup");
    takeRewardsPanel = Require("takeRewardsPanel");
    takeRewardsPanelSmallGroup = Require("takeRewardsPanelSmallGroup");
    takeRewardsPanelBigGroup = Require("takeRewardsPanelBigGroup");
}

void RewardWindowPresenter::OnCreate() {
    backButton->onClick.Subscribe(this, [this] { Leave(SfxType::Click); });
    getRewardButton->onClick.Subscribe(this, [this] { Leave(SfxType::GetReward); });
    rewardAnimClickButton->onClick.Subscribe(this, &RewardWindowPresenter::OpenPrize);
}

void RewardWindowPresenter::OpenWindow(const TaskStageData& stage, Connector& connector) {
    // Kept because Leave hands the stage back long after this call has returned.
    level = stage;
    rewardTaken = false;
    engine::Log("OpenWindow");
    takeRewardsPanel->SetActive(false);
    GenerateRewards(connector);
    SetActive(true);
}

void RewardWindowPresenter::CloseWindow() {
    // Closing in the middle of the opening animation must drop its handlers, or a late completion
    // would set rewardTaken for a window already left.
    StopListeningToPrize();
    skeletonGraphic->Play(ANIMATION_PRIZE_IDLE, true);
    SetActive(false);
    rewardAnimClickButton->SetInteractable(true);
}

void RewardWindowPresenter::GenerateRewards(Connector& connector) {
    const auto small = RewardsWithMode(level.Rewards, ItemViewMode::SpriteSmall);
    // Equal counts mean that no reward needs the big place. Three rewards of which two are small
    // choose the big group, with those two in its list; an empty stage counts as all small.
    const bool allSmall = small.size() == level.Rewards.size();
    if (!allSmall) ShowBigReward(connector);
    (allSmall ? smallRewardContainerSmallGroup : smallRewardContainerBigGroup)->Init(small, connector);
    takeRewardsPanelSmallGroup->SetActive(allSmall);
    takeRewardsPanelBigGroup->SetActive(!allSmall);
}

// Shows one big reward, and an animated one is preferred to a picture. Further big rewards of the
// stage are not displayed here, though Leave still reports the whole stage.
void RewardWindowPresenter::ShowBigReward(Connector& connector) {
    // A prize that was left unopened never showed its place, so the place has not emptied itself.
    skeletonPlaceBigGroup->Clear();

    const auto animated = RewardsWithMode(level.Rewards, ItemViewMode::SpineBig);
    if (animated.empty()) {
        // Reached only when some reward is not small and none is SpineBig; front() needs at least
        // one SpriteBig reward among them.
        const auto pictures = RewardsWithMode(level.Rewards, ItemViewMode::SpriteBig);
        imagePlaceBigGroup->SetSprite(connector.GetSpriteForItem(pictures.front().ItemId));
    } else {
        skeletonPlaceBigGroup->Init(animated.front(), connector);
    }
    // The image keeps its last sprite, so it is made transparent when an animation takes its
    // place.
    UiExtensions::SetAlpha(imagePlaceBigGroup, animated.empty() ? 1 : 0);
}

void RewardWindowPresenter::OpenPrize() {
    // Blocks a second tap, which would restart the animation and subscribe again. CloseWindow
    // makes the button usable once more.
    rewardAnimClickButton->SetInteractable(false);
    skeletonGraphic->Play(ANIMATION_PRIZE_TOUCH, false);
    skeletonGraphic->onEvent.Subscribe(this, [this](const std::string& name) {
        // The sound follows an event inside the animation, so it stays in step with the picture.
        if (name == "boom") OnWindowSfxAction.Raise(SfxType::RewardAnimEffect);
    });
    skeletonGraphic->onComplete.Subscribe(this, [this](const std::string& /*animation*/) { OnPrizeOpened(); });
}

void RewardWindowPresenter::OnPrizeOpened() {
    StopListeningToPrize();
    takeRewardsPanel->SetActive(true);
    rewardTaken = true;
}

void RewardWindowPresenter::StopListeningToPrize() {
    skeletonGraphic->onEvent.Unsubscribe(this);
    skeletonGraphic->onComplete.Unsubscribe(this);
}

// Only raises events: the sound first, then the stage. The window stays open until CloseWindow is
// called.
void RewardWindowPresenter::Leave(SfxType sound) {
    OnWindowSfxAction.Raise(sound);
    OnWindowGetRewardAction.Raise(WindowAction::ToHome, level, rewardTaken);
}

}  // namespace events

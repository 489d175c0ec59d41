/*
 * Shows the prize item in three reward views: two merely switch images or themselves on and off,
 * the third animates what was won. There SetReward starts the run: the glow loops on its own,
 * while Unlock swells the badge, swaps its sprite and then hands over to
 * ChangeToAlternativeReward, which ends with the caller's callback. The handles are kept as
 * members so that StopAllAnimations can end one run before the next begins.
 */
#include "contests/weekly/ContestItemRewards.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "engine/async/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "progression/diary/DiaryReSkinConfiguration.h"

namespace contests {
namespace {

using core::Game;

const engine::Sprite& OrdinaryRewardSprite(const core::GameConfiguration& configuration) {
    constexpr std::size_t TREASURE = 5;
    return configuration.dailyRewardSprites.at(TREASURE);
}

float Wave(float offset, float amplitude, float cycleDuration) {
    return offset + amplitude * std::sin(engine::Time::SinceStart() / cycleDuration);
}

}  // namespace

ENGINE_COMPONENT(ContestItemRewardInContestInfoWindow);
ENGINE_COMPONENT(ContestItemRewardInMyContestantCloud);
ENGINE_COMPONENT(MainContestItemRewardInContestRewardWindow);

void AbstractContestItemReward::OnBind() {
    itemView = Require<engine::Image>("itemView");
    itemBadge = Require<engine::Image>("itemBadge");
}

void AbstractContestItemReward::SetConfiguration(const core::GameConfiguration& configuration) {
    itemView->SetSprite(configuration.diaryConfiguration->outfitIcon);
    itemBadge->SetSprite(configuration.itemBadgeIcon);
}

void ContestItemRewardInContestInfoWindow::OnBind() {
    AbstractContestItemReward::OnBind();
    ordinaryRewardImage = Require<engine::Image>("ordinaryRewardImage");
}

void ContestItemRewardInContestInfoWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractContestItemReward::SetConfiguration(configuration);
    ordinaryRewardImage->SetSprite(OrdinaryRewardSprite(configuration));
}

void ContestItemRewardInContestInfoWindow::SetReward(const DefaultContestRewardViewInfo& information) {
    const bool hasItem = information.rewardData.giveRandomItem;
    itemView->SetActive(hasItem);
    itemBadge->SetActive(hasItem);
    ordinaryRewardImage->SetActive(!hasItem);
}

// This view has no substitute image, so without an item it hides altogether.
void ContestItemRewardInMyContestantCloud::SetReward(const DefaultContestRewardViewInfo& information) {
    SetActive(information.rewardData.giveRandomItem);
}

void MainContestItemRewardInContestRewardWindow::Configure(engine::Settings& settings) {
    settings.ReadAll(tuning);
}

void MainContestItemRewardInContestRewardWindow::OnBind() {
    AbstractContestItemReward::OnBind();
    itemContainer = Require("itemContainer");
    ordinaryRewardImage = Require<engine::Image>("ordinaryRewardImage");
    priseGlow = Require<engine::Image>("priseGlow");
    particleEffect = GetNode().Parent()->Require<engine::ParticleSystem>("particleEffect");
}

// The base version is left out on purpose of order: SetReward supplies the item's sprite and
// Unlock the badge's, and the base would put the dress icon over an item already drawn.
void MainContestItemRewardInContestRewardWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    priseGlow->SetSprite(configuration.glow);
    ordinaryRewardImage->SetSprite(OrdinaryRewardSprite(configuration));
}

void MainContestItemRewardInContestRewardWindow::SetReward(
    const MainContestRewardViewInContestRewardWindowInfo& information) {
    viewInfo = information;
    // Must come before the new run, or callbacks of the old one could still swap the badge and
    // play sounds over the new reward.
    StopAllAnimations();
    // An item without a sprite is treated as no item: the ordinary image shows, no animation
    // starts and the callback is not called.
    const bool hasItem = information.rewardData.giveRandomItem && information.itemSprite;
    ordinaryRewardImage->SetActive(!hasItem);
    itemContainer->SetActive(hasItem);
    if (!hasItem) return;
    itemView->SetSprite(information.itemSprite);
    glowAnimation = StartRoutine(Glow());
    Unlock();
}

void MainContestItemRewardInContestRewardWindow::StopAllAnimations() {
    glowAnimation.Stop();
    particleDelay.Stop();
    unlockAnimation.Kill();
    alternativeRewardAnimation.Kill();
    // A tween stopped midway leaves its node at a size in between, so both scales are put back to
    // 1.
    itemContainer->SetLocalScale(1);
    itemBadge->GetNode().SetLocalScale(1);
}

engine::Routine MainContestItemRewardInContestRewardWindow::Glow() {
    engine::Node& glow = priseGlow->GetNode();
    for (;;) {
        // The wave is added to the current angle, so it is a step per frame: offset 2 and
        // amplitude 0 turn the glow by 2 degrees each frame. The scale below is set outright and
        // stays within its offset plus or minus its amplitude.
        glow.SetLocalRotation(glow.LocalRotation() + Wave(tuning.glowRotationAnimationOffset,
                                                          tuning.glowRotationAnimationAmplitude,
                                                          tuning.glowRotationAnimationCycleDuration));
        glow.SetLocalScale(Wave(tuning.glowScaleAnimationOffset, tuning.glowScaleAnimationAmplitude,
                                tuning.glowScaleAnimationCycleDuration));
        co_await engine::NextFrame();
    }
}

void MainContestItemRewardInContestRewardWindow::Unlock() {
    const auto turnIntoRosette = [this] {
        itemBadge->SetSprite(core::Configuration().wonPriseIcon);
        Game().audioManager->PlayWinSound();
        particleEffect->Play();
    };
    engine::Node* badge = &itemBadge->GetNode();
    // An earlier run may have left the rosette on the badge, so the ordinary icon returns before
    // the delay starts.
    itemBadge->SetSprite(core::Configuration().itemBadgeIcon);
    unlockAnimation =
        engine::Sequence(this)
            .AppendInterval(tuning.unlockAnimationDelay)
            .Append(engine::TweenScale(badge, tuning.unlockAnimationMaxScale, tuning.unlockAnimationScaleUpDuration)
                        .SetEase(tuning.unlockAnimationScaleUpEase))
            .AppendCallback(turnIntoRosette)
            .Append(engine::TweenScale(badge, 1, tuning.unlockAnimationScaleDownDuration)
                        .SetEase(tuning.unlockAnimationScaleDownEase))
            .OnComplete(this, [this] { ChangeToAlternativeReward(); });
}

void MainContestItemRewardInContestRewardWindow::ChangeToAlternativeReward() {
    // Without an alternative the item stays in view, still glowing, and the callback is not
    // called.
    if (!viewInfo.alternativeReward) return;
    const float seconds = tuning.alternativeRewardAnimationDuration;
    const auto finish = [this] {
        itemContainer->SetLocalScale(1);
        Game().audioManager->PlayWinSound();
        if (viewInfo.onAlternativeRewardAnimationComplete) viewInfo.onAlternativeRewardAnimationComplete();
    };
    // With a duration of 2 and a lead of 0.5 the particles start after 1.5 seconds, half a second
    // before the item has finished scaling.
    particleDelay =
        engine::CallAfter(this, seconds - tuning.particleTimeBeforeAnimationEnd, [this] { particleEffect->Play(); });
    alternativeRewardAnimation = engine::TweenScale(itemContainer, tuning.alternativeRewardAnimationScale, seconds)
                                     .SetEase(tuning.alternativeRewardAnimationEase)
                                     .OnComplete(this, finish);
}

}  // namespace contests

/*
 * Shows the gift and its button, which is grey until every task is complete and then pulses to
 * invite a tap. UpdateView takes the diary and sets this state; OnPointerClick later reads the
 * same diary, so UpdateView must come before the first tap. The pulse scales the button and the
 * wobble the whole node, so the two can run together.
 */
#include "progression/diary/panels/DiaryWindowMainPriseContainer.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryMainPriseForDollWindow.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/DiaryTasksInfo.h"
#include "progression/diary/tips/DiaryTips.h"

namespace progression {

ENGINE_COMPONENT(DiaryWindowMainPriseContainer);

void DiaryWindowMainPriseContainer::Configure(engine::Settings& settings) {
    settings.ReadAll(wobble);
    // The pulse's settings have names of their own, apart from the fields that wobble reads.
    settings.Read("clickOnMeScaleDelta", pulse.scaleDelta);
    settings.Read("clickOnMeAnimationEase", pulse.ease);
    settings.Read("clickOnMeMoveCount", pulse.moveCount);
    settings.Read("clickOnMeAnimDuration", pulse.duration);
    settings.Read("clickOnMeAnimCycleDelay", pulse.cycleDelay);
}

void DiaryWindowMainPriseContainer::OnBind() {
    iconGift = Require<engine::Image>("iconGift");
    buttonImage = Require<engine::Image>("getButton");
    buttonText = Require<engine::Text>("getButton/label");
    tipRectTransformArea = Require("tipArea");
    tipSpawnLayer = TipLayerOver(GetNode());
}

void DiaryWindowMainPriseContainer::SetConfiguration(const core::GameConfiguration& configuration) {
    const DiaryReSkinConfiguration& look = *configuration.diaryConfiguration;
    iconGift->SetSprite(look.giftIcon);
    buttonImage->SetSprite(look.diaryBtnGet);
    buttonText->SetColor(look.getButtonTextColor);
}

void DiaryWindowMainPriseContainer::UpdateView(DiaryTasksInfo& diary) {
    _tasksInfo = diary.shared_from_this();
    SetAvailable(diary.IsAllTaskCompleted());
    // Clears an earlier pulse, so a repeated call does not leave two loops on the button.
    KillClickOnMeAnimation();
    if (diary.IsAllTaskCompleted()) {
        pulsing = StartWhileEnabled(ClickOnMeAnimation());
    }
}

// Only drains the colour; the container still takes taps, which OnPointerClick then passes on to
// OnClick.
void DiaryWindowMainPriseContainer::SetAvailable(bool available) {
    buttonImage->SetSaturation(available ? 1 : 0);
    buttonText->SetSaturation(available ? 1 : 0);
}

// Has no end of its own: it beats and rests until the routine is stopped from outside.
engine::Routine DiaryWindowMainPriseContainer::ClickOnMeAnimation() {
    while (true) {
        beat = pulse.Play(&buttonImage->GetNode());
        co_await beat;
        co_await engine::Seconds(pulse.cycleDelay);
    }
}

void DiaryWindowMainPriseContainer::KillClickOnMeAnimation() {
    // The loop goes first, or it could start a new beat after the old one was killed.
    pulsing.Stop();
    beat.Kill();
    buttonImage->GetNode().SetLocalScale(1);
}

void DiaryWindowMainPriseContainer::ClickAnimation() {
    KillClickAnimation();
    clickAnimation = wobble.Play(&GetNode());
}

void DiaryWindowMainPriseContainer::KillClickAnimation() {
    clickAnimation.Kill();
    GetNode().SetLocalScale(1);
}

void DiaryWindowMainPriseContainer::OnPointerClick(const engine::PointerEvent& event) {
    ClickAnimation();
    core::Game().audioManager->PlayPop();
    // Unfinished tasks lead to the tip, an unclaimed prize to its window. Once it is claimed, a
    // tap only wobbles and pops.
    if (!_tasksInfo->IsAllTaskCompleted()) {
        OnClick(event);
    } else if (!_tasksInfo->PriseForAllTasksClaimed()) {
        core::Game().diaryMainPriseForDollWindow->Show(*_tasksInfo);
    }
}

const std::type_info& DiaryWindowMainPriseContainer::DiaryTipType() const {
    return typeid(DiaryWindowMainPriseTip);
}

}  // namespace progression

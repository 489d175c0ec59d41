/*
 * Shows a finished diary's main prize at its single and its doubled value and pulses the two claim
 * buttons in turn. Show takes a share of the diary, on which the buttons, quitting and Hide rely.
 * Both buttons end in Claim, which pays through DiaryTasksManager and then closes the window; the
 * doubling one gets there by way of the advert's status and the game's action queue.
 */
#include "progression/diary/DiaryMainPriseForDollWindow.h"

#include "ads/mediation/AdMediatorInteraction.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/diary/DiaryTasksWindow.h"
#include "progression/diary/panels/TaskPanelPriseView.h"

namespace progression {
namespace {

using core::Game;
using engine::Image;
using engine::Text;

constexpr int SINGLE = 1;
constexpr int DOUBLE = 2;

void SetSprites(const engine::Node& group, const engine::Sprite& sprite) {
    for (const auto& image : group.GetAllInChildren<Image>()) {
        image->SetSprite(sprite);
    }
}

}  // namespace

ENGINE_COMPONENT(DiaryMainPriseForDollWindow);

void DiaryMainPriseForDollWindow::Configure(engine::Settings& settings) {
    BaseWindow::Configure(settings);
    settings.Read("clickOnButtonsAnimationScaleDelta", pulse.scaleDelta);
    settings.Read("clickOnButtonsAnimationEase", pulse.ease);
    settings.Read("clickOnButtonsAnimationMoveCount", pulse.moveCount);
    settings.Read("clickOnButtonsAnimationDuration", pulse.duration);
    settings.Read("clickOnButtonsAnimationCycleDelay", pulse.cycleDelay);
}

void DiaryMainPriseForDollWindow::OnBind() {
    BaseWindow::OnBind();
    claimButtonView = Require<Image>("buttonClaim");
    claimButtonViewX2 = Require<Image>("buttonClaimX2");
    priseView = Require<TaskPanelPriseView>("priseView");
    priseViewX2 = Require<TaskPanelPriseView>("priseViewX2");
}

// Relies on OnBind having filled the prize views and button images. The other nodes are looked up
// on the spot, as nothing else here uses them.
void DiaryMainPriseForDollWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    const DiaryReSkinConfiguration& look = *configuration.diaryConfiguration;
    Require<Text>("header")->SetColor(look.diaryWindowsTextColor);
    Require<Text>("text")->SetColor(look.secondaryButtonTextColor);
    Require<Text>("watchAdText")->SetColor(look.secondaryButtonTextColor);
    Require<Text>("getText")->SetColor(look.getButtonTextColor);
    priseView->SetConfiguration(configuration, look.diaryWindowsTextColor);
    priseViewX2->SetConfiguration(configuration, look.diaryWindowsTextColor);

    claimButtonView->SetSprite(look.diaryBtnGetCycle);
    claimButtonViewX2->SetSprite(look.diaryBtnAd);
    Require<Image>("frame")->SetSprite(look.diaryPopup);
    Require<Image>("rewardAdIcon")->SetSprite(look.rewardAdIcon);
    Require<Image>("cornerDecorator")->SetSprite(look.decorator4);
    SetSprites(*Require("starDecorators"), look.starIcon);
    SetSprites(*Require("heartDecorators"), look.heartIcon);
    SetSprites(*Require("cupDecorators"), look.cupIcon);
}

void DiaryMainPriseForDollWindow::_init() {
    BaseWindow::_init();
    OnClick("buttonClaim", &DiaryMainPriseForDollWindow::OnButtonClaimClick);
    OnClick("buttonClaimX2", &DiaryMainPriseForDollWindow::OnButtonX2Click);
}

void DiaryMainPriseForDollWindow::Show(DiaryTasksInfo& diary) {
    // The diary must already be owned by a shared_ptr, or shared_from_this throws.
    _diaryTasksInfo = diary.shared_from_this();
    Game().audioManager->PlayDeliveryArrived();
    UpdateView(diary.PriseForAllTasks());
    BaseWindow::Show();
    // If the window is shown again while open, the earlier routine must end first, or two would
    // pulse the same buttons.
    KillClickOnButtonsAnimation();
    pulsing = StartWhileEnabled(PlayClickOnButtonsAnimation());
}

void DiaryMainPriseForDollWindow::UpdateView(const DiaryTaskPrise& prise) {
    priseView->UpdateView(prise);
    // The advert's claim pays with the same constant, so the prize shown and the prize paid stay
    // equal.
    priseViewX2->UpdateView(prise * DOUBLE);
}

// Needs an earlier Show, since the diary's doll id is read without a check.
void DiaryMainPriseForDollWindow::Hide() {
    Game().dairyTasksWindow->Show(_diaryTasksInfo->DollId());
    KillClickOnButtonsAnimation();
    BaseWindow::Hide();
}

void DiaryMainPriseForDollWindow::OnQuit() {
    // Goes straight to the manager, because Claim would also hide the window and thereby open the
    // diary.
    Game().diaryTasksManager->ClaimMainPrise(*_diaryTasksInfo, SINGLE);
}

void DiaryMainPriseForDollWindow::OnButtonClaimClick() {
    PlayClickSoundMethod();
    Claim(*_diaryTasksInfo, SINGLE);
}

void DiaryMainPriseForDollWindow::OnButtonX2Click() {
    PlayClickSoundMethod();
    // The action holds its own share of the diary, so a late claim still pays the one shown at the
    // click, even if the window has since been given another.
    const auto claimDouble = [this, diary = _diaryTasksInfo] { Claim(*diary, DOUBLE); };
    // The status may arrive on another thread, where the queue alone may be touched. An advert that could not be shown
    // is not the player's fault, so it pays too.
    ads::AdMediatorInteraction::ShowInstantLoadAd(
        ads::PlacementType::RewardedVideo,
        [queue = &Game().actionsToInvoke, owner = engine::Owner(this), claimDouble](ads::AdShowStatus status) {
            if (status != ads::AdShowStatus::SkippedByUser) {
                queue->Enqueue(owner, claimDouble);
            }
        });
}

void DiaryMainPriseForDollWindow::Claim(DiaryTasksInfo& diary, int multiplier) {
    Game().diaryTasksManager->ClaimMainPrise(diary, multiplier);
    // An advert's claim may come after the window has closed, and a second Hide would bring the
    // diary up again.
    if (!Hidden()) {
        Hide();
    }
}

// Runs until it is stopped from outside. The delay is shared between the buttons: with a
// cycleDelay of 2 seconds, each pulse is followed by a pause of 1 second.
engine::Routine DiaryMainPriseForDollWindow::PlayClickOnButtonsAnimation() {
    const engine::Ref<Image> views[] = {claimButtonView, claimButtonViewX2};
    while (true) {
        for (const auto& view : views) {
            // Kept in a member so that KillClickOnButtonsAnimation can cut off a pulse under way.
            beat = pulse.Play(&view->GetNode());
            co_await beat;
            co_await engine::Seconds(pulse.cycleDelay / std::size(views));
        }
    }
}

void DiaryMainPriseForDollWindow::KillClickOnButtonsAnimation() {
    // The routine stops before its beat, so that it cannot go on to the next pulse. A beat cut
    // short may leave a button off its size, hence the reset to 1.
    pulsing.Stop();
    beat.Kill();
    claimButtonView->GetNode().SetLocalScale(1);
    claimButtonViewX2->GetNode().SetLocalScale(1);
}

}  // namespace progression

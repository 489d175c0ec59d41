/*
 * Shows the amount earned for a met challenge and pays it on the way out. Show notes the amount
 * and the moment and marks the reward as owed. Hide and quitting both go through PayIfOwed, which
 * calls GetReward only while that mark stands.
 */
#include "contests/challenges/DailyChallengeRewardWindow.h"

#include "contests/challenges/DailyChallengesManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "dressup/cabinet/DollSlotsManager.h"
#include "dressup/economy/MoneyPanel.h"
#include "engine/data/Clock.h"
#include "engine/ui/Text.h"

namespace contests {

using core::Game;

ENGINE_COMPONENT(DailyChallengeRewardWindow);

void DailyChallengeRewardWindow::OnBind() {
    BaseWindow::OnBind();
    mainContainer = Require("frame");
    rewardAmoundText = Require<engine::Text>("rewardAmoundText");
}

void DailyChallengeRewardWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &DailyChallengeRewardWindow::CloseButtonClick);
}

void DailyChallengeRewardWindow::Show() {
    rewardGotten = false;
    earnedAmount = Game().dailyChallengesManager->CurrentRewardAmount();
    earnedAt = engine::Clock::Now();
    rewardAmoundText->SetText(std::to_string(earnedAmount));
    BaseWindow::Show();
    mainContainer->SetActive(true);
    Game().audioManager->PlayWinSound();
}

void DailyChallengeRewardWindow::Hide() {
    PayIfOwed();
    BaseWindow::Hide();
}

void DailyChallengeRewardWindow::PayIfOwed() {
    if (!rewardGotten) {
        GetReward(earnedAmount);
    }
}

void DailyChallengeRewardWindow::GetReward(int amount) {
    // Marked before the paying, so that a Hide or a quit that follows finds nothing owed.
    rewardGotten = true;
    // Taken before the diamonds are added, since the animation is given the old amount.
    const int before = Game().Diamonds();
    Game().AddDiamonds(amount);
    Game().moneyPanel->PlayGetDiamondsAnimation(before);
    // Saved in one write with the diamonds, so that a kill cannot pay the day twice.
    Game().dollSlotsManager->CountCompletedChallenge();
    // Passes the time of the showing, not the present one: a window opened at 23:59 and closed at
    // 00:01 settles the earlier day.
    Game().dailyChallengesManager->SetRewardIsGotten(earnedAt);
}

}  // namespace contests

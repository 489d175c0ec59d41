/*
 * Pays out the timed gift and shows how long is left until the next one. Show reads the due time
 * from the save and joins the once-per-second updates, which switch between the button and the
 * timer until Hide leaves them. A tap on the button queues Pay, which adds the money, stores the
 * next due time and closes the window.
 */
#include "ads/gift/RewardVideoWindow.h"

#include "contests/weekly/ContestManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizableText.h"
#include "core/utility/Time.h"
#include "dressup/economy/MoneyPanel.h"
#include "engine/data/Clock.h"
#include "engine/data/Log.h"
#include "engine/ui/Text.h"

namespace ads {

using core::Game;

ENGINE_COMPONENT(RewardVideoWindow);

engine::DateTime RewardVideoWindow::NextGiftTime() {
    std::string& stored = Game().saveData.nextRewardVideoTime;
    const engine::DateTime due = engine::DateTime::Parse(stored).value_or(engine::DateTime::Min());
    const engine::DateTime kept =
        core::Time::WithinWait(due, engine::Clock::Now(), engine::TimeSpan::FromSeconds(REWARD_INTERVAL));
    // Saves only when the time was corrected, so that frequent callers such as GiftButton do not
    // write the save on each call. At 12:00 a stored 15:00 becomes 14:00, while 13:30 stays.
    if (kept != due) {
        stored = kept.ToString();
        Game().Save();
    }
    return kept;
}

void RewardVideoWindow::OnBind() {
    BaseWindow::OnBind();
    getButton = Require("getButton");
    timerContainer = Require("timerContainer");
    timerText = Require<engine::Text>("timerText");
    rewardCoinAmoundText = Require<engine::Text>("coins/amount");
    rewardDiamondAmoundText = Require<engine::Text>("diamonds/amount");
    caption = Require<core::LocalizableText>("caption");
}

void RewardVideoWindow::OnCreate() {
    OpenWith("giftButton");
}

void RewardVideoWindow::_init() {
    BaseWindow::_init();
    OnClick("getButton", &RewardVideoWindow::OnGetButtonClick);
}

void RewardVideoWindow::Show() {
    // Or the next tap on a doll would send it to the contest.
    Game().contestManager->ChooseClicked = false;
    dateTime = NextGiftTime();
    rewardCoinAmoundText->SetText(std::to_string(rewardCoinAmount));
    rewardDiamondAmoundText->SetText(std::to_string(rewardDiamondAmount));
    // Called once by hand, or the window would open with its old state and keep it until the next
    // second's update.
    UpdateOncePerSecond();
    Game().updatablesOncePerSecond.Add(this);
    BaseWindow::Show();
}

void RewardVideoWindow::Hide() {
    Game().updatablesOncePerSecond.Remove(this);
    BaseWindow::Hide();
}

void RewardVideoWindow::UpdateOncePerSecond() {
    const engine::DateTime now = engine::Clock::Now();
    // At the exact due time the gift is ready, which agrees with the <= in GiftButton.
    const bool waiting = dateTime > now;
    timerContainer->SetActive(waiting);
    getButton->SetActive(!waiting);
    timerText->SetText(core::Time::Countdown(dateTime - now));
    caption->SetKey(waiting ? "key.gift_wait" : "key.free");
}

void RewardVideoWindow::OnGetButtonClick() {
    if (getButton->ActiveSelf()) {
        OnRewarded();
    }
}

void RewardVideoWindow::OnRewarded() {
    // A second tap before the queued payment has run finds the flag already set and adds nothing,
    // so one gift is not paid twice.
    if (!std::exchange(paymentQueued, true)) {
        Game().actionsToInvoke.Enqueue(this, [this] { Pay(); });
    }
}

void RewardVideoWindow::Pay() {
    paymentQueued = false;
    engine::Log("OnRewarded1");
    core::GManager& game = Game();
    // Both amounts are read before the additions, because the animations below are given the old
    // balances.
    const int coinsBefore = game.Money();
    const int diamondsBefore = game.Diamonds();
    game.AddMoney(rewardCoinAmount);
    game.AddDiamonds(rewardDiamondAmount);
    game.audioManager->PlayMagicSpell();
    game.moneyPanel->PlayGetCoinsAnimation(coinsBefore);
    game.moneyPanel->PlayGetDiamondsAnimation(diamondsBefore);
    engine::Log("OnRewarded2 {} {}", game.Money(), game.saveData.money);
    // A gift taken at 12:00 is next due at 14:00. The time is stored in the same save as the
    // money.
    game.saveData.nextRewardVideoTime = engine::Clock::Now().AddSeconds(REWARD_INTERVAL).ToString();
    game.Save();
    Hide();
}

}  // namespace ads

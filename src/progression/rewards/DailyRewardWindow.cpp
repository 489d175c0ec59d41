/*
 * Shows the row of daily rewards and pays out today's. What can be taken is worked out from the
 * saved date and sequence each time, through SavedStreak, and ReInit turns the result into tiles
 * plus either an offer or a countdown to the next day. While counting down, the window is updated
 * every second and builds itself anew when the day is over. Taking the reward changes the save
 * first, then refreshes the cabinet's indicator and closes the window.
 */
#include "progression/rewards/DailyRewardWindow.h"

#include "contests/weekly/ContestManager.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/utility/Time.h"
#include "engine/data/Clock.h"
#include "engine/ui/Text.h"
#include "progression/rewards/DailyRewardItem.h"
#include "progression/rewards/Payout.h"
#include "progression/rewards/Streak.h"

namespace progression {

using core::DebugLog;
using core::Game;
using core::LocalizationManager;
using engine::Clock;
using engine::Text;

ENGINE_COMPONENT(DailyRewardWindow);

namespace {

constexpr std::string_view OPEN_BUTTON = "dailyRewardButton";

// Read anew on each call, so the answer follows both the clock and the latest change to the save.
Streak SavedStreak() {
    const core::SaveData& save = Game().saveData;
    return ReadStreak(save.lastGottenDailyRewardTime, save.dailyRewardSequence, Clock::Now());
}

std::string CaptionOf(int index, DayStatus status) {
    if (status == DayStatus::Today) {
        return LocalizationManager::GetTextByKey("key.today");
    }
    // The last tile gets a plus, as it stands for its own day and those after it. Index 2, when
    // not last, reads as day 3.
    const bool repeats = index == DailyRewardWindow::MAX_DAY - 1;
    return fmt::format("{} {}{}", LocalizationManager::GetTextByKey("key.day"), index + 1, repeats ? "+" : "");
}

}  // namespace

void DailyRewardWindow::OnBind() {
    BaseWindow::OnBind();
    rewardAvailableIndicator = Game().cabinetInterface->Require(OPEN_BUTTON)->Require("indicator");
    items = GetNode().GetAllInChildren<DailyRewardItem>();
    getRewardButton = Require("getRewardButton");
    timerContainer = Require("timerContainer");
    onlyCoinsButtonDescription = Require("onlyCoinsButtonDescription");
    coinsAndDiamondsButtonDescription = Require("coinsAndDiamondsButtonDescription");
    getRewardButtonAmountText = Require<Text>("getRewardButtonAmountText");
    getRewardButtonAmountText2 = Require<Text>("getRewardButtonAmountText2");
    getRewardButtonDiamondAmountText = Require<Text>("getRewardButtonDiamondAmountText");
    timerText = Require<Text>("timerText");
}

void DailyRewardWindow::OnCreate() {
    OpenWith(OPEN_BUTTON);
}

void DailyRewardWindow::_init() {
    BaseWindow::_init();
    OnClick("getRewardButton", &DailyRewardWindow::OnGetRewardClick);
}

void DailyRewardWindow::CheckRewardAvailable() {
    rewardAvailableIndicator->SetActive(!SavedStreak().takenToday);
}

void DailyRewardWindow::Show() {
    Game().contestManager->ChooseClicked = false;
    ReInit();
    BaseWindow::Show();
}

void DailyRewardWindow::Hide() {
    // Otherwise the countdown would go on running behind a closed window.
    Game().updatablesOncePerSecond.Remove(this);
    BaseWindow::Hide();
}

void DailyRewardWindow::ReInit() {
    const Streak streak = SavedStreak();
    // The sequence as read goes back into the save, so that the increment on taking a reward
    // starts from the streak that is shown.
    Game().saveData.dailyRewardSequence = streak.sequence;
    day = streak.day;

    ShowDays(streak.takenToday);
    getRewardButton->SetActive(!streak.takenToday);
    timerContainer->SetActive(streak.takenToday);
    if (streak.takenToday) {
        // Midnight at the start of the next calendar day, not 24 hours after the reward was taken.
        tomorrow = Clock::Today().AddDays(1);
        Game().updatablesOncePerSecond.Add(this);
        // Fills in the timer now instead of leaving old text until the next tick.
        UpdateOncePerSecond();
    } else {
        ShowOffer();
    }
}

void DailyRewardWindow::ShowDays(bool takenToday) {
    for (int i = 0; i < MAX_DAY; ++i) {
        // With day 2, tiles 0 and 1 are passed, tile 2 is today and the rest are coming.
        const DayStatus status = i < day ? DayStatus::Passed : (i == day ? DayStatus::Today : DayStatus::Coming);
        // The layout must hold at least MAX_DAY tiles, or at() throws.
        DailyRewardItem& item = *items.at(i);
        item.Init(CaptionOf(i, status), status, i);
        item.SetRewardAmount(REWARDS[i]);
        item.SetDiamondRewardAmount(DIAMOND_REWARDS[i]);
    }
    if (takenToday) {
        // Init has just left today's tile without a tick.
        items[day]->SetGotten();
    }
}

void DailyRewardWindow::ShowOffer() {
    const bool withDiamonds = DIAMOND_REWARDS[day] > 0;
    onlyCoinsButtonDescription->SetActive(!withDiamonds);
    coinsAndDiamondsButtonDescription->SetActive(withDiamonds);
    // The coin amount goes into both descriptions, of which only one is visible.
    getRewardButtonAmountText->SetText(std::to_string(REWARDS[day]));
    getRewardButtonAmountText2->SetText(std::to_string(REWARDS[day]));
    getRewardButtonDiamondAmountText->SetText(std::to_string(DIAMOND_REWARDS[day]));
}

void DailyRewardWindow::UpdateOncePerSecond() {
    const engine::TimeSpan left = tomorrow - Clock::Now();
    DebugLog::LogFormat("timeSpan: {}", core::Time::Countdown(left));
    timerText->SetText(core::Time::Countdown(left));
    if (left < engine::TimeSpan()) {
        DebugLog::Log("DateTime.Now > tomorrow");
        // Removed before ReInit, which adds the window again if the reward still counts as taken.
        Game().updatablesOncePerSecond.Remove(this);
        ReInit();
        CheckRewardAvailable();
    }
}

// The clock may have moved since the window was shown, so the date is read again.
void DailyRewardWindow::OnGetRewardClick() {
    PlayClickSoundMethod();
    ReInit();
    // A second click, or a clock set back, may find today's reward taken; nothing is paid then.
    if (SavedStreak().takenToday) {
        return;
    }
    PayOut(REWARDS[day], DIAMOND_REWARDS[day]);
    core::SaveData& save = Game().saveData;
    // Relies on the ReInit above having stored the current sequence.
    ++save.dailyRewardSequence;
    save.lastGottenDailyRewardTime = Clock::Now().ToString();
    // Date and sequence are both set by now, so one save holds them together.
    Game().Save();
    // Must follow the new date, from which the indicator is worked out.
    CheckRewardAvailable();
    Hide();
}

}  // namespace progression

/*
 * Draws a challenge for the local day into the save, counts the player's matching actions and
 * opens the reward window when the goal is reached. Actions in the editor enter through the
 * handlers, which stop once today's reward is taken, and end in OnChallengeSubTaskFinished. A tick
 * each second compares the coming midnight with a stored one to notice a change of day. Init comes
 * first: it stores that midnight and registers the tick. The save links the parts, as its draw
 * time, progress and last reward time decide what is drawn, counted and paid.
 */
#include "contests/challenges/DailyChallengesManager.h"

#include "contests/challenges/DailyChallengeRewardWindow.h"
#include "contests/challenges/DailyChallengeWindow.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/notifications/NotificationManager.h"
#include "dressup/cabinet/DollSlotsManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Log.h"
#include "engine/data/Random.h"

namespace contests {
namespace {

using core::Game;
using core::NotificationManager;
using engine::Clock;
using enum ChallengeType;

constexpr int NOTIFICATION = core::ScheduledNotification::NEW_DAILY_CHALLENGE;

// The midnight that ends the current day. It is the same value at 00:01 and at 23:59, so comparing
// two results tells whether the date has changed.
engine::DateTime NextMidnight() {
    return Clock::Today().AddDays(1);
}

// A null item gives an empty name, which OnItemUsed never matches.
std::string NameOf(const core::FeatureItem* item) {
    return item ? item->name : std::string();
}

// Writes only the option that the type uses: the string for food and clothes, the number for
// garbage, neither for cuddling. The other keeps what an earlier draw left in it, so an option
// means something only together with the current type.
void DrawOption(ChallengeType type, core::SaveData& save) {
    const core::GameConfiguration& configuration = core::Configuration();
    switch (type) {
        case CHALLENGE_FEED_PET:
            save.currentDailyChallengeOptionString = NameOf(Game().dollEditorManager->GetRandomFood(false));
            engine::Log("GetRandomFoodName: {}", save.currentDailyChallengeOptionString);
            break;
        case CHALLENGE_REMOVE_GARBAGE:
            save.currentDailyChallengeOptionInt =
                static_cast<int>(engine::Random::Index(configuration.garbageSprites.size()));
            break;
        case CHALLENGE_CUDDLE_PET:
            break;
        case CHALLENGE_PUT_ON_CLOTHE:
            save.currentDailyChallengeOptionString =
                NameOf(Game().dollEditorManager->GetRandomClothItem(false, configuration.categoriesForPutOnChallenge));
            break;
    }
}

}  // namespace

ENGINE_COMPONENT(DailyChallengesManager);

void DailyChallengesManager::OnBind() {
    rewardAvailableIndicator = Game().cabinetInterface->Require("dailyChallengeButton/indicator");
}

// Payment goes first, while the save still holds the old challenge: asking for the current one
// could draw a new one and set its progress to 0. The midnight is stored before the first tick, so
// that starting the game does not count as a change of day. The reminder is renewed here even if
// nothing was paid.
void DailyChallengesManager::Init() {
    PayMetChallenge();
    nextDayChallengeTime = NextMidnight();
    RenewNotification();
    UpdateOncePerSecond();
    UpdateRewardAvailableIndicator();
    Game().updatablesOncePerSecond.Add(this);
}

void DailyChallengesManager::UpdateOncePerSecond() {
    // The day also changes when the device's clock is put back.
    if (NextMidnight() == nextDayChallengeTime) {
        Game().dailyChallengeWindow->UpdateTimers();
        return;
    }
    engine::Log("DateTime.Now > tomorrow");
    // Stored before the window is updated, so that NextDayChallengeTime already gives the new
    // midnight to whoever asks during the update.
    nextDayChallengeTime = NextMidnight();
    Game().dailyChallengeWindow->UpdateViewOnNewChallenge();
    UpdateRewardAvailableIndicator();
}

ChallengeType DailyChallengesManager::CurrentDailyChallenge() {
    const core::SaveData& save = Game().saveData;
    // This getter can write the save: when the check fails, a new challenge replaces the old one
    // and its progress.
    if (!HasChallengeFor(Clock::Now(), save, core::Configuration().garbageSprites.size())) {
        return GenerateNewChallenge();
    }
    return static_cast<ChallengeType>(save.currentDailyChallenge);
}

// Replaces the saved challenge without looking whether it is still good for today;
// CurrentDailyChallenge makes that check. Type, progress and option are all set before the one
// Save, so a half-drawn challenge is not written from here.
ChallengeType DailyChallengesManager::GenerateNewChallenge() {
    core::SaveData& save = Game().saveData;
    save.lastGeneratedDailyChallengeRewardTime = Clock::Now().ToString();
    save.currentDailyChallenge =
        engine::Random::Range(static_cast<int>(CHALLENGE_FEED_PET), static_cast<int>(CHALLENGE_PUT_ON_CLOTHE) + 1);
    save.currentDailyChallengeProgress = 0;
    const auto type = static_cast<ChallengeType>(save.currentDailyChallenge);
    DrawOption(type, save);
    Game().Save();
    return type;
}

// The reward window pays as it closes, and at quit, but not when the game is killed while it is open. Its day is the
// day the challenge was drawn, so a later day keeps a reward of its own.
void DailyChallengesManager::PayMetChallenge() {
    // Reads the saved fields directly. CurrentInfo would draw a new challenge if the saved one is
    // from yesterday, and so erase the progress that is to be paid.
    const core::SaveData& save = Game().saveData;
    const std::optional<engine::DateTime> drawn = engine::DateTime::Parse(save.lastGeneratedDailyChallengeRewardTime);
    // Uses find, not at, since the saved number may match no entry of the table; such a save pays
    // nothing.
    const auto info = challengesInfo.find(static_cast<ChallengeType>(save.currentDailyChallenge));
    // Garbage drawn on the 4th with progress 2 of 2 and a last reward on the 3rd is paid, and the
    // 4th becomes the last reward day. On the 5th TodayRewardGotten is then still false. With
    // progress 1, or a last reward on the 4th, nothing happens.
    if (!drawn || info == challengesInfo.end() ||
        save.currentDailyChallengeProgress < info->second.challengeProgressMax ||
        IsOnDayOf(save.lastGottenDailyChallengeRewardTime, *drawn)) {
        return;
    }
    engine::Log("Paying the challenge met on {}", drawn->ToString());
    Game().AddDiamonds(info->second.rewardAmount);
    Game().dollSlotsManager->CountCompletedChallenge();
    // Comes last because it saves, after the diamonds and the count have been added.
    SetRewardIsGotten(*drawn);
}

bool DailyChallengesManager::TodayRewardGotten() const {
    return IsOnDayOf(Game().saveData.lastGottenDailyChallengeRewardTime, Clock::Now());
}

void DailyChallengesManager::SetRewardIsGotten(engine::DateTime earnedAt) {
    // Set before the indicator and the reminder are renewed, since both read it through
    // TodayRewardGotten.
    Game().saveData.lastGottenDailyChallengeRewardTime = earnedAt.ToString();
    Game().Save();
    UpdateRewardAvailableIndicator();
    RenewNotification();
}

void DailyChallengesManager::UpdateRewardAvailableIndicator() {
    rewardAvailableIndicator->SetActive(RewardAvailable());
}

void DailyChallengesManager::RenewNotification() const {
    // Cancelling first keeps repeated calls from piling up reminders of this type.
    NotificationManager::CancelAllNotifcationsOfType(NOTIFICATION);
    SendNewDailyChallengeNotification();
}

void DailyChallengesManager::SendNewDailyChallengeNotification() const {
    // One reading of the clock serves both the choice of the target and the delay, so the two
    // agree.
    const engine::DateTime now = Clock::Now();
    const engine::DateTime target = NextChallengeReminder(now, TodayRewardGotten());
    const int id = NotificationManager::SendNotification(NOTIFICATION, (target - now).TotalSeconds());
    NotificationManager::scheduledNotifications.push_back({.date = target, .type = NOTIFICATION, .id = id});
    NotificationManager::SaveScheduledNotifications();
}

void DailyChallengesManager::OnPetCuddle() {
    engine::Log("PetCuddle {}", engine::FlagText(RewardAvailable()));
    // Checked before asking for the challenge, so that an action after today's reward draws
    // nothing.
    if (!RewardAvailable()) {
        return;
    }
    const ChallengeType current = CurrentDailyChallenge();
    engine::Log("PetCuddle {}", static_cast<int>(current));
    if (current == CHALLENGE_CUDDLE_PET) {
        OnChallengeSubTaskFinished();
    }
}

void DailyChallengesManager::OnPetFed(const std::string& foodName) {
    OnItemUsed("PetFed", foodName, CHALLENGE_FEED_PET);
}

void DailyChallengesManager::OnClothePutOn(const std::string& featureName) {
    OnItemUsed("ClothePutOn", featureName, CHALLENGE_PUT_ON_CLOTHE);
}

void DailyChallengesManager::OnItemUsed(std::string_view action, const std::string& itemName, ChallengeType type) {
    if (!RewardAvailable()) {
        return;
    }
    // Asked first, so that yesterday's item cannot meet today's challenge.
    const ChallengeType current = CurrentDailyChallenge();
    const std::string& wanted = Game().saveData.currentDailyChallengeOptionString;
    if (wanted.empty() || wanted != itemName) {
        return;
    }
    engine::Log("{} {} {} {}", action, itemName, static_cast<int>(current), wanted);
    // The name alone is not enough: on a garbage day the string may still hold the food of an
    // earlier draw, and feeding that food must not count.
    if (current == type) {
        OnChallengeSubTaskFinished();
    }
}

void DailyChallengesManager::OnGarbageCollected(int garbageType) {
    if (RewardAvailable() && CurrentDailyChallenge() == CHALLENGE_REMOVE_GARBAGE) {
        const core::SaveData& save = Game().saveData;
        engine::Log("GarbageCollected {} {} {}", garbageType, save.currentDailyChallenge,
                    save.currentDailyChallengeOptionInt);
        OnChallengeSubTaskFinished();
    }
}

void DailyChallengesManager::OnChallengeSubTaskFinished() {
    // Asked before progress is touched, as it may draw a new challenge and reset the progress to
    // 0.
    const int needed = CurrentInfo().challengeProgressMax;
    int& progress = Game().saveData.currentDailyChallengeProgress;
    // Progress stops at the goal. With 2 needed, the first action gives 1 and the second gives 2
    // and opens the window; a further one leaves 2 and opens it again while the reward is not
    // taken.
    if (progress < needed) {
        ++progress;
    }
    if (progress >= needed) {
        Game().dailyChallengeRewardWindow->Show();
    }
    // Keeps the progress on disk, where PayMetChallenge finds it at the next start if the reward
    // was not paid.
    Game().Save();
}

}  // namespace contests

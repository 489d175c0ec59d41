/*
 * Presents the day's challenge: its goal, a picture, the progress, the reward and a countdown.
 * Show puts itself off until the doll editor's categories are ready, then has
 * UpdateViewOnNewChallenge refresh the parts through ShowGoal and UpdateTimers before the base
 * window appears. What is shown is read anew from DailyChallengesManager and the save at each
 * refresh.
 */
#include "contests/challenges/DailyChallengeWindow.h"

#include <fmt/core.h>

#include "contests/challenges/DailyChallengesManager.h"
#include "contests/weekly/ContestManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/utility/Time.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace contests {
namespace {

using core::Game;
using core::LocalizationManager;
using enum ChallengeType;

// The clothes caption sits after the switch, so it also serves a value that is none of the enum's
// names, and every path returns a key.
std::string_view CaptionKey(ChallengeType type) {
    switch (type) {
        case CHALLENGE_FEED_PET:
            return "key.challenge_feed_pet";
        case CHALLENGE_REMOVE_GARBAGE:
            return "key.challenge_remove_trash";
        case CHALLENGE_CUDDLE_PET:
            return "key.challenge_cuddle_pet";
        case CHALLENGE_PUT_ON_CLOTHE:
            break;
    }
    return "key.put_on_clothe";
}

// The challenge's own icon stands in for an item that the catalogue does not have.
engine::Sprite PictureOf(ChallengeType type) {
    const core::SaveData& save = Game().saveData;
    const core::GameConfiguration& configuration = core::Configuration();
    if (type == CHALLENGE_REMOVE_GARBAGE) {
        // `at` throws for an index outside the list, so the saved number must already fit it, as
        // HasChallengeFor checks: with 5 sprites, 0 to 4.
        return configuration.garbageSprites.at(static_cast<std::size_t>(save.currentDailyChallengeOptionInt));
    }
    dressup::DollEditorManager& editor = *Game().dollEditorManager;
    const std::string& itemName = save.currentDailyChallengeOptionString;
    return editor.GetFeatureItem(itemName) ? editor.GetSpriteByName(itemName, false, type == CHALLENGE_PUT_ON_CLOTHE)
                                           : configuration.iconChallenge;
}

}  // namespace

ENGINE_COMPONENT(DailyChallengeWindow);

void DailyChallengeWindow::OnBind() {
    BaseWindow::OnBind();
    captionText = Require<engine::Text>("captionText");
    rewardAmountText = Require<engine::Text>("rewardAmountText");
    timerText = Require<engine::Text>("timerText");
    nextTimerText = Require<engine::Text>("nextTimerText");
    challengeProgressText = Require<engine::Text>("challengeProgressText");
    progressPlate = Require("progressPlate");
    itemImage = Require<engine::Image>("itemImage");
    inProgressContainer = Require("inProgressContainer");
    completedContainer = Require("completedContainer");
    petPatInstructionAnimationObject = Require("petPat");
}

void DailyChallengeWindow::OnCreate() {
    OpenWith("dailyChallengeButton");
}

void DailyChallengeWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &DailyChallengeWindow::CloseButtonClick);
}

void DailyChallengeWindow::Show() {
    if (!Game().dollEditorManager->InitCategoriesFinished()) {
        // The wait runs as a routine and calls Show again once it is over, and that call repeats
        // the check from the top. Returning here leaves the window unopened meanwhile.
        StartRoutine(Game().cabinetManager->WaitForInitCategoriesFinished([this] { Show(); }));
        return;
    }
    Game().contestManager->ChooseClicked = false;
    // Filled in before the window shows, so that the texts of the last opening do not appear
    // first.
    UpdateViewOnNewChallenge();
    BaseWindow::Show();
}

void DailyChallengeWindow::UpdateViewOnNewChallenge() {
    DailyChallengesManager& challenges = *Game().dailyChallengesManager;
    ShowGoal(challenges.CurrentDailyChallenge());
    // The two containers are switched by separate answers of the manager, not by one flag and its
    // opposite.
    completedContainer->SetActive(challenges.TodayRewardGotten());
    inProgressContainer->SetActive(challenges.RewardAvailable());
    rewardAmountText->SetText(std::to_string(challenges.CurrentRewardAmount()));
    UpdateTimers();
}

void DailyChallengeWindow::ShowGoal(ChallengeType type) {
    captionText->SetText(LocalizationManager::GetTextByKey(CaptionKey(type)));
    progressPlate->SetActive(type == CHALLENGE_REMOVE_GARBAGE);
    UpdateChallengeProgressText();

    // Cuddling has no item to picture, so the petting animation takes the image's place. The image
    // is emptied as well as hidden, and PictureOf is not asked, so the save's item name plays no
    // part.
    const bool cuddle = type == CHALLENGE_CUDDLE_PET;
    petPatInstructionAnimationObject->SetActive(cuddle);
    itemImage->SetActive(!cuddle);
    itemImage->SetSprite(cuddle ? engine::Sprite() : PictureOf(type));
}

void DailyChallengeWindow::UpdateChallengeProgressText() {
    DailyChallengesManager& challenges = *Game().dailyChallengesManager;
    const int needed = challenges.CurrentInfo().challengeProgressMax;
    // Once the reward is gotten the saved progress no longer counts and the full number is shown:
    // with 3 needed the text is "3/3", whatever the save holds.
    const int done = challenges.TodayRewardGotten() ? needed : Game().saveData.currentDailyChallengeProgress;
    challengeProgressText->SetText(fmt::format("{0}/{1}", done, needed));
}

void DailyChallengeWindow::UpdateTimers() {
    const DailyChallengesManager& challenges = *Game().dailyChallengesManager;
    const std::string left = core::Time::Countdown(challenges.NextDayChallengeTime() - engine::Clock::Now());
    // The same countdown, to the next day's challenge, serves two labels: as the wait for a new
    // one after the reward, or as the time left to earn it. Only the label in use is written; the
    // other keeps its old text.
    if (challenges.TodayRewardGotten()) {
        nextTimerText->SetText(LocalizationManager::GetTextByKey("key.next_in") + "\n" + left);
    } else {
        timerText->SetText(LocalizationManager::GetTextByKey("key.time_left") + ": " + left);
    }
}

}  // namespace contests

/*
 * Runs the whole game to check the points where contests and daily challenges meet its other
 * parts: reminders, balance reports, the cabinet's windows, diary tasks and the doll editor. The
 * tests prepare state through Game() and the save, act through Play scripts, and read the outcome
 * from game objects or the server's ledger. MeetChallenge works inside the doll editor, so
 * OpenDollQuietly has to come before it.
 */
#include "contests/challenges/DailyChallengesManager.h"
#include "contests/weekly/ContestManager.h"
#include "core/notifications/NotificationManager.h"
#include "core/windows/BaseWindow.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "support/game/DiaryGameTest.h"

namespace contests {
namespace {

using core::Game;
using core::ScheduledNotification;

// What the contests and the rest of the game owe each other.
class ContestWiringTest : public DiaryGameTest {
protected:
    // The challenge is skipped first, so that it is out of the way when the doll opens.
    void OpenDollQuietly() {
        Play("skip-challenge");
        OpenDoll();
        Play("wait 1");
    }

    // Writes a challenge into the save as generated just now, without progress, then plays the
    // action that should meet it. There is no EXPECT because waiting for the reward window is the
    // check. The window is closed and petTab reachable again before the next action.
    void MeetChallenge(ChallengeType type, const std::string& item, const std::string& action) {
        core::SaveData& save = Game().saveData;
        save.lastGeneratedDailyChallengeRewardTime = engine::Clock::Now().ToString();
        // Wipes out the reward of an earlier challenge, as one test meets three in a row.
        save.lastGottenDailyChallengeRewardTime = core::SaveData::NEVER;
        save.currentDailyChallenge = static_cast<int>(type);
        save.currentDailyChallengeOptionString = item;
        save.currentDailyChallengeProgress = 0;
        Play(action + "\nuntil-reachable DailyChallengeRewardWindow/okButton\ntap DailyChallengeRewardWindow/okButton");
        Play("until-reachable petTab");
    }
};

TEST_F(ContestWiringTest, TheServersTimeSetsTheRemindersOfBothPhases) {
    Start();
    Play("wait 0.5");
    std::map<int, engine::DateTime> dates;
    for (const auto& entry : core::NotificationManager::scheduledNotifications) dates[entry.type] = entry.date;
    const engine::TimeSpan voting =
        dates.at(ScheduledNotification::CONTEST_END) - dates.at(ScheduledNotification::CONTEST_START);
    // Voting lasts three days, 259200 s, give or take a minute. A reminder that was not scheduled
    // makes at() throw above.
    EXPECT_NEAR(voting.TotalSeconds(), 3 * 24 * 3600, 60);
}

TEST_F(ContestWiringTest, BalancesAreReportedWithTheContestOff) {
    // Without updates there is no contest and no button for it, yet the new balance must still
    // reach the ledger.
    Play("server answer /config/updates.json {}");
    Start();
    Play("wait 6\nexpect-gone contestWindowButton");
    Game().SetMoney(777);
    Play("wait 0.5\nexpect-file server/contest/ledger.json '\"coins\":777'");
}

TEST_F(ContestWiringTest, TheCabinetsWindowsEndTheChoiceOfADoll) {
    Start();
    for (const std::string name : {"settings", "dailyChallenge", "dailyReward", "petTokens", "gift"}) {
        // Set again in each round, because opening the window before has cleared it.
        Game().contestManager->ChooseClicked = true;
        Play("tap " + name + "Button\nwait 0.5");
        EXPECT_FALSE(Game().contestManager->ChooseClicked) << name;
        Game().openedWindow->Hide();
    }
}

TEST_F(ContestWiringTest, ASentDollCompletesHerDiaryTask) {
    Start();
    OpenDollQuietly();
    const auto task = Give<progression::DiarySimpleTaskInfo>(progression::DiarySimpleTaskType::SendDollToContest);
    Play("tap sendDollToContestButton\nwait 0.5\ntap buttonSendToContest");
    // Nothing is waited for after the last tap, so the task must be complete as soon as she is
    // sent.
    EXPECT_TRUE(task->IsCompleted());
}

TEST_F(ContestWiringTest, DressingFeedingAndCuddlingMeetTheirChallenges) {
    Start();
    OpenDollQuietly();
    MeetChallenge(ChallengeType::CHALLENGE_PUT_ON_CLOTHE, "09_003",
                  "scroll-to categoryStrip/btn_09\ntap categoryStrip/btn_09\nscroll-to itemStrip/09_003\n"
                  "tap itemStrip/09_003");
    // There must be a pet before one can be cuddled or fed, and the window that greets it has to
    // be closed first.
    Play("tap petTab\ntap itemStrip/p01_001\ntap NewPetCongratulationsWindow/okButton\nwait 1");
    MeetChallenge(ChallengeType::CHALLENGE_CUDDLE_PET, "", "tap DollEditor/pet");
    MeetChallenge(ChallengeType::CHALLENGE_FEED_PET, "f01_003", "tap foodTab\ntap itemStrip/f01_003");
}

TEST_F(ContestWiringTest, AnEffectThatDidNotArriveOutlastsALookAtTheOthersAndASend) {
    Play("allow-errors gone");
    Start();
    // Names an effect that the game does not have. Neither listing the others nor sending the doll
    // may replace it, or the player's choice would be lost.
    Game().saveData.dolls.at(0)->effectId = "gone";
    OpenDollQuietly();
    Play("scroll-to categoryStrip/btn_ef\ntap categoryStrip/btn_ef\nwait 0.5");
    EXPECT_EQ(Game().dollEditorManager->DollDataEditingRightNow().effectId, "gone");
    Play("tap sendDollToContestButton\nwait 0.5\ntap buttonSendToContest\nwait 0.5");
    EXPECT_EQ(Game().dollEditorManager->DollDataEditingRightNow().effectId, "gone");
}

TEST_F(ContestWiringTest, TheDebugButtonsAreHiddenButWork) {
    Start();
    Play("skip-challenge");
    for (const std::string name : {"btnSkipChallengeDay", "btnChangeContestId", "btnGetFourthPlaceContestReward"}) {
        const auto button = Game().cabinetInterface->Require(name);
        EXPECT_FALSE(button->ActiveSelf()) << name;
        // A hidden button cannot be tapped, so it is shown first; the taps then run the real
        // handlers.
        button->SetActive(true);
        Play("wait 0.1\ntap " + name);
    }
    // One check for each button, in the order of the list: a reward to collect, an identifier that
    // ends in an underscore and up to seven digits, and a prize of 250 coins.
    EXPECT_TRUE(Game().dailyChallengesManager->RewardAvailable());
    EXPECT_THAT(engine::Preferences::GetString("hardwareId"), testing::MatchesRegex(".*_[0-9]{1,7}"));
    Play("expect ContestRewardWindow/mainRewardView/coinsText 250");
}

}  // namespace
}  // namespace contests

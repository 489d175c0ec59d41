/*
 * Runs the weekly contest screen from two kinds of server answer. The server time gives the week,
 * the phase and the moment to ask again; the current status gives the contestants, winners, votes
 * and the player's place, which are stored first and then shown by phase. Both go through SetWeek,
 * so a change of week is handled in one spot. Votes change the local scores at once, while the
 * leaderboard is sorted only when its tab is next opened. Prizes belong to the week before the
 * current one and are paid through a journal.
 */
#include "contests/weekly/ContestManager.h"

#include "contests/weekly/ContestAnswers.h"
#include "contests/weekly/ContestBanForTimeWindow.h"
#include "contests/weekly/ContestInfoWindow.h"
#include "contests/weekly/ContestLeaderboard.h"
#include "contests/weekly/ContestMarks.h"
#include "contests/weekly/ContestRewardWindow.h"
#include "contests/weekly/ContestRules.h"
#include "contests/weekly/ContestantDollWindow.h"
#include "contests/weekly/PairVoting.h"
#include "contests/weekly/RemotePicture.h"
#include "contests/weekly/ServerManager.h"
#include "contests/weekly/YourCandidateForTheNextContestItem.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizableText.h"
#include "core/localization/LocalizationManager.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/FeatureItem.h"
#include "core/save/PrizeJournal.h"
#include "core/version/UpdateRequiredWindow.h"
#include "core/web/MonoTextureLoader.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/controls/TabPanel.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/async/Time.h"
#include "engine/data/DataError.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace contests {
namespace {

using core::Game;
using core::LocalizationManager;

// The tab panel uses the same names: SelectTab takes them, and its selection event and
// CurrentTabName are compared with them.
constexpr std::string_view CONTESTANTS_TAB = "contestants";
constexpr std::string_view LEADERS_TAB = "leaders";

void ShowPreloader(bool show) {
    Game().cabinetManager->blockerPreloader->SetActive(show);
}

void ShowSendButton(bool show) {
    Game().dollEditorManager->sendDollToContestButton->SetActive(show);
}

bool HasVoteFor(const std::vector<ContestantLike>& votes, const std::string& userId) {
    return engine::Holds(votes, userId, &ContestantLike::hardwaredId);
}

void Withdraw(std::vector<ContestantLike>& votes, const std::string& userId) {
    std::erase_if(votes, [&userId](const ContestantLike& vote) { return vote.hardwaredId == userId; });
}

}  // namespace

ENGINE_COMPONENT(ContestManager);

void ContestManager::OnBind() {
    // The indicator sits on the button that opens the screen, outside this node, so the search
    // starts from the parent.
    somethingNewIndicator = GetNode().Parent()->Require("contestWindowButton/indicator");
    tabPanel = Require<dressup::TabPanel>("contestTabs");
    myContestantScreen = Require<YourCandidateForTheNextContestItem>("myContestantScreen");
    twoOptionsScreen = Require<PairVoting>("twoOptionsScreen");
    leadersScreen = Require<ContestLeaderboard>("leadersScreen");
    timeUntilNextStatusText = Require<engine::Text>("timeUntilNextStatusText");
}

void ContestManager::OnCreate() {
    const auto onClick = [this](std::string_view button, void (ContestManager::*handler)()) {
        Require<engine::Button>(button)->onClick.Subscribe(this, [this, handler] {
            Game().audioManager->PlayPop();
            (this->*handler)();
        });
    };
    onClick("backButton", &ContestManager::Hide);
    onClick("infoButton", &ContestManager::OnShowInfoClick);
    onClick("chooseButton", &ContestManager::OnChooseClick);
    onClick("changeButton", &ContestManager::OnChooseClick);
    // A prize's mark may have to wait until the save that holds the payment is written; this event
    // is when it can be settled.
    Game().OnPrizesSaved.Subscribe(this, &ContestMarks::SettlePaidRewards);
}

void ContestManager::Init(const core::ContestData& data) {
    contestData = data;
    // Without reward groups there is no contest: the buttons are hidden, the server is not asked
    // and the tabs are not set up.
    if (contestData.contestantsRangeGroups.empty()) {
        HideAllButtons();
        return;
    }
    for (const char* text : {"rewardForCycleValueText", "cycleGoalText"}) {
        Require<engine::Text>(text)->SetText(std::to_string(contestData.likeWorth));
    }
    myContestantScreen->SetRewards(BestReward());
    RequestServerTime();
    myContestantScreen->SetData({}, "");
    tabPanel->Init();
    // Subscribed after the panel's Init, so a tab chosen during Init would not start the routine.
    tabPanel->OnSelectTab.Subscribe(this, [this](const std::string& name) { StartRoutine(OnSelectTab(name)); });
}

void ContestManager::HideAllButtons() {
    Game().cabinetManager->contestWindowButton->SetActive(false);
    ShowSendButton(false);
}

void ContestManager::RequestServerTime() {
    Game().serverManager->RequestServerTime(
        std::bind_front(&ContestManager::OnServerTimeGotten, engine::Ref<ContestManager>(this)));
}

void ContestManager::OnServerTimeGotten(std::int64_t /*serverTime*/, double /*serverStartTime*/, int weekNumber,
                                        int contestStatus, int timeNextStatus, int timeNextStatus2) {
    Game().cabinetManager->contestWindowButton->SetActive(true);
    ContestStatus = contestStatus;
    SetWeek(weekNumber);
    // The server tells the seconds that remain, and they are turned into moments on the game
    // clock. At 100 seconds from start, an answer of 3600 gives 3700.
    const float now = core::GManager::GetSecondsFromStart();
    TimeNextStatus = now + static_cast<float>(timeNextStatus);
    TimeNextStatus2 = now + static_cast<float>(timeNextStatus2);
    CheckIndicator();
    core::NotificationManager::ResetContestNotifications();
    // The old watch is stopped so that one at most is running. None is started for 0: the phase
    // would count as passed almost at once, and the watch would go on asking the server without a
    // pause.
    phaseWatch.Stop();
    if (timeNextStatus > 0) phaseWatch = StartRoutine(AskAgainAfterPhase());
}

bool ContestManager::PhaseHasPassed() const {
    // TimeNextStatus is 0 until the server has answered, and then nothing counts as passed.
    return TimeNextStatus > 0 && core::GManager::GetSecondsFromStart() > TimeNextStatus;
}

// The screen's own countdown stands still while the game is minimised, which may be for days. The week's coins, the
// send button and the sign of a waiting prize must not wait for the player to open the screen.
engine::Routine ContestManager::AskAgainAfterPhase() {
    while (ActiveSelf() || !PhaseHasPassed()) co_await engine::Seconds(1);
    RequestServerTime();
}

void ContestManager::SetWeek(int week) {
    if (week != WeekNumber) twoOptionsScreen->EndCycle();
    WeekNumber = week;
    // The flag is cleared only when a real week is known: for week 0 the exchange is not reached,
    // so a doll sent earlier still waits for its mark.
    if (week != 0 && std::exchange(sentInUnknownWeek, false)) ContestMarks::MarkSent(week);
}

void ContestManager::CheckIndicator() {
    ShowSendButton(!IsVoting());
    // In week 12, the voting phase lights the sign while the last voted week is below 12, and the
    // sending phase lights it while the prize of week 11 is waiting. ContestStatus and WeekNumber
    // must therefore be set before this call.
    somethingNewIndicator->SetActive(IsVoting() ? ContestMarks::LastVotedWeek() < WeekNumber
                                                : ContestMarks::IsRewardWaiting(WeekNumber - 1));
}

void ContestManager::Show() {
    ChooseClicked = false;
    engine::Log("Show _needToShowWinnersTab: {}", engine::FlagText(_needToShowWinnersTab));
    tabPanel->SelectTab(_needToShowWinnersTab ? LEADERS_TAB : CONTESTANTS_TAB);
    CheckNeedRequestStatus();
    SetActive(true);
    Game().ShowCabinet(false);
}

void ContestManager::Hide() {
    // The player cannot leave a frozen game's screen. TurnsPlayerAway calls Close directly and is
    // not held up by this.
    if (!Game().Frozen()) Close();
}

// While the screen is closed the editor may be open, and the cabinet must not come up over it.
void ContestManager::Close() {
    if (!ActiveSelf()) return;
    Game().ShowCabinet(true);
    SetActive(false);
}

void ContestManager::OnChooseClick() {
    ChooseClicked = true;
    Hide();
}

void ContestManager::OnShowInfoClick() {
    Game().contestInfoWindow->Show();
}

void ContestManager::SetMyContestantPortraitImage(const engine::Sprite& picture) {
    myContestantScreen->SetData(picture, "");
}

// The name is taken by value because the routine can outlive the caller's string once it has been
// suspended.
engine::Routine ContestManager::OnSelectTab(std::string name) {
    engine::Log("OnSelectTab: " + name);
    if (Game().Frozen()) co_return;
    const bool leaders = name == LEADERS_TAB;
    // Sorting waits until the list is about to be seen, so a series of votes costs one rebuild.
    if (leaders && _needToSortWinners) SortWinners();
    ShowPanels(leaders);
    if (!leaders) co_return;
    // The panel has only just been turned on; the scroll, which reads the position of the player's
    // row, starts a frame later.
    co_await engine::NextFrame();
    leadersScreen->ScrollToPlayer();
}

// Exactly one of the three panels is on after this. The phase decides between voting and the
// player's own doll, so it must be called again when ContestStatus changes under an open tab.
void ContestManager::ShowPanels(bool leaders) {
    leadersScreen->SetActive(leaders);
    twoOptionsScreen->SetActive(!leaders && IsVoting());
    myContestantScreen->SetActive(!leaders && !IsVoting());
}

void ContestManager::OnFocus(bool focused) {
    // A status answer hides the doll window, so no request is made on return to the game while the
    // player has that window open.
    if (focused && Game().contestantDollWindow->Hidden()) CheckNeedRequestStatus();
}

void ContestManager::CheckNeedRequestStatus() {
    // The preloader stays up until one of the two callbacks takes it down.
    ShowPreloader(true);
    const engine::Ref<ContestManager> self = this;
    Game().serverManager->RequestCurrentStatus(std::bind_front(&ContestManager::OnRequestCurrentStatusOK, self),
                                               std::bind_front(&ContestManager::OnRequestCurrentStatusError, self));
}

void ContestManager::OnRequestCurrentStatusError(const std::string& /*error*/) {
    ShowPreloader(false);
}

void ContestManager::OnRequestCurrentStatusOK(const std::string& text) {
    ShowPreloader(false);
    engine::Log("OnRequestCurrentStatusOK data:[{}]", text);
    StatusAnswer answer;
    try {
        ServerManager& server = *Game().serverManager;
        // If the text cannot be parsed, the function leaves before anything is stored, and the
        // screen goes on with the previous answer.
        answer = StatusAnswer::Parse(text, {contestData, server.GetHardwareId(), core::BuildSettings().targetPlatform,
                                            server.GetApproximateCurrentServerTime()});
    } catch (const engine::DataError& error) {
        engine::LogError("ServerManager OnGetCurrentStatusError: {}", error.what());
        return;
    }

    if (!Game().contestantDollWindow->Hidden()) Game().contestantDollWindow->Hide();
    // Cleared before the phase is shown, because ShowSubmissionPhase may set it again for a
    // waiting prize.
    _needToShowWinnersTab = false;
    // Everything below reads the stored fields, so this comes first. It also happens for a player
    // who is then turned away.
    Store(answer);
    if (TurnsPlayerAway(answer)) return;

    if (answer.secondsUntilNextStatus > 0) StartCountdown(answer.secondsUntilNextStatus);
    IsVoting() ? ShowVotingPhase() : ShowSubmissionPhase();
    // The phase may have changed while this tab was open, and with it the panel that belongs
    // there.
    if (tabPanel->CurrentTabName() == CONTESTANTS_TAB) ShowPanels(false);
    CheckIndicator();
    if (answer.rebuildLeaderboard) ReInitWinners();
    for (const auto& picture : GetNode().GetAllInChildren<RemotePicture>()) picture->Retry();
    // Comes last, so that the leaderboard already holds the new winners when its tab opens.
    if (_needToShowWinnersTab) tabPanel->SelectTab(LEADERS_TAB);
}

// Fields that are absent from the answer keep their old values. The place is the exception: it is
// overwritten each time.
void ContestManager::Store(const StatusAnswer& answer) {
    _myPlace = answer.myPlace;
    if (answer.myPictureUrl) myContestantScreen->SetData({}, *answer.myPictureUrl);
    if (answer.myEffectKey) myContestantScreen->SetEffect(*answer.myEffectKey);
    if (answer.contestants) contestants = *answer.contestants;
    if (answer.winners) winners = *answer.winners;
    if (answer.votes) {
        // The server's votes replace the local ones as a whole and are split into the two lists by
        // their like flag.
        likes.clear();
        dislikes.clear();
        for (const ContestantLike& vote : *answer.votes) (vote.like ? likes : dislikes).push_back(vote);
    }
    ContestStatus = answer.contestStatus.value_or(ContestStatus);
    SetWeek(answer.weekNumber.value_or(WeekNumber));
    NumberOfVotes = answer.voteNumber.value_or(NumberOfVotes);
}

// Returns true when the caller must stop, with a window shown and the screen closed. A ban is
// looked at before the version, so a banned player is not asked to update.
bool ContestManager::TurnsPlayerAway(const StatusAnswer& answer) {
    if (answer.ban != StatusAnswer::Ban::None) {
        answer.ban == StatusAnswer::Ban::ForWeek ? Game().contestBannedForAWeekWindow->Show()
                                                 : Game().contestBannedForTimeWindow->Show(answer.banMessage);
        ShowSendButton(false);
    } else {
        if (answer.requiredVersion > 0) engine::Log("requiredVersion: {}", answer.requiredVersion);
        // The required version itself is enough: with build 120, a demand for 120 passes and 121
        // brings up the update window. The lower bound of 0 keeps a negative build number from
        // failing when nothing is required.
        if (answer.requiredVersion <= std::max(core::BuildSettings().bundleversion, 0)) return false;
        Game().updateRequiredWindow->Show();
    }
    Close();
    return true;
}

void ContestManager::ShowVotingPhase() {
    SetCaptions("key.contest_contest_ends_in", "key.contest_preliminary_results");
    twoOptionsScreen->Continue();
    for (const ContestantLike& vote : likes) engine::Log("like : " + vote.hardwaredId);
    for (const ContestantLike& vote : dislikes) engine::Log("dislike : " + vote.hardwaredId);
}

void ContestManager::ShowSubmissionPhase() {
    twoOptionsScreen->EndCycle();
    SetCaptions("key.contest_contest_starts_in", "key.contest_results_of_previous");
    // The prize is for last week, hence WeekNumber - 1. A player without a place gets no window,
    // and neither does one whose reward is no longer waiting.
    if (_myPlace > 0 && ContestMarks::IsRewardWaiting(WeekNumber - 1)) {
        _needToShowWinnersTab = true;
        Game().contestRewardWindow->Show(GetMyRewardValue());
    }
}

void ContestManager::SetCaptions(const std::string& countdownKey, const std::string& leaderboardKey) {
    Require<core::LocalizableText>("timeUntilNextStatusDescriptionText")->SetKey(countdownKey);
    Require<core::LocalizableText>("leaderBoardCaption")->SetKey(leaderboardKey);
}

void ContestManager::StartCountdown(int seconds) {
    engine::Log("Set timer to Update next status in seconds: {}", seconds);
    // A later answer simply moves the deadline. At 50 seconds since start, 7200 seconds more gives
    // 7250.
    _timeToReRequestCurrentStatus = engine::Time::SinceStart() + static_cast<float>(seconds);
    Game().updatablesOncePerMinute.Add(this);
    Require("countdown")->SetActive(true);
    // Fills in the text now; the next regular update may be up to a minute away.
    UpdateTimeUntilNextStatus();
}

float ContestManager::SecondsUntilNextStatus() const {
    return _timeToReRequestCurrentStatus - engine::Time::SinceStart();
}

void ContestManager::UpdateTimeUntilNextStatus() {
    engine::Log("UpdateTimeUntilNextStatus: {}", SecondsUntilNextStatus());
    const DurationUnits units{LocalizationManager::GetTextByKey("key.day_short", "d"),
                              LocalizationManager::GetTextByKey("key.hour_short", "h"),
                              LocalizationManager::GetTextByKey("key.minute_short", "m")};
    timeUntilNextStatusText->SetText(ShortDuration(SecondsUntilNextStatus(), units));
}

void ContestManager::UpdateOncePerMinute() {
    if (ActiveSelf()) UpdateTimeUntilNextStatus();
    // The deadline is checked even when the screen is closed; 0 means that none was set. Removing
    // the object from the updates first makes it one request per deadline, and StartCountdown adds
    // it again when the answer brings a new one.
    if (_timeToReRequestCurrentStatus > 0 && SecondsUntilNextStatus() < 0) {
        Game().updatablesOncePerMinute.Remove(this);
        CheckNeedRequestStatus();
    }
}

void ContestManager::SuccessfullySentDollToContest(const std::string& pictureUrl) {
    // In a game that was left open for days, the week that the server told may be over.
    if (WeekNumber != 0 && !PhaseHasPassed()) {
        ContestMarks::MarkSent(WeekNumber);
    } else {
        // SetWeek makes the mark once the server has told the week. Marking now could put the doll
        // down to week 0 or to a week that is over.
        sentInUnknownWeek = true;
        RequestServerTime();
    }
    engine::Log("We need to remove Image " + pictureUrl);
    // A texture held under this URL may show the picture from before the sending, so it is dropped
    // and the next use has to load it again.
    if (core::MonoTextureLoader::isTextureLoadedorLoading(pictureUrl)) {
        core::MonoTextureLoader::UnloadTexture(pictureUrl);
    }
    // The screen opens by itself only from the cabinet, and through the action queue instead of at
    // once.
    if (!ActiveSelf() && Game().cabinetManager->ActiveSelf()) {
        Game().actionsToInvoke.Enqueue(this, [this] { Show(); });
    }
}

// Static, so the leaderboard can ask with a place alone; the groups come from the one manager that
// the game holds.
const core::ContestantsRangeGroup* ContestManager::GetGroupData(int place) {
    return Game().contestManager->contestData.GroupOf(place);
}

core::RewardData ContestManager::BestReward() const {
    const auto& groups = contestData.contestantsRangeGroups;
    // Takes the first group as the best, so the groups must be in order of place. With no groups
    // the reward is an empty one.
    return groups.empty() ? core::RewardData() : groups.front().RewardData();
}

core::RewardData ContestManager::GetMyRewardValue() const {
    if (const core::ContestantsRangeGroup* group = GetGroupData(_myPlace)) return group->RewardData();
    // A place that belongs to no group falls back to the reward of the last one.
    const auto& groups = contestData.contestantsRangeGroups;
    return groups.empty() ? core::RewardData() : groups.back().RewardData();
}

// Marked after the payment, so that the prize is not lost if the game ends in between; the journal keeps it from being
// paid twice then. While the save cannot be written, the mark waits for a save that holds the payment.
void ContestManager::GetReward(const std::vector<core::RewardData>& rewards, const core::FeatureItem* item) {
    const int week = WeekNumber - 1;
    core::PrizeJournal journal(Game());
    // The key is made from the week, which lets the journal tell a prize already paid from a new
    // one. The money and the item are given inside the callback, so they belong to the same
    // payment.
    journal.Pay(ContestMarks::PrizeOf(week), [&rewards, item] {
        for (const core::RewardData& reward : rewards) {
            Game().AddMoney(reward.coins);
            Game().AddDiamonds(reward.diamonds);
        }
        if (item) dressup::PlayerInventory::AddItem(dressup::ItemInPlayerInventory(item->name));
    });
    Game().audioManager->PlayCoin();
    // Tried at once as well as on OnPrizesSaved, so the mark need not wait for a later event if
    // the payment is already saved.
    ContestMarks::SettlePaidRewards();
    // Turned off directly, not through CheckIndicator, which would light it again while the mark
    // is still waiting for the save.
    somethingNewIndicator->SetActive(false);
}

void ContestManager::OnOptionChoose(const std::string& userId) {
    twoOptionsScreen->OnOptionChoose(userId);
}

bool ContestManager::OptionChooseBlock() const {
    return twoOptionsScreen->OptionChooseBlock();
}

void ContestManager::Vote(const std::string& userId, bool plus, bool cancel) {
    Game().serverManager->Vote(userId, plus, cancel);
}

void ContestManager::Voted(const std::string& userId, bool plus, bool cancel, const std::string& text) {
    const VoteAnswer answer = VoteAnswer::Parse(text);
    if (answer.previousWithdrawn) engine::Log("prev-vote cancelled!!!!!");
    RecordVote(userId, plus, cancel, answer.previousWithdrawn);
    somethingNewIndicator->SetActive(false);
    if (answer.accepted) {
        engine::Log("Vote accepted {} {} {}", engine::FlagText(plus), contestData.likeWorth, contestData.dislikeCost);
        // The first accepted vote of the week makes the mark; later ones find the week already
        // there.
        if (ContestMarks::LastVotedWeek() < WeekNumber) ContestMarks::MarkVoted(WeekNumber);
    }
    if (!answer.accepted && !answer.cancelled) return;
    ChangeScore(userId, answer.ScoreChange(plus));
    // The places no longer match the scores, but the list is left as it is until the leaders tab
    // is opened.
    _needToSortWinners = true;
    --NumberOfVotes;
}

// The plus flag names the list a vote belongs to, for a cancelled vote too. When a dislike is
// turned into a like, plus and previousWithdrawn are both true: the id is added to the likes and
// removed from the dislikes.
void ContestManager::RecordVote(const std::string& userId, bool plus, bool cancel, bool previousWithdrawn) {
    if (cancel) {
        Withdraw(plus ? likes : dislikes, userId);
        return;
    }
    (plus ? likes : dislikes).push_back({plus, userId});
    if (previousWithdrawn) Withdraw(plus ? dislikes : likes, userId);
}

void ContestManager::ChangeScore(const std::string& userId, int change) {
    int score = 0;
    for (Contestant& contestant : contestants) {
        if (contestant.hardwareId != userId) continue;
        // Adds the change and keeps the new total: 40 with a change of 5 shows 45. The copy in
        // winners keeps the old score until SortWinners or a server answer replaces it.
        score = contestant.score += change;
        leadersScreen->ShowScore(userId, score);
    }
    ContestantDollWindow& window = *Game().contestantDollWindow;
    if (!window.Hidden()) window.Refresh(window.Shows(userId) ? std::to_string(score) : "none");
}

bool ContestManager::CheckLiked(const std::string& userId) const {
    return HasVoteFor(likes, userId);
}

bool ContestManager::CheckDisliked(const std::string& userId) const {
    return HasVoteFor(dislikes, userId);
}

void ContestManager::SortWinners() {
    // The sort is stable, so contestants with equal scores keep their order, yet each still gets a
    // place of their own: scores 7, 9, 9 become 9, 9, 7 with places 1, 2, 3.
    std::ranges::stable_sort(contestants, std::greater(), &Contestant::score);
    int place = 0;
    for (Contestant& contestant : contestants) contestant.place = ++place;
    // After the loop, place equals the number of contestants, or 0 if there are none.
    winners = LeaderboardOf(contestants, place, Game().serverManager->GetHardwareId(), contestData);
    ReInitWinners();
}

void ContestManager::ReInitWinners() {
    // Cleared for a list from the server as well: it replaces the old winners, so a sort still due
    // from earlier votes is dropped.
    _needToSortWinners = false;
    leadersScreen->Rebuild(winners);
}

bool ContestManager::IsPreviewLoadedInWinners(const std::string& url) const {
    return leadersScreen->IsPreviewLoadedInWinners(url);
}

}  // namespace contests

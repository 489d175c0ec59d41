#pragma once

#include <string>
#include <vector>

#include "contests/weekly/Contestant.h"
#include "core/game/Listeners.h"
#include "core/records/ContestData.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace core {
struct FeatureItem;
}  // namespace core

namespace dressup {
class TabPanel;
}  // namespace dressup

namespace contests {

class ContestLeaderboard;
class PairVoting;
class YourCandidateForTheNextContestItem;
struct StatusAnswer;

// The weekly contest and its screen. The server decides the week and the phase: first the player sends a doll and
// collects last week's prize, then she votes for the dolls of others. Answers and timers also arrive while the screen
// is hidden. The pairs are PairVoting's work, and the list of winners is ContestLeaderboard's.
class ContestManager final : public engine::Component,
                             public core::IUpdatableOncePerMinute,
                             public core::IUpdatableOncePerSecond {
public:
    // Start-up calls one of the two.
    void Init(const core::ContestData& data);
    void HideAllButtons();

    // The screen.
    void Show();
    void Hide();
    void OnChooseClick();
    void OnShowInfoClick();
    void SetMyContestantPortraitImage(const engine::Sprite& picture);
    void CheckIndicator();

    // The server.
    void OnServerTimeGotten(std::int64_t serverTime, double serverStartTime, int weekNumber, int contestStatus,
                            int timeNextStatus, int timeNextStatus2);
    void CheckNeedRequestStatus();
    void OnRequestCurrentStatusOK(const std::string& text);
    void OnRequestCurrentStatusError(const std::string& error);
    void SuccessfullySentDollToContest(const std::string& pictureUrl);
    // Negative once the phase is over, or while its end is unknown.
    float SecondsUntilNextStatus() const;
    void UpdateOncePerMinute() override;
    void UpdateOncePerSecond() override {}

    // Prizes. A place before the first group has none.
    static const core::ContestantsRangeGroup* GetGroupData(int place);
    core::RewardData BestReward() const;
    core::RewardData GetMyRewardValue() const;
    void GetReward(const std::vector<core::RewardData>& rewards, const core::FeatureItem* item);

    // Votes.
    void OnOptionChoose(const std::string& userId);
    bool OptionChooseBlock() const;
    void Vote(const std::string& userId, bool plus, bool cancel);
    void Voted(const std::string& userId, bool plus, bool cancel, const std::string& text);
    bool CheckLiked(const std::string& userId) const;
    bool CheckDisliked(const std::string& userId) const;

    // The leaderboard.
    void ReInitWinners();
    bool IsPreviewLoadedInWinners(const std::string& url) const;

    core::ContestData contestData;
    int ContestStatus = 0;  // 0 while dolls are sent in.
    int WeekNumber = 0;     // 0 until the server has told it.
    // The next two changes of phase, on the game clock.
    float TimeNextStatus = 0;
    float TimeNextStatus2 = 0;
    int NumberOfVotes = 0;
    // The next tap on a doll in the cabinet sends her.
    bool ChooseClicked = false;
    std::vector<Contestant> contestants;
    std::vector<Contestant> winners;
    std::vector<ContestantLike> likes;
    std::vector<ContestantLike> dislikes;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnFocus(bool focused) override;

    bool IsVoting() const { return ContestStatus != 0; }
    void RequestServerTime();
    bool PhaseHasPassed() const;
    engine::Routine AskAgainAfterPhase();
    void SetWeek(int week);
    void Close();
    engine::Routine OnSelectTab(std::string name);
    void ShowPanels(bool leaders);
    void UpdateTimeUntilNextStatus();

    void Store(const StatusAnswer& answer);
    bool TurnsPlayerAway(const StatusAnswer& answer);
    void StartCountdown(int seconds);
    void ShowVotingPhase();
    void ShowSubmissionPhase();
    void SetCaptions(const std::string& countdownKey, const std::string& leaderboardKey);

    void RecordVote(const std::string& userId, bool plus, bool cancel, bool previousWithdrawn);
    void ChangeScore(const std::string& userId, int change);
    void SortWinners();

    engine::Ref<engine::Node> somethingNewIndicator;
    engine::Ref<dressup::TabPanel> tabPanel;
    engine::Ref<YourCandidateForTheNextContestItem> myContestantScreen;
    engine::Ref<PairVoting> twoOptionsScreen;
    engine::Ref<ContestLeaderboard> leadersScreen;
    engine::Ref<engine::Text> timeUntilNextStatusText;

    float _timeToReRequestCurrentStatus = 0;  // On the time since start.
    int _myPlace = 0;
    bool _needToShowWinnersTab = false;
    bool _needToSortWinners = false;
    bool sentInUnknownWeek = false;
    engine::RoutineHandle phaseWatch;
};

}  // namespace contests

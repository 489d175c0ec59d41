/*
 * Runs voting as cycles of pairs: two contestants are drawn, shown shortly after one another, and
 * a choice becomes a vote after a pause. ShowNewPair counts the pairs as they come up, and
 * OptionChooseProcessing compares that count with the cycle's length to go on or to show the
 * break. Collecting the reward pays coins and starts the count anew. The waits are routines, and
 * the handle in choice tells the other methods whether a vote is still pending.
 */
#include "contests/weekly/PairVoting.h"

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ContestOptionItem.h"
#include "contests/weekly/ContestRules.h"
#include "contests/weekly/ServerManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/utility/WeightedRandomList.h"
#include "engine/data/Log.h"
#include "engine/ui/Button.h"

namespace contests {
namespace {

using core::Game;

constexpr float CHOICE_SECONDS = 1;
constexpr float SECOND_OPTION_DELAY = 0.15F;
constexpr float SETTLING_SECONDS = 0.5F;
constexpr float SECONDS_PER_HOUR = 3600;

}  // namespace

// Gives no pair when fewer than two candidates remain without the player. poolSize must not exceed
// the number of contestants, or at() throws.
std::optional<std::pair<Contestant, Contestant>> DrawPair(const std::vector<Contestant>& contestants, int poolSize,
                                                          const std::string& playerId, float effectWeight) {
    core::WeightedRandomList<WeightContestantPair> candidates;
    for (int index = 0; index < poolSize; ++index) {
        const Contestant& contestant = contestants.at(index);
        if (contestant.hardwareId != playerId) {
            // The index into contestants is stored because skipping the player shifts the
            // positions: with the player at 1 of 4, the candidates hold 0, 2 and 3.
            candidates.push_back({index, contestant.effectId.empty() ? 1 : effectWeight});
        }
    }
    if (candidates.size() < 2) return std::nullopt;
    const auto order = candidates.GetShuffledList();
    return std::pair(contestants[order[0].ContestantID], contestants[order[1].ContestantID]);
}

ENGINE_COMPONENT(PairVoting);

void PairVoting::OnBind() {
    options = Require("options");
    contestOptionItem1 = Require<ContestOptionItem>("contestOptionItem1");
    contestOptionItem2 = Require<ContestOptionItem>("contestOptionItem2");
    noPairPanel = Require("noPairPanel");
    optionsChooseBreakWindow = Require("optionsChooseBreakWindow");
    optionsChooseBreakWindowRewardLayer = Require("optionsChooseBreakWindowRewardLayer");
    optionsChooseProgressBG = Require("optionsChooseProgressBG");
    optionsChooseProgressFill = Require("optionsChooseProgressFill");
}

void PairVoting::OnCreate() {
    Require<engine::Button>("cycleRewardButton")->onClick.Subscribe(this, &PairVoting::OnGetRewardForOptionChooseClick);
}

void PairVoting::Continue() {
    // A pending choice brings up the next pair or the break itself, so none may be started here.
    if (choice.IsRunning()) return;
    if (_currentPairNumber == 0) {
        ResetOptionsChoose();
    } else if (noPairPanel->ActiveSelf()) {
        // The count is kept, so a cycle that ran dry after three pairs goes on with its fourth.
        ShowNewPair();
    }
}

void PairVoting::ResetOptionsChoose() {
    _currentPairNumber = 0;
    ShowProgress();
    ShowNewPair();
    optionChooseBlock = false;
}

void PairVoting::ShowNewPair() {
    const ContestManager& contest = *Game().contestManager;
    const int poolSize =
        PairPoolSize(static_cast<int>(contest.contestants.size()), contest.SecondsUntilNextStatus() / SECONDS_PER_HOUR);
    const auto pair = DrawPair(contest.contestants, poolSize, Game().serverManager->GetHardwareId(),
                               contest.contestData.contestantWithEffectWeight);
    ShowOnly(pair ? options : noPairPanel);
    if (!pair) {
        // No second doll will follow to open the lock, so it has to be opened here.
        SetLocked(false);
        return;
    }
    ++_currentPairNumber;
    contestOptionItem1->SetData(pair->first.pictureURL, pair->first.hardwareId, pair->first.effectId);
    StartRoutine(ShowSecondOption(pair->second));
}

// Takes a copy, since the caller's pair is gone when the routine resumes. The lock opens 0.15 +
// 0.5 = 0.65 seconds after the first doll appears.
engine::Routine PairVoting::ShowSecondOption(Contestant contestant) {
    co_await engine::Seconds(SECOND_OPTION_DELAY);
    contestOptionItem2->SetData(contestant.pictureURL, contestant.hardwareId, contestant.effectId);
    co_await engine::Seconds(SETTLING_SECONDS);
    // A quick player may have chosen already, and then the lock is that choice's.
    if (!choice.IsRunning()) SetLocked(false);
}

void PairVoting::OnOptionChoose(const std::string& userId) {
    engine::Log("Hey " + userId);
    choice = StartRoutine(OptionChooseProcessing(userId));
}

engine::Routine PairVoting::OptionChooseProcessing(std::string userId) {
    SetLocked(true);
    optionChooseBlock = true;
    ShowProgress();
    co_await engine::Seconds(CHOICE_SECONDS);

    Game().contestManager->Vote(userId, true, false);
    const engine::Vec2 fill = optionsChooseProgressFill->Size();
    engine::Log("Hey ({:.2f}, {:.2f})", fill.x, fill.y);
    // The count includes the pair just voted on: with 5 in a cycle, choices 1 to 4 bring a new
    // pair and the fifth brings the break.
    if (_currentPairNumber < Game().contestManager->contestData.pairNumberInCycle) {
        ShowNewPair();
        optionChooseBlock = false;
    } else {
        SetLocked(false);
        ShowOnly(optionsChooseBreakWindow);
        Game().audioManager->PlayWinSound();
    }
}

void PairVoting::OnGetRewardForOptionChooseClick() {
    Game().audioManager->PlayCoin();
    Game().AddMoney(Game().contestManager->contestData.likeWorth);
    Game().Save();
    // Must come before the new cycle: if no pair is found, ShowNewPair opens the lock at once, and
    // locking after that would leave it shut.
    SetLocked(true);
    ResetOptionsChoose();
}

void PairVoting::ShowProgress() {
    const float share = static_cast<float>(_currentPairNumber) /
                        static_cast<float>(Game().contestManager->contestData.pairNumberInCycle);
    const engine::Vec2 full = optionsChooseProgressBG->Size();
    optionsChooseProgressFill->SetSize(share > 0 ? engine::Vec2(full.x * share, full.y) : engine::Vec2(0, 0));
}

void PairVoting::ShowOnly(const engine::Ref<engine::Node>& panel) {
    for (const auto& each : {options, noPairPanel, optionsChooseBreakWindow}) each->SetActive(each == panel);
    optionsChooseBreakWindowRewardLayer->SetActive(panel == optionsChooseBreakWindow);
}

// A pair may also come up behind the editor, whose lock is not this panel's to open.
void PairVoting::SetLocked(bool value) {
    // An unlock passes only if this panel had locked before, while a lock always passes.
    if (std::exchange(holdsLock, value) || value) Game().SetFrozen(value);
}

}  // namespace contests

#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "contests/weekly/Contestant.h"
#include "engine/scene/Component.h"

namespace contests {

class ContestOptionItem;

// A candidate for a pair.
struct WeightContestantPair {
    int ContestantID = 0;  // Its index among the contestants.
    double weight = 1;

    double Weight() const { return weight; }
};

// Two dolls of other players from among the first `poolSize`, where one with an effect has that weight against 1.
std::optional<std::pair<Contestant, Contestant>> DrawPair(const std::vector<Contestant>& contestants, int poolSize,
                                                          const std::string& playerId, float effectWeight);

// The panel of the voting phase: pair after pair of dolls to choose from, and coins after every cycle of them.
// It holds the game's input lock from a choice until the next pair stands, or until it is clear that none will.
class PairVoting final : public engine::Component {
public:
    // For fresh contestants: begins a cycle, or finds a pair for one that ran out of them.
    void Continue();
    void EndCycle() { _currentPairNumber = 0; }

    void ResetOptionsChoose();
    void ShowNewPair();
    void OnOptionChoose(const std::string& userId);
    void OnGetRewardForOptionChooseClick();
    // From a choice until the next pair, and all through the break.
    bool OptionChooseBlock() const { return optionChooseBlock; }

private:
    void OnBind() override;
    void OnCreate() override;
    engine::Routine OptionChooseProcessing(std::string userId);
    engine::Routine ShowSecondOption(Contestant contestant);
    void ShowProgress();
    void ShowOnly(const engine::Ref<engine::Node>& panel);
    void SetLocked(bool value);

    engine::Ref<engine::Node> options;
    engine::Ref<ContestOptionItem> contestOptionItem1;
    engine::Ref<ContestOptionItem> contestOptionItem2;
    engine::Ref<engine::Node> noPairPanel;
    engine::Ref<engine::Node> optionsChooseBreakWindow;
    engine::Ref<engine::Node> optionsChooseBreakWindowRewardLayer;
    engine::Ref<engine::Node> optionsChooseProgressBG;
    engine::Ref<engine::Node> optionsChooseProgressFill;

    int _currentPairNumber = 0;
    bool optionChooseBlock = false;
    bool holdsLock = false;
    engine::RoutineHandle choice;
};

}  // namespace contests

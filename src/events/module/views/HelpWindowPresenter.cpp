/*
 * Fills two displays from the event's stages before the window is shown. The rewards of all stages
 * are pooled for the list of small ones, while the animated prize comes from the last stage alone.
 * The back button just raises ToHome, so closing is left to whoever listens.
 */
#include "events/module/views/HelpWindowPresenter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/module/views/RewardSpineAnimContainerView.h"
#include "events/module/views/RewardsContainerView.h"

namespace events {

ENGINE_COMPONENT(HelpWindowPresenter);

void HelpWindowPresenter::OnBind() {
    backButton = Require<engine::Button>("backButton");
    taskMessage = Require<engine::Text>("taskMessage");
    sampleElementTaskMessage = Require<engine::Text>("sampleElementTaskMessage");
    skeletonPlaceBigGroup = Require<RewardSpineAnimContainerView>("skeletonPlaceBigGroup");
    rewardsContainer = Require<RewardsContainerView>("rewardsContainer");
}

void HelpWindowPresenter::OnCreate() {
    backButton->onClick.Subscribe(this, [this] { OnWindowAction.Raise(WindowAction::ToHome); });
}

void HelpWindowPresenter::OpenWindow(const std::vector<TaskStageData>& stages, Connector& connector) {
    rewardsContainer->Init(RewardsWithMode(GetTotalRewards(stages), ItemViewMode::SpriteSmall), connector);
    ShowMainPrize(stages, connector);
    SetActive(true);
}

// Joins the rewards in stage order, repeats included, and leaves merging them to SummedByItem. No
// stages give it an empty list.
std::vector<RewardData> HelpWindowPresenter::GetTotalRewards(const std::vector<TaskStageData>& stages) {
    std::vector<RewardData> all;
    for (const TaskStageData& stage : stages) all.insert(all.end(), stage.Rewards.begin(), stage.Rewards.end());
    return SummedByItem(all);
}

// Relies on the main prize being in the last stage. If that stage has several SpineBig rewards,
// the first is shown; if it has none, the place is left untouched.
void HelpWindowPresenter::ShowMainPrize(const std::vector<TaskStageData>& stages, Connector& connector) {
    if (stages.empty()) return;
    const auto animated = RewardsWithMode(stages.back().Rewards, ItemViewMode::SpineBig);
    if (!animated.empty()) skeletonPlaceBigGroup->Init(animated.front(), connector);
}

}  // namespace events

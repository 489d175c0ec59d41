/*
 * Declares a window that gets its stages and connector anew at each opening and keeps neither as a
 * field. What it shows is worked out on opening, so changed stages appear only after another
 * OpenWindow.
 */
#pragma once

#include "engine/scene/Component.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/views/WindowAction.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace events {

class RewardsContainerView;
class RewardSpineAnimContainerView;

// Explains the event, and shows all that it pays around the last stage's animated prize.
class HelpWindowPresenter final : public engine::Component {
public:
    // An empty list of stages is allowed: the main prize is then skipped, and the window still
    // opens.
    void OpenWindow(const std::vector<TaskStageData>& stages, Connector& connector);
    void CloseWindow() { SetActive(false); }

    WindowEventAction OnWindowAction;

private:
    void OnBind() override;
    void OnCreate() override;

    static std::vector<RewardData> GetTotalRewards(const std::vector<TaskStageData>& stages);
    void ShowMainPrize(const std::vector<TaskStageData>& stages, Connector& connector);

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> taskMessage;
    engine::Ref<engine::Text> sampleElementTaskMessage;
    engine::Ref<RewardSpineAnimContainerView> skeletonPlaceBigGroup;
    engine::Ref<RewardsContainerView> rewardsContainer;
};

}  // namespace events

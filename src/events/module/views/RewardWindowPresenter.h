#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/views/WindowAction.h"

namespace engine {
class Button;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace events {

class RewardsContainerView;
class RewardSpineAnimContainerView;

// A reached stage's rewards, hidden in a prize that the player taps open. Once it is open, either button takes them;
// leaving before that keeps the stage for later.
class RewardWindowPresenter final : public engine::Component {
public:
    static constexpr std::string_view ANIMATION_PRIZE_IDLE = "prize_idle";
    static constexpr std::string_view ANIMATION_PRIZE_TOUCH = "prize_touch";

    void OpenWindow(const TaskStageData& stage, Connector& connector);
    void CloseWindow();

    WindowEventTaskAction OnWindowGetRewardAction;  // With whether the rewards are taken.
    WindowSfxEventAction OnWindowSfxAction;

private:
    void OnBind() override;
    void OnCreate() override;

    void GenerateRewards(Connector& connector);
    void ShowBigReward(Connector& connector);
    void OpenPrize();
    void OnPrizeOpened();
    void StopListeningToPrize();
    void Leave(SfxType sound);

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> rewardAnimClickButton;
    engine::Ref<engine::Button> getRewardButton;
    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    engine::Ref<RewardsContainerView> smallRewardContainerSmallGroup;
    engine::Ref<RewardsContainerView> smallRewardContainerBigGroup;
    engine::Ref<RewardSpineAnimContainerView> skeletonPlaceBigGroup;
    engine::Ref<engine::Image> imagePlaceBigGroup;
    engine::Ref<engine::Node> takeRewardsPanel;
    engine::Ref<engine::Node> takeRewardsPanelSmallGroup;
    engine::Ref<engine::Node> takeRewardsPanelBigGroup;

    bool rewardTaken = false;  // The prize has opened.
    TaskStageData level;
};

}  // namespace events

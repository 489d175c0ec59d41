#pragma once

#include "engine/async/Event.h"
#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/config/ConfigTaskData.h"
#include "events/module/views/UiExtensions.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace events {

class RewardsContainerView;

// One stage of the progress window. Its bar fills from what the player saw last. Its gift opens the reward of a
// reached stage, and before that offers a peek at it.
//
// Layout: "activeTaskSprite" for the row being worked on, "activeGetRewardObjectSprite" for a reached stage's gift.
class ProgressLevelElement final : public engine::Component {
public:
    static constexpr float PROGRESS_ANIMATION_TIME = 0.5F;

    void Init(const TaskStageData& shownStage, int viewed, int actual, bool isActive, bool isTaken,
              engine::Ref<Connector> host);
    void ClosePopups() { rewardPanel->SetActive(false); }
    const TaskStageData& Stage() const { return stage; }

    engine::Event<ProgressLevelElement&> OnOpenRewardPopup;
    engine::Event<ProgressLevelElement&, bool> OnClickTask;  // With whether the stage is reached.

private:
    // A bar's animation that waits for the row to be shown.
    struct ProgressAnimData {
        bool WasActive = false;
        int Last = 0;
        int Actual = 0;
    };

    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;

    void ShowProgress(int viewed, int actual);
    engine::Routine FillBar(float from, float to);
    void OnGetRewardsClick();

    engine::Ref<engine::Text> noLabel;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressBarValueLabel;
    engine::Ref<engine::Button> gotoTaskButton;
    engine::Ref<engine::Button> getRewardsButton;
    engine::Ref<engine::Node> completedMarker;
    engine::Ref<engine::Node> takeRewardedMarker;
    engine::Ref<engine::Node> rewardPanel;
    engine::Ref<RewardsContainerView> rewardsContainer;
    OverridableImage activeTaskImage;
    engine::Sprite activeTaskSprite;
    OverridableImage activeGetRewardObjectImage;
    engine::Sprite activeGetRewardObjectSprite;

    bool isTaskCompleted = false;
    bool isRewardTakenComplete = false;
    TaskStageData stage;
    engine::Ref<Connector> connector;
    ProgressAnimData progressAnimData;
};

}  // namespace events

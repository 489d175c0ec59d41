#pragma once

#include "contests/challenges/Challenges.h"
#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace contests {

// Shows the day's challenge with its reward, and counts down to the next one. The cabinet's challenge button opens
// it; DailyChallengesManager keeps it up to date, shown or not.
class DailyChallengeWindow final : public core::BaseWindow {
public:
    // Waits behind the cabinet's preloader until the catalogue is there.
    void Show() override;

    void UpdateViewOnNewChallenge();
    void UpdateChallengeProgressText();
    void UpdateTimers();

private:
    void OnBind() override;
    void OnCreate() override;
    void _init() override;
    void ShowGoal(ChallengeType type);

    engine::Ref<engine::Text> captionText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> nextTimerText;
    engine::Ref<engine::Text> challengeProgressText;
    engine::Ref<engine::Node> progressPlate;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Node> inProgressContainer;
    engine::Ref<engine::Node> completedContainer;
    engine::Ref<engine::Node> petPatInstructionAnimationObject;
};

}  // namespace contests

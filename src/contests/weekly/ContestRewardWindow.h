#pragma once

#include <optional>

#include "core/configuration/ISettableConfiguration.h"
#include "core/records/ContestData.h"
#include "core/windows/BaseWindow.h"

namespace core {
struct FeatureItem;
}  // namespace core

namespace contests {

class AlternativeRewardViewInContestRewardWindow;
class MainContestRewardViewInContestRewardWindow;

// Presents the prize for the player's place in the last contest. It is paid as the window opens.
class ContestRewardWindow final : public core::BaseWindow, public core::ISettableConfiguration {
public:
    using BaseWindow::Show;
    void Show(const core::RewardData& reward);
    void Hide() override;
    void OnAlternativeRewardAnimationComplete();
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;
    void _init() override;

    engine::Ref<MainContestRewardViewInContestRewardWindow> mainRewardView;
    engine::Ref<AlternativeRewardViewInContestRewardWindow> alternativeRewardView;
    const core::FeatureItem* featureItemReward = nullptr;
    std::optional<core::RewardData> alternativeReward;
};

}  // namespace contests

#pragma once

#include "core/configuration/ISettableConfiguration.h"
#include "core/windows/BaseWindow.h"

namespace contests {

class ContestRewardViewInContestInfoWindow;

// Explains the contest and shows its best prize.
class ContestInfoWindow final : public core::BaseWindow, public core::ISettableConfiguration {
public:
    void Show() override;
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void _init() override;

    engine::Ref<ContestRewardViewInContestInfoWindow> rewardView;
};

}  // namespace contests

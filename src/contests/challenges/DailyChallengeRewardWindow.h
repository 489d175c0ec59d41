#pragma once

#include "core/windows/BaseWindow.h"
#include "engine/data/DateTime.h"

namespace engine {
class Text;
}  // namespace engine

namespace contests {

// Cheers for a met challenge. Each showing pays once: when it is closed in any way, or when the game quits.
class DailyChallengeRewardWindow final : public core::BaseWindow {
public:
    void Show() override;
    void Hide() override;
    void GetReward(int amount);

private:
    void OnBind() override;
    void _init() override;
    void OnQuit() override { PayIfOwed(); }
    void PayIfOwed();

    engine::Ref<engine::Node> mainContainer;
    engine::Ref<engine::Text> rewardAmoundText;
    bool rewardGotten = true;  // Nothing is owed before the first showing.
    // Of the challenge that was met, since midnight may bring another while the window is open.
    int earnedAmount = 0;
    engine::DateTime earnedAt;
};

}  // namespace contests

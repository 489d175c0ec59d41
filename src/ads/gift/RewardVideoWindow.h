#pragma once

#include "core/game/Listeners.h"
#include "core/windows/BaseWindow.h"
#include "engine/data/DateTime.h"

namespace engine {
class Text;
}  // namespace engine

namespace core {
class LocalizableText;
}  // namespace core

namespace ads {

// Gives a few coins and diamonds every two hours, and counts down to the next time. Despite its name it shows no video.
class RewardVideoWindow final : public core::BaseWindow, public core::IUpdatableOncePerSecond {
public:
    static constexpr int REWARD_INTERVAL = 7200;  // Seconds.

    // By the save. A time that cannot be read has long passed; one more than an interval ahead is brought back to an
    // interval from now, and saved.
    static engine::DateTime NextGiftTime();

    void Show() override;
    void Hide() override;
    void UpdateOncePerSecond() override;

private:
    static constexpr int rewardCoinAmount = 30;
    static constexpr int rewardDiamondAmount = 5;

    void OnBind() override;
    void OnCreate() override;
    void _init() override;
    void OnGetButtonClick();
    void OnRewarded();
    void Pay();

    engine::Ref<engine::Node> getButton;
    engine::Ref<engine::Node> timerContainer;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> rewardCoinAmoundText;
    engine::Ref<engine::Text> rewardDiamondAmoundText;
    engine::Ref<core::LocalizableText> caption;
    engine::DateTime dateTime;
    bool paymentQueued = false;
};

}  // namespace ads

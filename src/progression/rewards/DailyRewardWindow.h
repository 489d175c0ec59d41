#pragma once

#include <array>
#include <vector>

#include "core/game/Listeners.h"
#include "core/windows/BaseWindow.h"
#include "engine/data/DateTime.h"

namespace engine {
class Text;
}  // namespace engine

namespace progression {

class DailyRewardItem;

// Offers today's reward of the streak and counts down to the next one. Missing a day starts the streak again.
class DailyRewardWindow final : public core::BaseWindow, public core::IUpdatableOncePerSecond {
public:
    static constexpr int MAX_DAY = 6;
    static constexpr std::array<int, MAX_DAY> REWARDS{15, 30, 45, 60, 75, 100};
    static constexpr std::array<int, MAX_DAY> DIAMOND_REWARDS{0, 1, 2, 3, 4, 5};

    // The cabinet's button asks for attention until today's reward is taken.
    void CheckRewardAvailable();

    void Show() override;
    void Hide() override;
    void ReInit();
    void UpdateOncePerSecond() override;
    void OnGetRewardClick();

private:
    void OnBind() override;
    void OnCreate() override;
    void _init() override;

    void ShowDays(bool takenToday);
    void ShowOffer();

    engine::Ref<engine::Node> rewardAvailableIndicator;
    std::vector<engine::Ref<DailyRewardItem>> items;
    engine::Ref<engine::Node> getRewardButton;
    engine::Ref<engine::Node> timerContainer;
    engine::Ref<engine::Node> onlyCoinsButtonDescription;
    engine::Ref<engine::Node> coinsAndDiamondsButtonDescription;
    engine::Ref<engine::Text> getRewardButtonAmountText;
    engine::Ref<engine::Text> getRewardButtonAmountText2;
    engine::Ref<engine::Text> getRewardButtonDiamondAmountText;
    engine::Ref<engine::Text> timerText;

    int day = 0;
    engine::DateTime tomorrow;  // The midnight that the countdown runs to.
};

}  // namespace progression

#pragma once

#include <optional>
#include <vector>

#include "engine/data/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
struct PointerEvent;
}  // namespace engine

namespace core {
class AnimatedObject;
}  // namespace core

namespace dressup {

// The counters of coins and diamonds, and the animations that show a change. It only shows: a caller changes the
// balance first and then passes the one from before. However an animation ends, the counters end on the true balances.
//
// The panel rests at the top centre of the cabinet and of the editor, and comes in front of the windows for a reward.
//
// Layout: "coinIconTemplate" and "diamondIconTemplate", each with its own flight.
class MoneyPanel final : public engine::Component {
public:
    void UpdateMoneyText(int coins);
    void UpdateDiamondText(int diamonds);

    // These two block input while their icons fly.
    void PlayGetCoinsAnimation(int before, std::optional<int> icons = {});
    void PlayGetDiamondsAnimation(int before, std::optional<int> icons = {});
    void PlayCoinsDecreaseAnimation(int before);
    void PlayCoinPulsation(float duration, int pulses);
    engine::Routine PlayCoinPulsation1(float duration, int pulses, float amplitude);
    // A coin flies from that node of the world to the counter. It stops every other animation of the panel.
    void CreateFlyingCoinAnimation(const engine::Node& spot, int before);

private:
    using Counter = engine::Ref<engine::Text>;

    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;

    engine::Routine PlayReward(engine::Template icon, Counter counter, int before, std::optional<int> icons);
    engine::Routine PlayGetCoinsAnimation(engine::Template icon, Counter counter, int before, int after,
                                          std::optional<int> icons);
    engine::Routine PlayCoinIncreaseAnimation(Counter counter, int before, int after, int steps, float interval);
    engine::Routine PlayCoinDecreaseAnimation(Counter counter, int before, int steps, float interval);
    engine::Routine PlayFlyingCoinAnimation(int before);

    void Play(engine::Routine routine);
    void StopAnimations();
    void DestroyIcons();
    void LaunchFlyingCoin();
    void SetBlocking(bool blocking);
    static void PassTapToGarbage(const engine::PointerEvent& event);
    int BalanceOf(const Counter& counter) const;

    Counter moneyText;
    Counter diamondText;
    engine::Ref<engine::Node> block;
    engine::Ref<engine::Node> Coin;
    engine::Ref<engine::Node> Diamond;
    engine::Ref<engine::Image> flyingCoin;
    engine::Template coinIconTemplate;
    engine::Template diamondIconTemplate;
    engine::Ref<engine::Node> coinAnimationContainer;
    engine::Ref<core::AnimatedObject> dustAnimation;

    int oldMoney = 0;
    int oldDiamonds = 0;
    engine::Vec3 coinStartScale{1, 1, 1};
    engine::Color moneyTextColor;
    std::vector<engine::Ref<engine::Node>> animatedCoins;
    std::vector<engine::RoutineHandle> animations;
    engine::Ref<engine::Node> restingParent;
    int restingIndex = 0;
};

}  // namespace dressup

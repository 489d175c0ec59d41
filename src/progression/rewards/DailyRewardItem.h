/*
 * Declares the tile that the daily reward window fills in for each day, along with the status that
 * selects its look.
 */
#pragma once

#include <string>

#include "core/configuration/ISettableConfiguration.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace progression {

// The sign tells where the tile's day lies from the current one: before it, on it or after it.
enum class DayStatus { Passed = -1, Today = 0, Coming = 1 };

// One day's tile in the daily reward window.
//
// Layout: "passedCard", "todayCard" and "comingCard", the sprites of its card.
class DailyRewardItem final : public engine::Component, public core::ISettableConfiguration {
public:
    // `dayNumber` counts from 0.
    void Init(std::string caption, DayStatus dayStatus, int dayNumber);
    // For today's tile once its reward is taken. Call it after Init, which ticks passed days only.
    void SetGotten();
    void SetRewardAmount(int amount);
    // An amount of 0 or less hides the diamond part of the tile.
    void SetDiamondRewardAmount(int amount);

    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;

    // One of these three goes onto the card at each Init, by status.
    engine::Sprite passedCard;
    engine::Sprite todayCard;
    engine::Sprite comingCard;

    engine::Ref<engine::Node> gottenCheckMark;
    engine::Ref<engine::Node> rays;
    engine::Ref<engine::Text> dayNumberText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> diamondRewardAmountText;
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> selectFrame;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::Image> diamondImage;
};

}  // namespace progression

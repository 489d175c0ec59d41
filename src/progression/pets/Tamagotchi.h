#pragma once

#include <memory>
#include <vector>

#include "core/utility/Initializable.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace core {
struct AdditionalDollData;
class AnimatedObject;
struct DollData;
}  // namespace core

namespace dressup {
class DollPlace;
class FeatureItemButton;
class SwellOnClick;
}  // namespace dressup

namespace progression {

class HungerBar;

// Looks after the pets. Beside the edited doll's pet it shows a mood cloud and a hunger bar, feeds the pet and pays
// the diamond for filling it up. In the cabinet it sets the places' mood badges and counts the tokens that pets hold.
//
// Layout: "petMoodIcons", from starving to full.
class Tamagotchi final : public core::Initializable {
public:
    static constexpr int MAX_PET_TOKENS = 4;
    static constexpr int STARVATION_TIME = 172800;  // Seconds from full to starving.
    static constexpr int GET_DIAMOND_COOLDOWN = 14400;
    static constexpr int GET_DIAMOND_AMOUNT = 1;

    static inline int occupiedTokens = 0;

    static float CalculateCurrentHunger(const core::AdditionalDollData& care);
    // The game-clock time at which the doll's pet gets that hungry: 0 when it is already, and -1 without a pet.
    static float PetHungerTime(const core::DollData& dollData, int hunger);
    engine::Sprite GetRequiredMoodSprite(float hunger) const;

    void CheckPetOnStart(dressup::DollPlace& dollPlace, bool checkOccupied) const;
    // Counts the occupied tokens afresh.
    void CheckPetDolls() const;

    // Turns to the pet of that care record.
    void ReInit(std::shared_ptr<core::AdditionalDollData> care);
    // A full pet refuses once, and then gives in.
    bool FeedEnabled();
    void Feed(int amount);
    void ShowFlyingIconAnimation(dressup::FeatureItemButton& fiButton);
    void CheckCloudShow();
    bool CanGetDiamond() const;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void _init() override;

    void HideHungerBarIfRequired(float delay);
    void PayDiamondIfFull();
    engine::Routine PlayFeedReaction();
    engine::Routine FlyToPet(engine::Ref<engine::Node> food);
    void DestroyFlyingItem();

    std::vector<engine::Sprite> petMoodIcons;
    engine::Ref<engine::Button> cloud;
    engine::Ref<engine::Image> cloudImageHunger;
    engine::Ref<HungerBar> hungerBar;
    engine::Ref<core::AnimatedObject> eatingAnimation;
    engine::Ref<dressup::SwellOnClick> swellOnClick;  // On the pet itself.
    engine::Ref<engine::Node> flyingItem;

    std::shared_ptr<core::AdditionalDollData> additionalDollData;  // The very record of the save.
    float previoustHungerValue = 0;
    float currentHungerValue = 0;
    bool refusedToEat = false;
};

}  // namespace progression

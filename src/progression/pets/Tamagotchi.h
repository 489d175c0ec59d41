#pragma once

#include "engine/scene/Component.h"

namespace core {
struct AdditionalDollData;
struct DollData;
}  // namespace core

namespace dressup {
class DollPlace;
class FeatureItemButton;
}  // namespace dressup

namespace progression {

// TODO
class Tamagotchi final : public engine::Component {
public:
    static inline int occupiedTokens = 0;

    void ReInit(const std::shared_ptr<core::AdditionalDollData>& /*careRecord*/) {}
    void CheckPetDolls() {}
    void CheckPetOnStart(dressup::DollPlace& /*place*/, bool /*checkOccupied*/) {}
    float PetHungerTime(const core::DollData& /*doll*/, int /*hunger*/) const { return -1; }
    bool FeedEnabled() { return true; }
    void Feed(int /*amount*/) {}
    void CheckCloudShow() {}
    void ShowFlyingIconAnimation(dressup::FeatureItemButton& /*tile*/) {}
};

}  // namespace progression

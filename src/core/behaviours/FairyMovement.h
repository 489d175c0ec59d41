#pragma once

#include "core/behaviours/OptionalScript.h"

namespace core {

// Lets the doll float like a fairy and beat her wings. For a photo she holds still with her wings spread.
//
// Layout: "speed", "amplitude", "wingCategory", "wingSpeed", "minWingAmplitude".
class FairyMovement final : public OptionalScript {
public:
    void Reset();

private:
    void Configure(engine::Settings& settings) override;
    void OnStart() override;
    void OnUpdate() override;
    void Pose(float time);
    void BeatWings(float time);

    float speed = 1;
    float amplitude = 0.5F;
    std::string wingCategory;
    float wingSpeed = 1;
    float minWingAmplitude = 0.5F;
    engine::Ref<engine::Node> wings;
    engine::Vec3 startPosition;
};

}  // namespace core

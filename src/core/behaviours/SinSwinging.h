#pragma once

#include "core/behaviours/SinWave.h"
#include "engine/scene/Component.h"

namespace core {

// Bobs its node up and down.
//
// Layout: the fields of SinWave, and "timeOffset".
class SinSwinging final : public engine::Component {
private:
    void Configure(engine::Settings& settings) override;
    void OnStart() override;
    void OnUpdate() override;

    SinWave wave;
    float timeOffset = 0;
    float startYPos = 0;
};

}  // namespace core

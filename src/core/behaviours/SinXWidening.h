#pragma once

#include "core/behaviours/SinWave.h"
#include "engine/scene/Component.h"

namespace core {

// Makes its node wider and narrower.
//
// Layout: the fields of SinWave.
class SinXWidening final : public engine::Component {
private:
    void Configure(engine::Settings& settings) override;
    void OnStart() override;
    void OnUpdate() override;

    SinWave wave;
    float startXScale = 1;
};

}  // namespace core

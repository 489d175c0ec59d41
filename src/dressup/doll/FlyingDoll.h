#pragma once

#include "engine/scene/Component.h"

namespace dressup {

// Bobs its node up and down.
//
// Layout: "amplitude" (world units), "speed" (radians a second).
class FlyingDoll final : public engine::Component {
private:
    void Configure(engine::Settings& settings) override;
    void OnStart() override { startPosition = GetNode().Position(); }
    void OnUpdate() override;

    engine::Vec3 startPosition;
    float amplitude = 0;
    float speed = 0;
};

}  // namespace dressup

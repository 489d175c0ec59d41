#pragma once

#include "engine/scene/Component.h"

namespace core {

// Now and then turns its node to a random angle.
//
// Layout: "minInterval", "maxInterval", "speed" (degrees a second), "minTurning", "maxTurning".
class RandomRotatingInRange final : public engine::Component {
private:
    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnUpdate() override;
    void OnDisable() override;
    void Rest();

    float minInterval = 0;
    float maxInterval = 0;
    float speed = 0;
    float minTurning = 0;
    float maxTurning = 0;
    float startTurning = 0;
    float nextTurn = 0;
    float currentGoal = 0;
    bool turning = false;
};

}  // namespace core

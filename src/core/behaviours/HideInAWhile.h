#pragma once

#include "engine/scene/Component.h"

namespace core {

// Hides its node a while after it was shown.
//
// Layout: "lifeInterval".
class HideInAWhile final : public engine::Component {
public:
    // Shows the node for a whole interval from now.
    void Restart();

private:
    void Configure(engine::Settings& settings) override;
    void OnEnable() override { Restart(); }
    void OnUpdate() override;

    float lifeInterval = 2;
    float timeToHide = 0;
};

}  // namespace core

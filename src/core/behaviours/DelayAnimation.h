#pragma once

#include "engine/scene/Component.h"

namespace core {

// Starts its node's animation a while after the node is shown.
//
// Layout: "delay".
class DelayAnimation final : public engine::Component {
private:
    void Configure(engine::Settings& settings) override;
    void OnEnable() override;

    float delay = 1;
};

}  // namespace core

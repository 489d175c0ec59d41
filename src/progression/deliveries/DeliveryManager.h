#pragma once

#include "core/game/Listeners.h"

namespace progression {

// TODO
class DeliveryManager final : public engine::Object, public core::IUpdatableOncePerSecond {
public:
    void UpdateOncePerSecond() override {}
};

}  // namespace progression

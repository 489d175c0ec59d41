#pragma once

#include "core/game/Listeners.h"
#include "engine/data/DateTime.h"

namespace progression {

// TODO
class DeliveryManager final : public engine::Object, public core::IUpdatableOncePerSecond {
public:
    static bool DeliveryAvailable() { return true; }
    static bool isBeingDelivered(std::string_view /*itemName*/) { return false; }
    static engine::DateTime GetDeliveryTime(std::string_view /*itemName*/) { return {}; }
    void UpdateOncePerSecond() override {}
};

}  // namespace progression

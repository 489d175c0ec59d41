#pragma once

#include "engine/data/DateTime.h"
#include "engine/scene/Component.h"

namespace core {
struct FeatureItem;
}  // namespace core

namespace progression {

// TODO
class StartDeliveryWindow final : public engine::Component {
public:
    void StartDelivery() {}

    const core::FeatureItem* item = nullptr;
    std::function<void(engine::DateTime)> OnStartDelivery;
};

}  // namespace progression

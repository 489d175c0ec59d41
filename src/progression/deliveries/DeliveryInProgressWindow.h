#pragma once

#include "engine/scene/Component.h"

namespace core {
struct FeatureItem;
}  // namespace core

namespace progression {

// TODO
class DeliveryInProgressWindow final : public engine::Component {
public:
    void Show(const core::FeatureItem* /*item*/) {}
};

}  // namespace progression

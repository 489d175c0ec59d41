#pragma once

#include "core/configuration/ISettableConfiguration.h"
#include "engine/scene/Component.h"

namespace progression {

// One slot of the pet tokens window: a token or an empty place, with a tick for a token that a pet holds.
class PermitVisualizationItem final : public engine::Component, public core::ISettableConfiguration {
public:
    void ShowActive();
    void ShowPassive();
    void ShowCheck(bool show);
    // Switching one of these two on switches the other off.
    void ShowDeliveryPossible(bool show);
    void ShowDeliveryInProgress(bool show);

    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    engine::Ref<engine::Node> activeImage;
    engine::Ref<engine::Node> passiveImage;
    engine::Ref<engine::Node> checkIcon;
    engine::Ref<engine::Node> deliveryPossibleIcon;
    engine::Ref<engine::Node> deliveryInProgressIcon;
};

}  // namespace progression

/*
 * Shows the state of one slot by switching its child nodes on and off. It keeps no state of its
 * own, so what is shown follows from the last calls.
 */
#include "progression/pets/PermitVisualizationItem.h"

#include "core/configuration/GameConfiguration.h"
#include "engine/ui/Image.h"

namespace progression {

ENGINE_COMPONENT(PermitVisualizationItem);

void PermitVisualizationItem::OnBind() {
    activeImage = Require("activeImage");
    passiveImage = Require("passiveImage");
    checkIcon = Require("checkIcon");
    deliveryPossibleIcon = Require("deliveryPossibleIcon");
    deliveryInProgressIcon = Require("deliveryInProgressIcon");
}

void PermitVisualizationItem::SetConfiguration(const core::GameConfiguration& configuration) {
    // An icon node without an Image is passed over and keeps its look, while the node itself must
    // exist.
    if (const auto image = deliveryPossibleIcon->Get<engine::Image>()) {
        image->SetSprite(configuration.buttonClock);
    }
    if (const auto image = deliveryInProgressIcon->Get<engine::Image>()) {
        image->SetSprite(configuration.buttonDelivery);
    }
}

void PermitVisualizationItem::ShowActive() {
    activeImage->SetActive(true);
    passiveImage->SetActive(false);
}

void PermitVisualizationItem::ShowPassive() {
    activeImage->SetActive(false);
    passiveImage->SetActive(true);
}

void PermitVisualizationItem::ShowCheck(bool show) {
    checkIcon->SetActive(show);
}

void PermitVisualizationItem::ShowDeliveryPossible(bool show) {
    deliveryPossibleIcon->SetActive(show);
    if (show) {
        // Only switching on touches the other icon. Passing false to both methods therefore hides
        // both, which is how a slot gets no delivery mark at all.
        deliveryInProgressIcon->SetActive(false);
    }
}

void PermitVisualizationItem::ShowDeliveryInProgress(bool show) {
    deliveryInProgressIcon->SetActive(show);
    if (show) {
        deliveryPossibleIcon->SetActive(false);
    }
}

}  // namespace progression

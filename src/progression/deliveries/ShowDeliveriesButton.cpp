/*
 * Refreshes a button and its badge from the editor's delivered items and the manager's running
 * orders. Nothing here polls, so a change to either needs a call to UpdateButton.
 */
#include "progression/deliveries/ShowDeliveriesButton.h"

#include "core/game/GManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/ui/Text.h"
#include "progression/deliveries/DeliveryManager.h"

namespace progression {

ENGINE_COMPONENT(ShowDeliveriesButton);

void ShowDeliveriesButton::OnBind() {
    numberIndicator = Require("numberIndicator");
    numberText = numberIndicator->Require<engine::Text>("label");
}

void ShowDeliveriesButton::UpdateButton() {
    const std::size_t delivered = core::Game().dollEditorManager->DeliveredItems.size();
    numberIndicator->SetActive(delivered > 0);
    numberText->SetText(std::to_string(delivered));
    // With one order running and nothing delivered, the button shows without its badge.
    SetActive(delivered > 0 || DeliveryManager::GetActiveDeliveryCount() > 0);
}

}  // namespace progression

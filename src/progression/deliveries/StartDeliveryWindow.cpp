/*
 * Passes the chosen item's name to DeliveryManager, reports the arrival time to the callback and
 * closes. SetItem must come before each StartDelivery, because Hide drops the item; without one
 * the window merely closes.
 */
#include "progression/deliveries/StartDeliveryWindow.h"

#include "core/logging/DebugLog.h"
#include "core/records/FeatureItem.h"
#include "engine/data/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/deliveries/DeliveryManager.h"

namespace progression {

ENGINE_COMPONENT(StartDeliveryWindow);

void StartDeliveryWindow::OnBind() {
    BaseWindow::OnBind();
    timeText = Require<engine::Text>("timeText");
    itemImage = Require<engine::Image>("itemImage");
}

void StartDeliveryWindow::StartDelivery() {
    core::DebugLog::LogFormat("StartDeliveryWindow::StartDelivery {}", engine::FlagText(static_cast<bool>(_item)));
    if (_item) {
        DeliveryManager::StartDelivery(_item->name);
        if (_OnStartDelivery) {
            // The time is looked up by name, so the order must already be stored.
            _OnStartDelivery(DeliveryManager::GetDeliveryTime(_item->name));
        }
    }
    Hide();
}

void StartDeliveryWindow::Hide() {
    _item = nullptr;
    BaseWindow::Hide();
}

}  // namespace progression

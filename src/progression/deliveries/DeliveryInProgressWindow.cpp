/*
 * Shows the countdown of one delivery and sells its immediate arrival. Show fixes the item,
 * arrival time and price and registers for the once-a-second update; Hide clears the item and ends
 * the updates. The window closes itself when the time runs out or the purchase is made.
 */
#include "progression/deliveries/DeliveryInProgressWindow.h"

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/FeatureItem.h"
#include "core/utility/Time.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/deliveries/DeliveryManager.h"

namespace progression {

using core::Game;
using engine::Clock;

ENGINE_COMPONENT(DeliveryInProgressWindow);

void DeliveryInProgressWindow::OnBind() {
    BaseWindow::OnBind();
    timeText = Require<engine::Text>("timeText");
    itemImage = Require<engine::Image>("itemImage");
    getNowPriceText = Require<engine::Text>("getNowPriceText");
}

void DeliveryInProgressWindow::_init() {
    BaseWindow::_init();
    OnClick("getNowButton", &DeliveryInProgressWindow::OnGetNowClick);
}

// All checks come before the first change, so a refused call leaves the window as it was. An item
// whose time has just run out is turned away without a warning.
void DeliveryInProgressWindow::Show(const core::FeatureItem* item) {
    if (!item) {
        engine::LogWarning("DeliveryInProgressWindow cannot be shown: FeatureItem item == null");
        return;
    }
    if (!DeliveryManager::isBeingDelivered(item->name)) {
        engine::LogWarning("DeliveryInProgressWindow cannot be shown: item is not being delivered: {}", item->name);
        return;
    }
    const engine::DateTime arrival = DeliveryManager::GetDeliveryTime(item->name);
    const engine::TimeSpan left = arrival - Clock::Now();
    if (left <= engine::TimeSpan()) {
        return;
    }

    _item = item;
    _arrivalTime = arrival;
    // The price is set once, when the window opens, and does not fall as the time runs down. The
    // player pays exactly the sum on display.
    getNowPrice = GetNowPrice(left);
    itemImage->SetSprite(dressup::SmallPictureOf(item->name));
    getNowPriceText->SetText(std::to_string(getNowPrice));
    timeText->SetText(core::Time::LongCountdown(left));
    Game().updatablesOncePerSecond.Add(this);
    BaseWindow::Show();
}

void DeliveryInProgressWindow::Hide() {
    _item = nullptr;
    Game().updatablesOncePerSecond.Remove(this);
    BaseWindow::Hide();
}

void DeliveryInProgressWindow::UpdateOncePerSecond() {
    const engine::TimeSpan left = _arrivalTime - Clock::Now();
    if (left > engine::TimeSpan()) {
        timeText->SetText(core::Time::LongCountdown(left));
    } else {
        Hide();
    }
}

void DeliveryInProgressWindow::OnGetNowClick() {
    // Between two ticks the item may have come due, and then there is nothing left to pay for.
    if (!_item || _arrivalTime <= Clock::Now()) {
        Hide();
        return;
    }
    if (Game().Money() < getNowPrice) {
        // This window stays open beneath, with its countdown running, so the player can try again.
        Game().notEnoughMoneyWindow->Show();
        return;
    }
    DeliveryManager::SetDeliveryTimeToNow(_item->name);
    Game().SetMoney(Game().Money() - getNowPrice);
    Game().audioManager->PlayCoin();
    // The editor may have no button for this item at the moment, and then there is nothing to
    // update.
    if (const auto tile = Game().dollEditorManager->GetFeatureButtonByName(_item->name)) {
        tile->SetArrived();
    }
    // Hide clears `_item`, so it must follow the last use of the item's name.
    Hide();
}

// Does nothing unless the window holds an item, that is, between a successful Show and the next
// Hide.
void DeliveryInProgressWindow::StartDelivery() {
    if (_item) {
        DeliveryManager::StartDelivery(_item->name);
    }
}

}  // namespace progression

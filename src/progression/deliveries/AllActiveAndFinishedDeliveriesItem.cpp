/*
 * Drives one row of the deliveries list through its two states, counting down and delivered. While
 * counting, the row is registered for the game's once-a-second update, compares its arrival time
 * with the clock, and switches itself over when the time is up. Taps go to the progress window in
 * the first state and to OnTryOnClickAction in the second. InitInProcess or InitDelivered must
 * give the row its item before it can be used.
 */
#include "progression/deliveries/AllActiveAndFinishedDeliveriesItem.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/utility/Time.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/deliveries/DeliveryInProgressWindow.h"
#include "progression/deliveries/DeliveryManager.h"

namespace progression {

using core::Game;

ENGINE_COMPONENT(AllActiveAndFinishedDeliveriesItem);

void AllActiveAndFinishedDeliveriesItem::OnBind() {
    bg = Require<engine::Image>("bg");
    clock = Require<engine::Image>("clock");
    itemImage = Require<engine::Image>("itemImage");
    tryOnButton = Require<engine::Image>("tryOnButton");
    timeText = Require<engine::Text>("timeText");
    tryOnText = Require<engine::Text>("tryOnText");
    timerContainer = Require("timerContainer");
}

void AllActiveAndFinishedDeliveriesItem::OnCreate() {
    using Row = AllActiveAndFinishedDeliveriesItem;
    // The row as a whole is a button, with the try-on button as a second one inside it.
    Require<engine::Button>()->onClick.Subscribe(this, &Row::OnInProgressClick);
    Require<engine::Button>("tryOnButton")->onClick.Subscribe(this, &Row::OnTryOnButtonClick);
}

void AllActiveAndFinishedDeliveriesItem::InitColors() {
    const core::GameConfiguration& configuration = core::Configuration();
    bg->SetColor(configuration.windowBgColorDark);
    clock->SetColor(configuration.deliveryTextColor);
    timeText->SetColor(configuration.deliveryTextColor);
    tryOnButton->SetColor(configuration.baseButtonColor);
    tryOnText->SetColor(configuration.baseButtonTextColor);
    tryOnText->SetOutlineColor(configuration.baseButtonTextShadowColor);
}

void AllActiveAndFinishedDeliveriesItem::InitInProcess(const core::FeatureItem* item) {
    InitColors();
    SetItem(item);
    _arrivalTime = DeliveryManager::GetDeliveryTime(item->name);
    ShowTimer(true);
    Game().updatablesOncePerSecond.Add(this);
    // Fills in the time at once instead of leaving the template's text for up to a second. It
    // comes last because an item that is already due turns the row to delivered here, which hides
    // the timer and ends the updates just set up.
    UpdateOncePerSecond();
}

// With `full` unset, `item` is not looked at, so the countdown can pass null when it runs out. The
// row then keeps its picture, its name and the item that a tap will report.
void AllActiveAndFinishedDeliveriesItem::InitDelivered(const core::FeatureItem* item, bool full) {
    InitColors();
    if (full) {
        core::DebugLog::Log("InitDelivered " + item->name);
        SetItem(item);
    }
    ShowTimer(false);
    Game().updatablesOncePerSecond.Remove(this);
}

void AllActiveAndFinishedDeliveriesItem::SetItem(const core::FeatureItem* item) {
    _item = item;
    itemImage->SetSprite(dressup::SmallPictureOf(item->name));
    GetNode().SetName(item->name);
    SetActive(true);
}

// Timer and button are never shown together, and OnInProgressClick relies on this: it tells the
// row's state from the timer alone.
void AllActiveAndFinishedDeliveriesItem::ShowTimer(bool show) {
    timerContainer->SetActive(show);
    tryOnButton->SetActive(!show);
}

void AllActiveAndFinishedDeliveriesItem::UpdateOncePerSecond() {
    const engine::TimeSpan left = _arrivalTime - engine::Clock::Now();
    if (left > engine::TimeSpan()) {
        timeText->SetText(core::Time::LongCountdown(left));
    } else {
        InitDelivered(nullptr, false);
    }
}

void AllActiveAndFinishedDeliveriesItem::OnTryOnButtonClick() {
    Game().audioManager->PlayPop();
    // Raised last, since the window that listens hides itself in response and destroys its rows,
    // this one included.
    OnTryOnClickAction.Raise(_item);
}

// A tap anywhere on a delivered row does the same as its try-on button.
void AllActiveAndFinishedDeliveriesItem::OnInProgressClick() {
    if (timerContainer->ActiveSelf()) {
        Game().audioManager->PlayPop();
        Game().dollEditorManager->deliveryInProgressWindow->Show(_item);
    } else {
        OnTryOnButtonClick();
    }
}

}  // namespace progression

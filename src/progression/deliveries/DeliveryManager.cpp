#include "progression/deliveries/DeliveryManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationManager.h"
#include "core/utility/Time.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Lists.h"
#include "engine/data/Preferences.h"
#include "progression/deliveries/AllActiveAndFinishedDeliveriesWindow.h"
#include "progression/deliveries/DeliveryArrivedWindow.h"
#include "progression/deliveries/ShowDeliveriesButton.h"

namespace progression {

using core::DebugLog;
using core::Game;
using core::NotificationManager;
using engine::Clock;
using engine::Preferences;

namespace {

constexpr std::string_view DELIVERIES_KEY = "deliveries";
constexpr std::string_view STEP_KEY = "deliveryStep";
constexpr int LAST_STEP = 9;
constexpr int DELIVERY_SECONDS = 5;
// The longest wait that an order keeps while the game runs: four hours, the unit of the pay-to-finish price. A van
// takes only seconds, but a short move of the clock holds an order back a little, and the game's own tours rely on
// that. An order read at start keeps no more than a van takes.
constexpr int LONGEST_DELIVERY_SECONDS = 4 * 3600;
// A player who is in the game sees the arrival window, so the system's notification is withdrawn this much earlier.
constexpr int WITHDRAWAL_SECONDS = 2;

}  // namespace

DeliveryManager::DeliveryManager() : currentDeliveryDurationStep(Preferences::GetInt(STEP_KEY)) {
    _instance = this;
    const std::string stored = Preferences::GetString(DELIVERIES_KEY);
    DebugLog::Log("LoadDeliveries [" + stored + "]");
    activeDeliveries = ReadDeliveries(stored);
    KeepWithinTheirWait(Clock::Now(), engine::TimeSpan::FromSeconds(DELIVERY_SECONDS));
}

int DeliveryManager::NextDeliveryDuration() {
    int& step = _instance->currentDeliveryDurationStep;
    step = std::min(step, LAST_STEP);
    return DELIVERY_SECONDS;
}

void DeliveryManager::StartDelivery(const std::string& name) {
    const int seconds = NextDeliveryDuration();
    const int id = NotificationManager::SendNotification(core::ScheduledNotification::DELIVERY_ARRIVED, seconds);
    _instance->activeDeliveries.push_back({name, Clock::Now().AddSeconds(seconds), id});
    Preferences::SetInt(STEP_KEY, ++_instance->currentDeliveryDurationStep);
    SaveDeliveries();

    DebugLog::Log("StartDelivery " + name);
    Game().audioManager->PlayDeliveryStarted();
    Game().dollEditorManager->showDeliveriesButton->UpdateButton();
}

void DeliveryManager::SaveDeliveries() {
    const std::string stored = WriteDeliveries(_instance->activeDeliveries);
    Preferences::SetString(DELIVERIES_KEY, stored);
    Preferences::Save();
    DebugLog::Log("SaveDeliveries [" + stored + "]");
}

std::vector<std::string> DeliveryManager::GetActiveDeliveryNames() {
    std::vector<std::string> names;
    std::ranges::transform(_instance->activeDeliveries, std::back_inserter(names), &Delivery::name);
    return names;
}

int DeliveryManager::GetActiveDeliveryCount() {
    // The editor asks while the scene is built, before start-up has made the manager.
    return _instance ? static_cast<int>(_instance->activeDeliveries.size()) : 0;
}

const Delivery* DeliveryManager::Find(std::string_view name) {
    const auto& deliveries = _instance->activeDeliveries;
    const auto found = std::ranges::find(deliveries, name, &Delivery::name);
    return found == deliveries.end() ? nullptr : &*found;
}

bool DeliveryManager::isBeingDelivered(std::string_view name) {
    return Find(name) != nullptr;
}

engine::DateTime DeliveryManager::GetDeliveryTime(std::string_view name) {
    const Delivery* delivery = Find(name);
    return delivery ? delivery->deliveryTime : engine::DateTime::Min();
}

void DeliveryManager::SetDeliveryTimeToNow(std::string_view name) {
    for (Delivery& delivery : _instance->activeDeliveries) {
        if (delivery.name == name) {
            delivery.deliveryTime = Clock::Now();
        }
    }
}

void DeliveryManager::UpdateOncePerSecond() {
    if (!Game().dollEditorManager->InitCategoriesFinished()) {
        return;
    }
    const engine::DateTime now = Clock::Now();
    KeepWithinTheirWait(now, engine::TimeSpan::FromSeconds(LONGEST_DELIVERY_SECONDS));
    WithdrawNotifications(now);

    // An order for an item that the catalogue does not know this run waits: its bundle may come at the next start,
    // and one from damaged preferences then waits unseen, bringing nothing.
    std::vector<Delivery> arrivedDeliveries;
    std::ranges::copy_if(activeDeliveries, std::back_inserter(arrivedDeliveries), [now](const Delivery& delivery) {
        return delivery.deliveryTime <= now && Game().dollEditorManager->GetFeatureItem(delivery.name);
    });
    if (arrivedDeliveries.empty()) {
        return;
    }
    for (const Delivery& delivery : arrivedDeliveries) {
        Receive(delivery);
    }
    // The orders are struck off last, so that no item is lost if the game ends in between.
    Game().Save();
    Game().dollEditorManager->SaveDeliveredItems();
    SaveDeliveries();
    Announce(arrivedDeliveries);
}

void DeliveryManager::KeepWithinTheirWait(engine::DateTime now, engine::TimeSpan longest) {
    bool changed = false;
    for (Delivery& delivery : activeDeliveries) {
        const engine::DateTime kept = core::Time::WithinWait(delivery.deliveryTime, now, longest);
        changed = changed || kept != delivery.deliveryTime;
        delivery.deliveryTime = kept;
    }
    if (changed) {
        SaveDeliveries();
    }
}

void DeliveryManager::WithdrawNotifications(engine::DateTime now) {
    for (Delivery& delivery : activeDeliveries) {
        if (delivery.notificationId >= 0 && now.AddSeconds(WITHDRAWAL_SECONDS) >= delivery.deliveryTime) {
            NotificationManager::CancelNotification(std::exchange(delivery.notificationId, Delivery::NO_NOTIFICATION));
        }
    }
}

// An order that a kill kept from being struck off comes again, and must not be entered twice.
void DeliveryManager::Receive(const Delivery& delivery) {
    DebugLog::Log("Add To gottenItems " + delivery.name);
    for (std::vector<std::string>* items : {&Game().saveData.gottenItems, &Game().dollEditorManager->DeliveredItems}) {
        if (!engine::Holds(*items, delivery.name)) items->push_back(delivery.name);
    }
    std::erase(activeDeliveries, delivery);
}

void DeliveryManager::Announce(const std::vector<Delivery>& arrivedDeliveries) {
    Game().deliveryArrivedWindow->Show(arrivedDeliveries);
    if (auto& list = *Game().allActiveAndFinishedDevliveriesWindow; !list.Hidden()) {
        list.RebuildRows();
    }
    Game().audioManager->PlayDeliveryArrived();
    Game().dollEditorManager->showDeliveriesButton->UpdateButton();
}

}  // namespace progression

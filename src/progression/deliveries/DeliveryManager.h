#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game/Listeners.h"
#include "progression/deliveries/Delivery.h"

namespace progression {

// Brings the items that are ordered rather than bought. Running deliveries are kept in the preferences; one that
// arrives joins the save's items and is marked as delivered until it is first worn. The static operations reach the
// manager that was made last.
class DeliveryManager final : public engine::Object, public core::IUpdatableOncePerSecond {
public:
    static constexpr int MAX_DELIVERIES = 3;

    DeliveryManager();

    static bool DeliveryAvailable() { return GetActiveDeliveryCount() < MAX_DELIVERIES; }
    // In seconds.
    static int NextDeliveryDuration();
    // The caller sees to the limit and to repeated orders.
    static void StartDelivery(const std::string& name);
    static void SaveDeliveries();

    static std::vector<std::string> GetActiveDeliveryNames();
    static int GetActiveDeliveryCount();
    static bool isBeingDelivered(std::string_view name);
    // The earliest date for an item that is not on its way.
    static engine::DateTime GetDeliveryTime(std::string_view name);
    // The item then arrives within a second.
    static void SetDeliveryTimeToNow(std::string_view name);

    void UpdateOncePerSecond() override;

private:
    static const Delivery* Find(std::string_view name);
    // An order that a clock set ahead left further off than `longest` comes that long from now.
    void KeepWithinTheirWait(engine::DateTime now, engine::TimeSpan longest);
    void WithdrawNotifications(engine::DateTime now);
    void Receive(const Delivery& delivery);
    static void Announce(const std::vector<Delivery>& arrivedDeliveries);

    static inline engine::Ref<DeliveryManager> _instance;

    std::vector<Delivery> activeDeliveries;
    int currentDeliveryDurationStep = 0;
};

}  // namespace progression

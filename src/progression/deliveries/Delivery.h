#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DateTime.h"

namespace progression {

// One ordered item on its way.
struct Delivery {
    static constexpr int NO_NOTIFICATION = -1;

    std::string name;
    engine::DateTime deliveryTime;  // Local time.
    int notificationId = 0;

    bool operator==(const Delivery&) const = default;
};

// The stored form: "name|seconds since 2020 began|notification id" for each, joined by ",". Reading skips an entry
// without a name or a time, and takes an unreadable time as long past, so that the order is not lost.
std::string WriteDeliveries(const std::vector<Delivery>& deliveries);
std::vector<Delivery> ReadDeliveries(std::string_view stored);

// The coins that bring a delivery at once: 350 for four hours, in steps of 5.
int GetNowPrice(engine::TimeSpan left);

}  // namespace progression

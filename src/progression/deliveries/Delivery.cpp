/*
 * Turns deliveries into one line of text and back, and prices the time that is left. Times are
 * stored as seconds from a fixed date, which writing and reading must share. Nothing is escaped,
 * so an item's name must contain neither "," nor "|".
 */
#include "progression/deliveries/Delivery.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/Math.h"
#include "engine/data/Strings.h"

namespace progression {
namespace {

// 350 coins spread over the 14400 seconds of four hours.
constexpr float COINS_PER_SECOND = 0.024305556F;
constexpr float PRICE_STEP = 5;

const engine::DateTime dt2020(2020, 1, 1);

}  // namespace

std::string WriteDeliveries(const std::vector<Delivery>& deliveries) {
    std::vector<std::string> entries;
    for (const Delivery& delivery : deliveries) {
        const double seconds = (delivery.deliveryTime - dt2020).TotalSeconds();
        entries.push_back(fmt::format("{}|{}|{}", delivery.name, seconds, delivery.notificationId));
    }
    return engine::Join(entries, ",");
}

std::vector<Delivery> ReadDeliveries(std::string_view stored) {
    std::vector<Delivery> deliveries;
    for (const std::string& entry : engine::Split(stored, ',')) {
        const std::vector<std::string> fields = engine::Split(entry, '|');
        if (fields.size() < 2 || fields[0].empty()) {
            continue;
        }
        const double seconds = engine::ParseDouble(fields[1]).value_or(0);
        // An entry with only a name and a time is still accepted, with 0 as its notification id.
        const int notificationId = fields.size() > 2 ? engine::ParseInt(fields[2]).value_or(0) : 0;
        deliveries.push_back({fields[0], dt2020.AddSeconds(seconds), notificationId});
    }
    return deliveries;
}

// Rounds up to the next step: an hour gives 87.5 coins and so costs 90, and a single second costs
// 5. The minimum of 1 applies only when no time is left.
int GetNowPrice(engine::TimeSpan left) {
    const auto seconds = static_cast<float>(left.TotalSeconds());
    return std::max(1, engine::TruncateToInt(std::ceil(seconds * COINS_PER_SECOND / PRICE_STEP) * PRICE_STEP));
}

}  // namespace progression

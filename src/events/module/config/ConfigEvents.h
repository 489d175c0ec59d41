#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/DateTime.h"
#include "engine/data/Describe.h"
#include "engine/data/Json.h"

namespace events {

// One entry of the events list. Its dates are UTC; one that cannot be read is the earliest date.
struct ConfigEventData {
    engine::DateTime StartDataValue() const { return Parsed(StartData, start); }
    engine::DateTime EndDataValue() const { return Parsed(EndData, end); }

    std::string StartData;
    std::string EndData;
    std::string EventId;  // Only a name for whoever edits the list.
    std::string ConfigURL;

    // Filled when first asked for, and never stored.
    mutable std::optional<engine::DateTime> start;
    mutable std::optional<engine::DateTime> end;

private:
    static engine::DateTime Parsed(const std::string& text, std::optional<engine::DateTime>& known) {
        if (!known) known = engine::DateTime::Parse(text).value_or(engine::DateTime::Min());
        return *known;
    }
};
BOOST_DESCRIBE_STRUCT(ConfigEventData, (), (StartData, EndData, EventId, ConfigURL))

// All announced events, in any order.
struct ConfigEvents {
    static constexpr engine::JsonLimits LIMITS{.bytes = 256 << 10, .entries = 1000};

    std::vector<ConfigEventData> Events;
};
BOOST_DESCRIBE_STRUCT(ConfigEvents, (), (Events))

}  // namespace events

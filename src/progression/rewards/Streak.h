#pragma once

#include <string_view>

#include "engine/data/DateTime.h"

namespace progression {

// Where the player stands on the ladder of daily rewards.
struct Streak {
    int sequence = 0;  // Claims on consecutive days so far.
    int day = 0;       // The index of today's reward.
    bool takenToday = false;

    bool operator==(const Streak&) const = default;
};

// From the save's time of the last claim and its count. A missed day starts again, and the last reward repeats.
Streak ReadStreak(std::string_view lastClaim, int storedSequence, engine::DateTime now);

}  // namespace progression

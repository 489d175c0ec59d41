#pragma once

#include <vector>

#include "engine/data/Describe.h"
#include "engine/data/Json.h"

namespace core {

// What the server may tune without a new build. The defaults hold when it says nothing.
struct ApplicationExternalSettings {
    // An unlock step for each place, and many to spare.
    static constexpr engine::JsonLimits LIMITS{.bytes = 64 << 10, .entries = 1000};

    // Switches that the document carries and the game does not read.
    bool dve = false;
    bool be = false;
    bool bae = false;
    bool cpe = false;
    bool cpp = false;

    std::vector<int> requiredChallengesToUnlockSlots{1,  2,  2,  4,  4,  5,  5,  6,  6,  10,
                                                     20, 30, 40, 50, 60, 70, 80, 90, 100};
    int maxDollSlotsCount = 50;
    int cabinetGridFrequency = 4;
    int itemListFrequency = 4;

    const std::vector<int>& RequiredChallengesToUnlockSlots() const { return requiredChallengesToUnlockSlots; }
    int MaxDollSlotsCount() const { return maxDollSlotsCount; }
    int CabinetGridFrequency() const { return cabinetGridFrequency; }
    int ItemListFrequency() const { return itemListFrequency; }
};
BOOST_DESCRIBE_STRUCT(ApplicationExternalSettings, (),
                      (dve, be, bae, cpe, cpp, requiredChallengesToUnlockSlots, maxDollSlotsCount, cabinetGridFrequency,
                       itemListFrequency))

}  // namespace core

#pragma once

#include "engine/data/Describe.h"

namespace core {

// How one doll and its pet are cared for. Times are seconds of the game clock, GManager::GetSecondsFromStart.
struct AdditionalDollData {
    AdditionalDollData() = default;
    // Garbage begins to gather from now.
    explicit AdditionalDollData(int dollId);

    // Times that a clock set ahead left beyond now count from now, so that no rest, garbage or hunger waits for that
    // clock's time to come round again.
    void BringBackTo(float now);

    int id = 0;
    float lastGarbageTime = 0;
    float lastHungerTimeCheck = 0;  // 0 while no pet is getting hungry.
    float lastHungerValue = 100;    // 100 is fully fed.
    float lastDiamondGetForFeedPetTime = 0;
    float lastMiniGamePlayTime = 0;
};
BOOST_DESCRIBE_STRUCT(AdditionalDollData, (),
                      (id, lastGarbageTime, lastHungerTimeCheck, lastHungerValue, lastDiamondGetForFeedPetTime,
                       lastMiniGamePlayTime))

}  // namespace core

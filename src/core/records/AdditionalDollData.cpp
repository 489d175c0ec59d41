/*
 * Starts a care record at the current game time, and pulls recorded times that lie ahead of the
 * clock back to it.
 */
#include "core/records/AdditionalDollData.h"

#include <algorithm>

#include "core/game/GManager.h"

namespace core {

AdditionalDollData::AdditionalDollData(int dollId) : id(dollId), lastGarbageTime(GManager::GetSecondsFromStart()) {}

void AdditionalDollData::BringBackTo(float now) {
    for (float* time : {&lastGarbageTime, &lastHungerTimeCheck, &lastDiamondGetForFeedPetTime, &lastMiniGamePlayTime}) {
        *time = std::min(*time, now);
    }
}

}  // namespace core

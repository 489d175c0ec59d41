#include "core/records/AdditionalDollData.h"

#include "core/game/GManager.h"

namespace core {

AdditionalDollData::AdditionalDollData(int dollId) : id(dollId), lastGarbageTime(GManager::GetSecondsFromStart()) {}

}  // namespace core

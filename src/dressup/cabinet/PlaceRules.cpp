/*
 * Plain calculations without state of their own, in which an empty save, a zero frequency or a
 * slot number outside the table still gives a usable result.
 */
#include "dressup/cabinet/PlaceRules.h"

#include <algorithm>
#include <limits>

#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/records/SaveData.h"

namespace dressup {

int PlacesForDolls(const core::SaveData& save) {
    int highestId = 0;
    for (const auto& doll : save.dolls) {
        highestId = std::max(highestId, doll->id);
    }
    // The cap keeps the added one from overflowing. Ids 1, 2 and 5 give 6 places.
    return std::min(highestId, std::numeric_limits<int>::max() - 1) + 1;
}

bool IsTileDue(int objectsSoFar, int frequency) {
    return frequency > 0 && objectsSoFar > 0 && objectsSoFar % std::max(frequency, 2) == 0;
}

int ChallengesForSlot(const std::vector<int>& table, int slotNumber) {
    if (table.empty()) {
        core::DebugLog::LogError("challengesToUnlockSlots is empty");
        return 1;
    }
    if (slotNumber < 1) {
        core::DebugLog::LogError("you are trying to get array element with negative index");
        return 1;
    }
    // The number is at least 1 here, so its conversion to an unsigned type cannot wrap. Slot 5 of
    // a table of 3 reads index 2.
    return table[std::min<std::size_t>(slotNumber, table.size()) - 1];
}

}  // namespace dressup

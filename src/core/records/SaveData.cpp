/*
 * Brings a loaded save into a usable state and finds a doll's care record. OnAfterDeserialize has
 * to come first, since the other two methods follow the pointers whose nulls it removes.
 * PatchSaveIfRequired then converts an old save once, with isNewVersionSave as its guard.
 */
#include "core/records/SaveData.h"

#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "core/save/DollPreviews.h"
#include "engine/data/Lists.h"

namespace core {

std::shared_ptr<AdditionalDollData> SaveData::GetAdditionalData(int id) const {
    const auto found = std::ranges::find(additions, id, &AdditionalDollData::id);
    return found == additions.end() ? nullptr : *found;
}

bool SaveData::PatchSaveIfRequired() {
    if (isNewVersionSave) {
        return false;
    }
    std::vector<int> oldIds;
    oldIds.reserve(dolls.size());
    for (const auto& doll : dolls) {
        // The size before the push is the doll's new number, so oldIds maps new to old: ids 4, 7
        // and 9 become 0, 1 and 2.
        oldIds.push_back(std::exchange(doll->id, static_cast<int>(oldIds.size())));
    }
    DollPreviews::Renumber(oldIds);

    // The care record of a doll that is gone would pass to whichever doll takes its number.
    std::erase_if(additions, [&oldIds](const auto& care) { return !engine::Holds(oldIds, care->id); });
    for (const auto& care : additions) {
        // After the erase above, each remaining id is found in oldIds, so the result is a valid
        // doll number: 7 at index 1 becomes 1.
        care->id = static_cast<int>(std::ranges::find(oldIds, care->id) - oldIds.begin());
    }

    unlockedDollSlotsCount = static_cast<int>(dolls.size());
    lastUnlockedDollSlotsCountSeen = unlockedDollSlotsCount;
    isNewVersionSave = true;
    return true;
}

void SaveData::OnAfterDeserialize() {
    std::erase(dolls, nullptr);
    std::erase(additions, nullptr);
    for (int* balance : {&money, &diamonds, &freePetTokens}) {
        *balance = std::max(*balance, 0);
    }
    // Far beyond any play, and with room to count on.
    constexpr int LARGEST_COUNT = 1'000'000;
    for (int* count : {&unlockedDollSlotsCount, &lastUnlockedDollSlotsCountSeen, &currentDailyChallengeProgress,
                       &challengesCompletedForCurrentOpeningSlot, &lastChallengesProgressSeenByUser}) {
        *count = std::clamp(*count, 0, LARGEST_COUNT);
    }
}

}  // namespace core

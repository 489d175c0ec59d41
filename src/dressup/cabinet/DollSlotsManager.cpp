/*
 * Reads and writes two progress counters straight in the game's save record, so the component
 * keeps no copy that could fall out of step with it. A completed challenge raises one counter.
 * When that reaches the price of the current slot, the other goes up by one and the first starts
 * again from zero.
 */
#include "dressup/cabinet/DollSlotsManager.h"

#include "core/configuration/ApplicationExternalSettings.h"
#include "core/game/GManager.h"
#include "dressup/cabinet/PlaceRules.h"

namespace dressup {

using core::Game;

ENGINE_COMPONENT(DollSlotsManager);

int DollSlotsManager::UnlockedDollSlotsCount() const {
    return Game().saveData.unlockedDollSlotsCount;
}

void DollSlotsManager::SetUnlockedDollSlotsCount(int value) {
    Game().saveData.unlockedDollSlotsCount = value;
}

int DollSlotsManager::ChallengesCompletedForCurrentOpeningSlot() const {
    return Game().saveData.challengesCompletedForCurrentOpeningSlot;
}

void DollSlotsManager::SetChallengesCompletedForCurrentOpeningSlot(int value) {
    Game().saveData.challengesCompletedForCurrentOpeningSlot = value;
}

int DollSlotsManager::RequiredChallengesToUnlockCurrentSlot() const {
    return GetRequiredChallengesToUnlockSlot(UnlockedDollSlotsCount());
}

int DollSlotsManager::GetRequiredChallengesToUnlockSlot(int slotNumber) const {
    return ChallengesForSlot(Game().settings->RequiredChallengesToUnlockSlots(), slotNumber);
}

void DollSlotsManager::IterateChallengesCompletedForCurrentOpeningSlot() {
    CountCompletedChallenge();
    Game().Save();
}

void DollSlotsManager::CountCompletedChallenge() {
    SetChallengesCompletedForCurrentOpeningSlot(ChallengesCompletedForCurrentOpeningSlot() + 1);
    // The price is looked up under the slot count before it is raised: with 2 slots unlocked and a
    // table of {3, 5}, the fifth challenge opens the third slot. At the maximum nothing is reset,
    // and the counter goes on growing.
    if (ChallengesCompletedForCurrentOpeningSlot() >= RequiredChallengesToUnlockCurrentSlot() &&
        UnlockedDollSlotsCount() < Game().settings->MaxDollSlotsCount()) {
        SetUnlockedDollSlotsCount(UnlockedDollSlotsCount() + 1);
        SetChallengesCompletedForCurrentOpeningSlot(0);
    }
}

}  // namespace dressup

#pragma once

#include "engine/scene/Component.h"

namespace dressup {

// Keeps the save record's place counters. They are a record of progress only: how many places the cabinet shows
// follows from the dolls alone. The setters do not save.
class DollSlotsManager final : public engine::Component {
public:
    int UnlockedDollSlotsCount() const;
    void SetUnlockedDollSlotsCount(int value);
    int ChallengesCompletedForCurrentOpeningSlot() const;
    void SetChallengesCompletedForCurrentOpeningSlot(int value);

    int RequiredChallengesToUnlockCurrentSlot() const;
    int GetRequiredChallengesToUnlockSlot(int slotNumber) const;

    // Counts one completed challenge, and saves.
    void IterateChallengesCompletedForCurrentOpeningSlot();
    // The same, for a caller that saves it together with the prize.
    void CountCompletedChallenge();
};

}  // namespace dressup

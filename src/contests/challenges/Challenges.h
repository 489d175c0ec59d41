#pragma once

#include <cstddef>
#include <string_view>

#include "engine/data/DateTime.h"

namespace core {
struct SaveData;
}  // namespace core

namespace contests {

// Saves hold these numbers.
enum class ChallengeType {
    CHALLENGE_FEED_PET = 1,
    CHALLENGE_REMOVE_GARBAGE = 2,
    CHALLENGE_CUDDLE_PET = 3,
    CHALLENGE_PUT_ON_CLOTHE = 4,
};

struct ChallengeInfo {
    int rewardAmount = 0;  // In diamonds.
    int challengeProgressMax = 0;
};

// A stored time that cannot be read lies on no day.
bool IsOnDayOf(std::string_view storedTime, engine::DateTime now);

// Whether the save holds a challenge that was drawn today and makes sense.
bool HasChallengeFor(engine::DateTime now, const core::SaveData& save, std::size_t garbageKinds);

// The next ten in the morning at which there is a reward to earn.
engine::DateTime NextChallengeReminder(engine::DateTime now, bool todayRewardGotten);

}  // namespace contests

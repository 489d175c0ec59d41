/*
 * Judges the saved challenge and times the reminder without reading the clock: the present moment
 * comes in as an argument.
 */
#include "contests/challenges/Challenges.h"

#include <utility>

#include "core/records/SaveData.h"

namespace contests {
namespace {

constexpr int REMINDER_HOUR = 10;

}  // namespace

bool IsOnDayOf(std::string_view storedTime, engine::DateTime now) {
    const auto time = engine::DateTime::Parse(storedTime);
    return time && time->Date() == now.Date();
}

bool HasChallengeFor(engine::DateTime now, const core::SaveData& save, std::size_t garbageKinds) {
    // Progress below zero counts as no challenge, whatever its date.
    if (!IsOnDayOf(save.lastGeneratedDailyChallengeRewardTime, now) || save.currentDailyChallengeProgress < 0) {
        return false;
    }
    switch (static_cast<ChallengeType>(save.currentDailyChallenge)) {
        case ChallengeType::CHALLENGE_REMOVE_GARBAGE:
            // With 5 kinds, the indexes 0 to 4 pass.
            return save.currentDailyChallengeOptionInt >= 0 &&
                   std::cmp_less(save.currentDailyChallengeOptionInt, garbageKinds);
        case ChallengeType::CHALLENGE_FEED_PET:
        case ChallengeType::CHALLENGE_CUDDLE_PET:
        case ChallengeType::CHALLENGE_PUT_ON_CLOTHE:
            return true;
    }
    // A saved number that names no type ends here.
    return false;
}

engine::DateTime NextChallengeReminder(engine::DateTime now, bool todayRewardGotten) {
    const engine::DateTime today = now.Date().AddHours(REMINDER_HOUR);
    // At 09:00 with the reward still to earn this gives 10:00 today; at 10:00 sharp, or once the
    // reward is gotten, 10:00 tomorrow.
    return todayRewardGotten || today <= now ? today.AddDays(1) : today;
}

}  // namespace contests

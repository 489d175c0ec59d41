/*
 * Takes a unit out of service after a failed load; only failures for lack of adverts count towards
 * giving up.
 */
#include "ads/providers/AdUnit.h"

#include "engine/async/Routine.h"

namespace ads {

void LimitedRetryAdUnit::OnNoFillProblem() {
    ++RetryAttempt;
    Rest(WaitInSecondsNoFillProblem);
}

void LimitedRetryAdUnit::Rest(float seconds) {
    isAvailable = false;
    engine::CallAfter(this, seconds, [this] { isAvailable = !HasGivenUp(); });
}

}  // namespace ads

/*
 * Each click moves the saved time of the last reward to yesterday, so RewardAvailable turns true
 * again; the drawn challenge and its progress stay as they are.
 */
#include "contests/challenges/DebugButtonSkipChallengeDay.h"

#include "core/game/GManager.h"
#include "engine/data/Clock.h"

namespace contests {

ENGINE_COMPONENT(DebugButtonSkipChallengeDay);

void DebugButtonSkipChallengeDay::OnBind() {
    btn = Require<engine::Button>();
}

void DebugButtonSkipChallengeDay::OnEnable() {
    btn->onClick.Subscribe(engine::Owner::WhileEnabled(this), [] {
        core::Game().saveData.lastGottenDailyChallengeRewardTime = engine::Clock::Now().AddDays(-1).ToString();
    });
}

}  // namespace contests

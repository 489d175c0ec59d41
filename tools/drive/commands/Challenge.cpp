#include "contests/challenges/DailyChallengesManager.h"
#include "core/game/GManager.h"
#include "drive/Command.h"
#include "engine/data/Clock.h"

namespace drive {
namespace {

// The day's challenge is drawn by chance, and a script that met it by accident would find the reward window in its way.
const Command SKIP_CHALLENGE{"skip-challenge", "", [](Driver& /*driver*/, const Line& /*line*/) {
                                 core::Game().dailyChallengesManager->SetRewardIsGotten(engine::Clock::Now());
                             }};

}  // namespace
}  // namespace drive

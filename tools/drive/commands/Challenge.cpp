#include "contests/challenges/DailyChallengesManager.h"
#include "core/game/GManager.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/data/Clock.h"

namespace drive {
namespace {

// The day's challenge is drawn by chance, and a script that met it by accident would find the reward window in its way.
// The mark is kept in the save, which loading replaces, so until start-up has loaded it this plays on.
void SkipChallenge(Driver& driver, const Line& /*line*/) {
    if (!driver.RunUntil([] { return core::Game().IsLoaded(); })) {
        throw Failure(
            fmt::format("start-up did not load the save in {} s, and the mark is kept there: this line "
                        "belongs where start-up gets that far, as where its first question shows",
                        Driver::PATIENCE_SECONDS));
    }
    core::Game().dailyChallengesManager->SetRewardIsGotten(engine::Clock::Now());
}

const Command SKIP_CHALLENGE{"skip-challenge", "", SkipChallenge};

}  // namespace
}  // namespace drive

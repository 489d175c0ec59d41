/*
 * Provides two test shortcuts: one stores a random player id in the preferences, the other opens
 * the reward window with the rewards of a configured place. Both subscribe in OnEnable under an
 * owner that lasts only while the component is enabled, so enabling it again does not pile up
 * handlers.
 */
#include "contests/weekly/ContestDebugButtons.h"

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ContestRewardWindow.h"
#include "contests/weekly/ServerManager.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "engine/data/Preferences.h"
#include "engine/data/Random.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"

namespace contests {

ENGINE_COMPONENT(DebugButtonChangeContestId);
ENGINE_COMPONENT(DebugButtonOpenContestRewardWindow);

void DebugButtonChangeContestId::OnEnable() {
    Require<engine::Button>()->onClick.Subscribe(engine::Owner::WhileEnabled(this), [] {
        constexpr int ID_COUNT = 9'999'999;
        engine::Preferences::SetString(
            ServerManager::HARDWARE_ID_KEY,
            core::BuildSettings().packageNameCrossPlatform + "_" + std::to_string(engine::Random::Range(0, ID_COUNT)));
    });
}

void DebugButtonOpenContestRewardWindow::Configure(engine::Settings& settings) {
    settings.Read("place", place);
}

void DebugButtonOpenContestRewardWindow::OnEnable() {
    Require<engine::Button>()->onClick.Subscribe(engine::Owner::WhileEnabled(this), [this] {
        // A place without a group yields null, and the click then does nothing.
        if (const auto* group = ContestManager::GetGroupData(place)) {
            core::Game().contestRewardWindow->Show(group->RewardData());
        }
    });
}

}  // namespace contests

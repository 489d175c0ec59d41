/*
 * Holds what the networks share: checks at construction, availability drawn from the units, and a
 * repeated start.
 */
#include "ads/providers/Provider.h"

#include <algorithm>

#include "engine/async/Routine.h"
#include "engine/data/Log.h"

namespace ads {

Provider::Provider(AdProviderKey keys, int userAge, IsDefineEnabled enabled)
    : UserAge(userAge), UnitKeys(std::move(keys)) {
    if (enabled == IsDefineEnabled::No) {
        throw std::invalid_argument("AdMediator.Providers.Provider not initialized in define");
    }
    // This is logged but not thrown: the provider exists, yet without units it is never available.
    if (UnitKeys.units.empty()) {
        engine::LogError("Don't set providers infos");
    }
}

bool Provider::IsAvailable() const {
    return std::ranges::any_of(units, &IAdUnit::IsAvailable);
}

void ManualInitRestartProvider::Initialize() {
    if (!isInit) {
        // The call is virtual, so each retry runs the derived class's own start again, until
        // isInit is set.
        engine::CallAfter(this, WaitToLoadAdMediator, [this] { Initialize(); });
    }
}

}  // namespace ads

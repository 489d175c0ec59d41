/*
 * Keeps the node shown until timeToHide, which a restart moves. Shown at 5 s and restarted at 6 s,
 * it hides at 8 s by default.
 */
#include "core/behaviours/HideInAWhile.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(HideInAWhile);

void HideInAWhile::Configure(engine::Settings& settings) {
    settings.Read("lifeInterval", lifeInterval);
}

void HideInAWhile::Restart() {
    SetActive(true);
    timeToHide = engine::Time::SinceStart() + lifeInterval;
}

void HideInAWhile::OnUpdate() {
    if (engine::Time::SinceStart() >= timeToHide) {
        SetActive(false);
    }
}

}  // namespace core

/*
 * Makes a plucked hair fall and destroys it where the fall ends, and reads the layout settings of
 * hairs and their group.
 */
#include "salon/problems/EyebrowHair.h"

#include "engine/scene/Settings.h"
#include "salon/Motion.h"

namespace salon {

ENGINE_COMPONENT(EyebrowHair);
ENGINE_COMPONENT(EyebrowHairs);

void EyebrowHair::Configure(engine::Settings& settings) {
    BadOnFace::Configure(settings);
    settings.Read("fallSpeed", fallSpeed);
    settings.Read("fallDistance", fallDistance);
}

void EyebrowHair::OnStruck() {
    Bounds = {};
    if (--CurrentHealth == 0) {
        // The target is a local height, so the starting height adds to the way: from y 2 to -10 is
        // 12 units.
        TweenLocalY(Transform(), -fallDistance, SecondsFor(GetNode().LocalPosition().y + fallDistance, fallSpeed))
            .SetEase(engine::Ease::InSine)
            .OnComplete(this, [this] { GetNode().Destroy(); });
    }
}

void EyebrowHairs::Configure(engine::Settings& settings) {
    settings.Read("side", side);
}

}  // namespace salon

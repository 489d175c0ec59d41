/*
 * Starts and ends the animation simply by switching the active state on and off.
 */
#include "ads/mediation/AdMediatorAnimatedBackground.h"

namespace ads {

ENGINE_COMPONENT(AdMediatorAnimatedBackground);

void AdMediatorAnimatedBackground::StartAnimation() {
    SetActive(true);
}

void AdMediatorAnimatedBackground::EndAnimation() {
    SetActive(false);
}

}  // namespace ads

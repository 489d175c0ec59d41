/*
 * Starts the advert network with limits that suit the player's age, then makes the units once the
 * network has reported back. That report is posted to the main thread, so the provider stays
 * without units for a while after Initialize returns.
 */
#include "ads/providers/AdMobProvider.h"

#include "ads/providers/NetworkUnits.h"
#include "platform/Services.h"

namespace ads {
namespace {

constexpr int OLDEST_CHILD = 12;
constexpr int OLDEST_MINOR = 16;
constexpr int OLDEST_YOUNG_ADULT = 25;

}  // namespace

platform::AdRequestConfiguration RequestConfigurationFor(int userAge) {
    using enum platform::AdContentRating;
    // Bounds are inclusive: 12 gives G, 13 and 16 give PG, 17 and 25 give T, and 26 gives MA.
    if (userAge <= OLDEST_MINOR) {
        return {.maxRating = userAge <= OLDEST_CHILD ? G : PG, .childDirected = true};
    }
    return {.maxRating = userAge <= OLDEST_YOUNG_ADULT ? T : MA, .childDirected = false};
}

void AdMobProvider::Initialize() {
    auto& network = platform::Services::Get<platform::IAdNetwork>();
    network.SetRequestConfiguration(RequestConfigurationFor(UserAge));
    network.Initialize(OnMainThread(this, &AdMobProvider::OnInit));
}

void AdMobProvider::OnInit() {
    CreateAdUnits();
    // Set last, so a key type that makes CreateAdUnits throw leaves the provider uninitialised.
    isInit = true;
}

void AdMobProvider::CreateAdUnits() {
    CreateUnitsOf<InterstitialUnit, RewardedUnit>();
}

}  // namespace ads

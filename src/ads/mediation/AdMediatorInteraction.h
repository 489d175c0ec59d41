#pragma once

#include <functional>
#include <optional>

#include "ads/creative/CrossPromoCreativeOffer.h"
#include "ads/mediation/AdEnums.h"
#include "engine/scene/Ref.h"

namespace ads {

class IAnimatedBackground;
class ICreative;
struct AdMediatorConfig;
struct AdProviderKeysConfig;

// The one way in which the game shows an advert.
class AdMediatorInteraction {
public:
    // Throws when the configuration does not suit the keys, and then there are no adverts in this run. The mediator
    // goes on editing the configuration. Without a list of offers the creative chooses its own content.
    static void Init(std::shared_ptr<AdMediatorConfig> adMediatorConfig, const AdProviderKeysConfig& adKeys,
                     int userAge, engine::Ref<IAnimatedBackground> animatedBackground, engine::Ref<ICreative> creative,
                     const std::optional<CreativeOfferList>& crossPromoOffers);

    // Covers the game until an advert has loaded, shows it, and calls back once with the result, which the caller
    // hands to the deferred actions. False, and no call, for a request that cannot start, which is logged as an error,
    // and for a placement type that shows no advert, which is not.
    static bool ShowInstantLoadAd(PlacementType placementType, std::function<void(AdShowStatus)> onShowAd);

    static bool IsHaveAvailableAd();

private:
    static void OnSuccessLoadAd();
};

}  // namespace ads

/*
 * Starts the mediation and puts a cover over the game while a requested advert loads. Init checks
 * the placements and keys, builds the networks and the cross promotion, and gives them to one
 * manager, kept with the cover in the Mediator singleton. ShowInstantLoadAd raises the cover and
 * passes the request to that manager. The manager's AdSuccessLoaded event then takes the cover
 * down, or ShowInstantLoadAd does so itself if the request did not start.
 */
#include "ads/mediation/AdMediatorInteraction.h"

#include "ads/mediation/AdMediatorAnimatedBackground.h"
#include "ads/mediation/AdProvidersManager.h"
#include "ads/mediation/ProviderConfigValidator.h"
#include "ads/mediation/ProvidersFactory.h"
#include "core/utility/AbstractSingleton.h"
#include "engine/data/Log.h"

namespace ads {
namespace {

struct Mediator : core::AbstractSingleton<Mediator> {
    std::unique_ptr<AdProvidersManager> _adProvidersManager;
    engine::Ref<IAnimatedBackground> _animatedBackground;
};

std::unique_ptr<IProvider> SetUpCrossPromo(std::vector<AdPlacement>& placements, engine::Ref<ICreative> creative,
                                           const std::optional<CreativeOfferList>& offers) {
    // Without a source that names it, no creative provider is made, and the manager then passes
    // over the full-screen step.
    if (std::ranges::none_of(placements, [](const AdPlacement& each) { return each.Names(AdProvider::CrossPromo); })) {
        return nullptr;
    }
    // An absent list and an empty one differ: the absent one still gets a provider, while the
    // empty one also costs each placement its first CrossPromo source, so that the draw does not
    // pick it.
    if (offers && offers->empty()) {
        engine::LogWarning("The crossPromoOffers list is either null or empty.");
        for (AdPlacement& placement : placements) {
            placement.RemoveFirstSource(AdProvider::CrossPromo);
        }
        return nullptr;
    }
    return ProvidersFactory::CreateCrossPromoProvider(std::move(creative), offers);
}

}  // namespace

void AdMediatorInteraction::Init(std::shared_ptr<AdMediatorConfig> adMediatorConfig, const AdProviderKeysConfig& adKeys,
                                 int userAge, engine::Ref<IAnimatedBackground> animatedBackground,
                                 engine::Ref<ICreative> creative,
                                 const std::optional<CreativeOfferList>& crossPromoOffers) {
    Mediator& mediator = Mediator::Instance();
    mediator._animatedBackground = std::move(animatedBackground);

    std::vector<AdProviderKey> keys = adKeys.adProviderKeys;
    ProviderConfigValidator::Validate(adMediatorConfig->adPlacements, keys);
    auto providers = ProvidersFactory::CreateProviders(keys, adMediatorConfig->additionalAdMediatorSettings, userAge);
    // Has to run before the configuration is moved into the manager below, because it may edit the
    // placements.
    auto crossPromo = SetUpCrossPromo(adMediatorConfig->adPlacements, std::move(creative), crossPromoOffers);
    for (const auto& provider : providers) {
        provider->Initialize();
    }
    // Assigned only after the steps above have succeeded. If one of them throws during the first
    // Init, the pointer stays null, and later requests are refused instead of using a half-built
    // mediator.
    mediator._adProvidersManager =
        std::make_unique<AdProvidersManager>(std::move(providers), std::move(adMediatorConfig), std::move(crossPromo));
    mediator._adProvidersManager->AdSuccessLoaded.Subscribe(engine::Owner::Forever(), OnSuccessLoadAd);
}

bool AdMediatorInteraction::ShowInstantLoadAd(PlacementType placementType, std::function<void(AdShowStatus)> onShowAd) {
    const Mediator& mediator = Mediator::Instance();
    if (!mediator._adProvidersManager) {
        engine::LogError("Cannot show an advert: the mediator has not started");
        return false;
    }
    // Raised before the request, because an AdSuccessLoaded that came first would leave the cover
    // up for good.
    mediator._animatedBackground->StartAnimation();
    try {
        if (mediator._adProvidersManager->InstantShowAd(placementType, std::move(onShowAd))) {
            return true;
        }
        // A request that did not start raises no AdSuccessLoaded, so the cover has to come down
        // here, as it does after an exception.
        mediator._animatedBackground->EndAnimation();
        return false;
    } catch (const std::exception& error) {
        mediator._animatedBackground->EndAnimation();
        engine::LogException(error, "Cannot show an advert");
        return false;
    }
}

bool AdMediatorInteraction::IsHaveAvailableAd() {
    const auto& manager = Mediator::Instance()._adProvidersManager;
    // False before Init. The manager asks only its networks, so a cross promotion alone does not
    // count as available.
    return manager && manager->IsAvailable();
}

void AdMediatorInteraction::OnSuccessLoadAd() {
    Mediator::Instance()._animatedBackground->EndAnimation();
}

}  // namespace ads

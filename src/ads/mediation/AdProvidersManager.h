#pragma once

#include "ads/mediation/AdMediatorConfig.h"
#include "ads/providers/Provider.h"
#include "engine/async/Routine.h"

namespace ads {

// Serves requests for adverts. It picks one of the placement's providers by weight, gives that provider's units a
// limited time each to load, and falls back on our own full-screen creative.
class AdProvidersManager final : public engine::Object {
public:
    using StatusCallback = std::function<void(AdShowStatus)>;

    // The cross-promotion provider may be null.
    AdProvidersManager(std::vector<std::unique_ptr<IProvider>> providers,
                       std::shared_ptr<AdMediatorConfig> adMediatorConfig,
                       std::unique_ptr<IProvider> crossPromoProvider);

    // True when a status will come. Throws, and never calls back, for a placement that is missing or has no weight
    // left; a placement of a type that shows no advert, such as a banner, ends there, without a status and without an
    // error. A provider that is unavailable now loses its place in the placement for the rest of the run.
    bool InstantShowAd(PlacementType placementType, StatusCallback onShowAd);
    // Our own creative does not count.
    bool IsAvailable() const;

    static AdProvider GetRandomProviderByWeight(const std::vector<AdProviderWeight>& sources);

    // A request has stopped waiting: its advert is about to show, or there is none.
    engine::Event<> AdSuccessLoaded;

private:
    AdPlacement& PlacementOf(PlacementType type);
    void DropUnavailableSources(AdPlacement& placement) const;
    IProvider* AvailableProvider(AdProvider type) const;

    engine::Routine ShowAd(IProvider* provider, std::vector<AdType> adTypes, StatusCallback onShowAd);
    engine::Task<IAdUnit*> LoadFirstUnit(IProvider* provider, std::vector<AdType> adTypes);
    static engine::Routine NoteLoad(IAdUnit* unit, std::shared_ptr<bool> loaded);
    static engine::Task<bool> LoadAdAsync(IAdUnit* unit);
    static engine::Task<bool> ShowAdAsync(IAdUnit* unit);

    std::vector<std::unique_ptr<IProvider>> _providers;
    std::unique_ptr<IProvider> _crossPromoProvider;
    std::shared_ptr<AdMediatorConfig> _adMediatorConfig;
};

}  // namespace ads

/*
 * Chooses a network for a placement by weight, loads the first advert it can get, and shows it.
 * InstantShowAd drops unavailable sources, draws a provider and starts the ShowAd routine. The
 * routine tries the placement's advert types in order through LoadFirstUnit, then shows the unit
 * that loaded. Ask turns a unit's events into a result that can be awaited, for loading and
 * showing alike. Requests share the configuration, so a source dropped for one is missing for the
 * next.
 */
#include "ads/mediation/AdProvidersManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/Random.h"

namespace ads {
namespace {

// In the order in which they are tried. The other placement types are known and served with no advert at all.
std::optional<std::vector<AdType>> AdTypesOf(PlacementType placementType) {
    switch (placementType) {
        case PlacementType::Interstitial:
            return std::vector{AdType::Interstitial, AdType::FullScreenCrossPromo};
        case PlacementType::RewardedVideo:
            return std::vector{AdType::Rewarded, AdType::Interstitial, AdType::FullScreenCrossPromo};
        case PlacementType::Banner:
        case PlacementType::InterstitialRewarded:
        case PlacementType::NativeAd:
        case PlacementType::AppOpenAd:
            return std::nullopt;
        // The cases above cover the whole enum, so only a number outside it, such as 9, comes
        // here.
        default:
            throw std::out_of_range(fmt::format("placementType {} is not served", static_cast<int>(placementType)));
    }
}

IAdUnit* UnitOf(const IProvider* provider, AdType type) {
    // The drawn provider may be null, and then its types are passed over like those it has no unit
    // for.
    if (!provider) {
        return nullptr;
    }
    const auto unit = std::ranges::find(provider->Units(), type, &IAdUnit::Type);
    return unit == provider->Units().end() ? nullptr : unit->get();
}

// Asks something of a unit, and waits for its first report.
engine::Task<bool> Ask(IAdUnit* unit, void (IAdUnit::*operation)(), IAdUnit::Report IAdUnit::* report) {
    const engine::Object listener;
    // Filled by a subscription made before the operation starts, so that a report raised within
    // the call itself is not missed.
    std::optional<bool> result;
    (unit->*report).Subscribe(&listener, [&result](IAdUnit& /*unit*/, bool success) {
        // Keeps the first report: a failure followed by a success stays a failure.
        result = result.value_or(success);
    });
    (unit->*operation)();
    co_await engine::Until([&result] { return result.has_value(); });
    co_return result.value_or(false);
}

}  // namespace

AdProvidersManager::AdProvidersManager(std::vector<std::unique_ptr<IProvider>> providers,
                                       std::shared_ptr<AdMediatorConfig> adMediatorConfig,
                                       std::unique_ptr<IProvider> crossPromoProvider)
    : _providers(std::move(providers)),
      _crossPromoProvider(std::move(crossPromoProvider)),
      _adMediatorConfig(std::move(adMediatorConfig)) {}

bool AdProvidersManager::IsAvailable() const {
    return std::ranges::any_of(_providers, &IProvider::IsAvailable);
}

bool AdProvidersManager::InstantShowAd(PlacementType placementType, StatusCallback onShowAd) {
    AdPlacement& placement = PlacementOf(placementType);
    // Must come before the draw, which would otherwise give weight to networks that cannot serve.
    DropUnavailableSources(placement);
    // A pick of CrossPromo finds no network, which leaves only the creative to try.
    IProvider* provider = AvailableProvider(GetRandomProviderByWeight(placement.sources));
    // Looked up after the draw, so even a placement type without adverts must be configured with a
    // positive total weight, or the request throws instead of returning false.
    auto adTypes = AdTypesOf(placementType);
    if (!adTypes) {
        return false;
    }
    StartRoutine(ShowAd(provider, *std::move(adTypes), std::move(onShowAd)));
    return true;
}

// Returns a reference into the shared configuration, not a copy, which is what makes the removals
// last.
AdPlacement& AdProvidersManager::PlacementOf(PlacementType type) {
    auto& placements = _adMediatorConfig->adPlacements;
    const auto placement = std::ranges::find(placements, type, &AdPlacement::Type);
    if (placement == placements.end()) {
        throw std::invalid_argument("The configuration has no such placement");
    }
    return *placement;
}

void AdProvidersManager::DropUnavailableSources(AdPlacement& placement) const {
    for (const auto& provider : _providers) {
        if (!provider->IsAvailable()) {
            placement.RemoveFirstSource(provider->ProviderType());
        }
    }
}

IProvider* AdProvidersManager::AvailableProvider(AdProvider type) const {
    for (const auto& provider : _providers) {
        if (provider->ProviderType() == type && provider->IsAvailable()) {
            return provider.get();
        }
    }
    return nullptr;
}

// Walks a running sum of the weights until it passes the draw. With weights 3 and 1 and a random
// 0.8, the draw is 3.2: the sum 3 is not enough, 4 is, and the second source wins. The strict
// comparison keeps a source of weight 0 from winning, even when the draw is 0.
AdProvider AdProvidersManager::GetRandomProviderByWeight(const std::vector<AdProviderWeight>& sources) {
    double total = 0;
    for (const AdProviderWeight& source : sources) {
        total += source.Weight;
    }
    // Also the end for a placement whose sources have all been dropped. The exception reaches
    // ShowInstantLoadAd, which logs it and returns false, so the creative is not tried either.
    if (total <= 0) {
        throw std::logic_error("Total weight must be greater than zero.");
    }
    const double draw = total * engine::Random::NextDouble();
    double sum = 0;
    for (const AdProviderWeight& source : sources) {
        sum += source.Weight;
        if (draw < sum) {
            return source.ADProvider;
        }
    }
    throw std::logic_error("Failed to select a provider based on weight.");
}

engine::Routine AdProvidersManager::ShowAd(IProvider* provider, std::vector<AdType> adTypes, StatusCallback onShowAd) {
    IAdUnit* unit = nullptr;
    try {
        unit = co_await LoadFirstUnit(provider, adTypes);
    } catch (...) {
        // Raised on failure too, despite its name, because its subscriber takes down the cover,
        // which would otherwise stay over the game.
        AdSuccessLoaded.Raise();
        throw;
    }
    if (!unit) {
        // The callback comes before the event here, so it is guarded lest an exception from it
        // keep the cover up.
        engine::Guarded([&onShowAd] { onShowAd(AdShowStatus::NoAvailableAds); });
        AdSuccessLoaded.Raise();
        co_return;
    }
    // Raised before the advert is shown, so that the cover is gone by then.
    AdSuccessLoaded.Raise();
    const bool watched = co_await ShowAdAsync(unit);
    onShowAd(watched ? AdShowStatus::Success : AdShowStatus::SkippedByUser);
}

// A load that runs out of time goes on, and its advert serves the next request.
engine::Task<IAdUnit*> AdProvidersManager::LoadFirstUnit(IProvider* provider, std::vector<AdType> adTypes) {
    for (const AdType type : adTypes) {
        // The creative comes from its own provider, whichever network was drawn, so it can still
        // be tried when that network is null.
        IAdUnit* unit = UnitOf(type == AdType::FullScreenCrossPromo ? _crossPromoProvider.get() : provider, type);
        if (!unit) {
            continue;
        }
        // Shared with the load routine, which may outlive this wait and still write its result
        // after the loop has moved on.
        const auto loaded = std::make_shared<bool>(false);
        // Each unit gets the full wait: with 5 seconds, a rewarded placement that has all three
        // units may take up to 15 before it gives up.
        co_await engine::Within(_adMediatorConfig->additionalAdMediatorSettings.waitToLoadAdUnit,
                                NoteLoad(unit, loaded));
        if (*loaded) {
            co_return unit;
        }
    }
    co_return nullptr;
}

// Takes its own share of the flag, so that a late result has somewhere to go.
engine::Routine AdProvidersManager::NoteLoad(IAdUnit* unit, std::shared_ptr<bool> loaded) {
    *loaded = co_await LoadAdAsync(unit);
}

engine::Task<bool> AdProvidersManager::LoadAdAsync(IAdUnit* unit) {
    return Ask(unit, &IAdUnit::LoadAd, &IAdUnit::AdLoaded);
}

engine::Task<bool> AdProvidersManager::ShowAdAsync(IAdUnit* unit) {
    return Ask(unit, &IAdUnit::ShowAd, &IAdUnit::AdShown);
}

}  // namespace ads
